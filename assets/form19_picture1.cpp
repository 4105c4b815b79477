/*
 * Draws the road scheme from form19's towns and roads, arrows first, so that the towns' points lie
 * over their ends.
 */
#include "assets/form19_picture1.h"

#include "assets/draw.h"

namespace art {

namespace {
QPointF where(char16_t name) {
    for (const form19::Town &t : form19::towns)
        if (t.name == name)
            return t.at;
    // A name that no town bears lands in the top-left corner.
    return {};
}
} // namespace

static void paint(QPainter &p) {
    for (const form19::Road &r : form19::roads)
        drawArrow(p, where(r.from), where(r.to));
    for (const form19::Town &t : form19::towns)
        drawPoint(p, t.at, QString(QChar(t.name)), t.labelOffset);
}

const Picture Form19Picture1{{183, 142}, paint};

} // namespace art
