#include "assets/art.h"

#include <QPainter>

namespace art {

QPixmap render(const Picture &picture, qreal devicePixelRatio) {
    QPixmap pixmap(picture.size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.paint(painter);
    return pixmap;
}

} // namespace art
