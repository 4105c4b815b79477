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
    // The same picture drawn at build time at a ratio of 1, as raw
    // premultiplied ARGB pixels in the program's resources, if it is stored.
    const char *stored = nullptr;
};

// Draws the picture with `zoom` pixels to each of its own, so that it is sharp
// at any size.
QPixmap render(const Picture &picture, qreal zoom);

// The picture for the screen: its stored pixels where it has them and the
// screen is not scaled, otherwise drawn afresh.
QPixmap show(const Picture &picture, qreal zoom);

} // namespace art
