/*
 * Paints a picture onto a white pixmap, scaling the painter rather than a finished image, so that
 * lines and text stay sharp.
 */
#include "assets/art.h"

#include <QPainter>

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

} // namespace art
