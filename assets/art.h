// A picture of the screens: its size in pixels and the painter that draws it.
// Each picture is drawn from the data that its task states, so the same data
// can be checked against the task's answer.
#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;

namespace art {

struct Picture {
    QSize size; // pixels
    void (*paint)(QPainter &);
};

// Draws the picture at the given device-pixel ratio, so it stays sharp on
// scaled screens while keeping its size in logical pixels.
QPixmap render(const Picture &picture, qreal devicePixelRatio);

} // namespace art
