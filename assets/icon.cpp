/*
 * Paints the window icon in 16-unit coordinates scaled to the requested size; programIcon()
 * gathers three such images into one QIcon.
 */
#include "assets/icon.h"

#include <QPainter>

namespace art {

QImage iconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const qreal u = size / 16.0; // drawn on a 16-unit grid
    p.scale(u, u);
    const QRectF window(1, 2, 14, 12);
    p.fillRect(window, QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(QRectF(1, 2, 14, 3), QColor(0x1f, 0x4e, 0xb4));      // title bar
    p.fillRect(QRectF(12, 2.75, 2, 1.5), QColor(0xd8, 0x3a, 0x2e)); // close box
    p.fillRect(QRectF(2.5, 6.5, 11, 6), Qt::white);                 // client area
    QPen edge(QColor(0x20, 0x20, 0x30));
    // One image pixel at any scale: for size 48, u is 3 and the pen a third of a unit wide.
    edge.setWidthF(1.0 / u);
    p.setPen(edge);
    // An outline reaches one pen width past its rectangle on the right and bottom, so those sides
    // move in by a pixel.
    p.drawRect(window.adjusted(0, 0, -1.0 / u, -1.0 / u));
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    return icon;
}

} // namespace art
