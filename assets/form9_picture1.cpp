/*
 * Draws the road scheme from the header's tables, arrows first and towns after, so that dots and
 * letters lie over the arrows.
 */
#include "assets/form9_picture1.h"

#include "assets/draw.h"

#include <algorithm>
#include <iterator>

namespace art {

namespace {
// The name must occur in Towns, as the search result is dereferenced directly.
const form9::Town &town(char16_t name) {
    return *std::find_if(std::begin(form9::Towns), std::end(form9::Towns),
                         [name](const form9::Town &t) { return t.name == name; });
}

// Moves to the middle of the pixel: 10, 66 becomes 10.5, 66.5.
QPointF at(const form9::Town &t) {
    return QPointF(t.x + 0.5, t.y + 0.5);
}
} // namespace

static void paint(QPainter &p) {
    for (const form9::Road &r : form9::Roads)
        drawArrow(p, at(town(r.from)), at(town(r.to)));
    for (const form9::Town &t : form9::Towns)
        drawPoint(p, at(t), QString(QChar(t.name)), QPointF(t.labelDx, t.labelDy));
}

const Picture Form9Picture1{{155, 132}, paint};

} // namespace art
