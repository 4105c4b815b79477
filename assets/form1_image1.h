// The title illustration: a blue question mark on a foot of blocks, a white
// figure sitting on top, thinking.
#pragma once

#include "assets/art.h"

namespace art {

struct Illustration {
    QSize size;
    // The resource into which the build has drawn it at a zoom of 1.
    QString resource;

    void paint(QPainter &p) const;
    // Taken from the resource where that has the zoom: drawing slows the start.
    QPixmap pixels(qreal zoom) const;
};

extern const Illustration Form1Image1;

} // namespace art
