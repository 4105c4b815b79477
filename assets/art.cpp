#include "assets/art.h"

#include <QImage>
#include <QPainter>
#include <QResource>

namespace art {

QPixmap render(const Picture &picture, qreal zoom) {
    QPixmap pixmap(picture.size * zoom);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(zoom, zoom);
    picture.paint(painter);
    return pixmap;
}

QPixmap show(const Picture &picture, qreal zoom) {
    if (picture.stored && zoom == 1.0) {
        const QResource stored(QString::fromLatin1(picture.stored));
        const int w = picture.size.width(), h = picture.size.height();
        if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression &&
            stored.size() == qint64(w) * h * 4)
            return QPixmap::fromImage(
                QImage(stored.data(), w, h, w * 4, QImage::Format_ARGB32_Premultiplied));
    }
    return render(picture, zoom);
}

} // namespace art
