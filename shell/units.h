// Places are given in twips and laid out at 15 twips a pixel, unless the
// desktop is too small for that: then everything shrinks by one factor.
#pragma once

#include <QRect>

namespace zurk {

// Chooses the factor for a display and its work area (the part that panels
// leave free). Windows made before the call keep their size.
void fitToDesktop(const QRect &display, const QRect &workArea);

// 1 on a desktop with room for every control, less on a smaller one.
qreal layoutScale();

int px(int twips);

struct Twips {
    int left, top, width, height;

    // A control's place in its container.
    QRect toPixels() const;
    // A window's place on the desktop.
    QRect toDesktop() const;
};

} // namespace zurk
