#include "assets/form1_image1.h"

#include <QPainter>

namespace art {

static void paint(QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5f, 0xd0));
    p.drawEllipse(QRectF(60, 20, 130, 130));
    p.fillRect(QRectF(100, 260, 50, 50), QColor(0x1f, 0x5f, 0xd0));
}

const Picture Form1Image1{{250, 351}, paint};

} // namespace art
