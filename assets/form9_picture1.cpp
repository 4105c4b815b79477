#include "assets/form9_picture1.h"

#include "assets/draw.h"

#include <algorithm>
#include <iterator>

namespace art {

namespace {
const form9::Town &town(char16_t name) {
    return *std::find_if(std::begin(form9::Towns), std::end(form9::Towns),
                         [name](const form9::Town &t) { return t.name == name; });
}

QPointF at(const form9::Town &t) {
    return QPointF(t.x, t.y);
}
} // namespace

static void paint(QPainter &p) {
    for (const form9::Road &r : form9::Roads) {
        const QPointF a = at(town(r.from)), b = at(town(r.to));
        // Start clear of the dot too, so the roads meet at the town, not on it.
        const QPointF start = a + (b - a) * (4 / QLineF(a, b).length());
        drawArrow(p, start, b, 5, 7);
    }
    for (const form9::Town &t : form9::Towns)
        drawPoint(p, at(t), QString(QChar(t.name)), QPointF(t.labelDx, t.labelDy), 3.5);
}

const Picture Form9Picture1{{155, 132}, paint};

} // namespace art
