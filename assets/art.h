// Pictures are drawn from their task's data, so the tests can prove each key
// from what the pupil sees. All measures under assets/ are pixels at full size.
#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;

namespace art {

// A view of any kind of picture: anything with a `size` and a `paint`.
struct Picture {
    template <class Kind>
    Picture(const Kind &kind) : size(kind.size), paint([&kind](QPainter &p) { kind.paint(p); }) {}

    QSize size;
    std::function<void(QPainter &)> paint;
};

// Draws the picture with `zoom` pixels to each of its own, so that it is sharp
// at any size.
QPixmap render(const Picture &picture, qreal zoom);

} // namespace art
