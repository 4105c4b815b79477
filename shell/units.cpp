#include "shell/units.h"

#include <algorithm>
#include <cmath>

namespace zurk {

namespace {
constexpr qreal TwipsPerPixel = 15;

// How far the controls reach from the display's corner at full size: the right
// edge of Form7's frames and the foot of Form21's page button.
constexpr QSize Reach(939, 781);
// A window, a frame and a control are each rounded to whole pixels.
constexpr qreal RoundingAllowance = 2;
// The factor falls in steps of one pixel of the statements' type: text keeps its
// proportion to its box, and there are few enough layouts to test each one.
constexpr qreal StatementPixels = 13;

qreal scale = 1;
QPoint origin;
} // namespace

void fitToDesktop(const QRect &display, const QRect &workArea) {
    if (workArea.width() >= Reach.width() && workArea.height() >= Reach.height()) {
        scale = 1;
        origin = display.topLeft();
    } else {
        const qreal room = std::min((workArea.width() - RoundingAllowance) / Reach.width(),
                                    (workArea.height() - RoundingAllowance) / Reach.height());
        scale = std::max(1.0, std::floor(room * StatementPixels)) / StatementPixels;
        origin = workArea.topLeft();
    }
}

qreal layoutScale() {
    return scale;
}

int px(int twips) {
    return qRound(twips * scale / TwipsPerPixel);
}

// Sizes are rounded up, so a box that just holds its text still does when shrunken.
QRect Twips::toPixels() const {
    const auto span = [](int twips) { return int(std::ceil(twips * scale / TwipsPerPixel)); };
    return {px(left), px(top), span(width), span(height)};
}

QRect Twips::toDesktop() const {
    return toPixels().translated(origin);
}

} // namespace zurk
