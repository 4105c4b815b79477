#include "assets/form1_image1.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QResource>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The scene is seen slightly from above and from the right: what lies 40
// pixels deeper is drawn this far up and to the right.
const QPointF Depth(12.5, -10.0);
QPointF depthOf(qreal pixels) {
    return Depth * (pixels / 40);
}

// Light comes from the upper left, towards the viewer.
const QPointF Light(-0.55, -0.83);

qreal dot(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}
qreal length(QPointF a) {
    return std::sqrt(dot(a, a));
}
QPointF unit(QPointF a) {
    return a / length(a);
}
QColor mix(const QColor &a, const QColor &b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// ---------------------------------------------------------------- blue solids

const QColor FrontLight(0x5f, 0xa8, 0xf8);
const QColor FrontDark(0x1b, 0x55, 0xc6);
const QColor SideLit(0x62, 0xa0, 0xf0);
const QColor SideShade(0x0e, 0x33, 0x8a);
const QColor Edge(0x0b, 0x2a, 0x70);

// The shade of a side face whose outward normal is n.
QColor sideColour(QPointF n) {
    const qreal lit = (dot(n, Light) + 1) / 2; // 0 facing away, 1 facing the light
    return mix(SideShade, SideLit, lit * lit * 1.15);
}

// The question mark's bowl and stem, a single closed outline without its dot.
QPainterPath questionMark() {
    QPainterPath p;
    p.moveTo(26, 96);
    p.cubicTo(26, 40, 70, 8, 128, 8);
    p.cubicTo(186, 8, 226, 42, 226, 88);
    p.cubicTo(226, 120, 206, 136, 184, 149);
    p.cubicTo(164, 160, 153, 166, 153, 176);
    p.lineTo(153, 183);
    p.lineTo(107, 183);
    p.lineTo(107, 166);
    p.cubicTo(107, 146, 120, 134, 140, 123);
    p.cubicTo(160, 112, 172, 102, 172, 86);
    p.cubicTo(172, 64, 152, 54, 127, 54);
    p.cubicTo(100, 54, 76, 70, 76, 96);
    p.cubicTo(76, 110, 65, 120, 51, 120);
    p.cubicTo(37, 120, 26, 110, 26, 96);
    p.closeSubpath();
    return p;
}

// The outline as closed rings of points a fraction of a pixel apart, so the
// shading of the side faces changes smoothly along curves.
std::vector<QPolygonF> rings(const QPainterPath &path) {
    std::vector<QPolygonF> out;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out.emplace_back();
            out.back() << e;
        } else if (e.isLineTo()) {
            out.back() << e;
        } else if (e.isCurveTo()) {
            const QPointF p0 = last, p1 = e, p2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            const int n = std::max(4, int((length(p1 - p0) + length(p2 - p1) + length(p3 - p2)) / 1.5));
            for (int k = 1; k <= n; ++k) {
                const qreal t = qreal(k) / n, u = 1 - t;
                out.back() << p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                                  p3 * (t * t * t);
            }
            i += 2;
            last = p3;
            continue;
        }
        last = e;
    }
    for (QPolygonF &r : out)
        if (r.size() > 1 && r.first() == r.last())
            r.removeLast();
    return out;
}

// An upright prism: the outline `front` pushed back by `depth`. The faces
// towards the viewer are shaded by how they turn to the light.
void drawPrism(QPainter &p, const QPainterPath &front, QPointF depth, const QLinearGradient &face) {
    // The back of the solid in the edge colour, outlined: the side faces are
    // drawn over it, so no seam between them shows through.
    p.setPen(QPen(Edge, 1.2));
    p.setBrush(Edge);
    p.drawPath(front.translated(depth));

    // Side faces, one strip per edge of the flattened outline.
    for (const QPolygonF &poly : rings(front)) {
        qreal area = 0;
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
            area += a.x() * b.y() - b.x() * a.y();
        }
        const qreal turn = area > 0 ? 1 : -1; // outward normal side
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
            if (length(b - a) < 1e-6)
                continue;
            const QPointF t = unit(b - a);
            const QPointF n = QPointF(t.y(), -t.x()) * turn;
            if (dot(n, depth) <= 0)
                continue;
            const QColor c = sideColour(n);
            QLinearGradient g(a, a + depth);
            g.setColorAt(0, c);
            g.setColorAt(1, c.darker(125));
            // Each strip reaches a little into the next, so no seam shows.
            const QPointF a0 = a - t * 0.5, b0 = b + t * 0.5;
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPolygon(QPolygonF{a0, b0, b0 + depth, a0 + depth});
        }
    }

    // The front face, with a soft sheen near the light.
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(front);
    const QRectF box = front.boundingRect();
    QRadialGradient sheen(box.topLeft() + QPointF(box.width() * 0.32, box.height() * 0.18),
                          std::max(box.width(), box.height()) * 0.55);
    sheen.setColorAt(0, QColor(255, 255, 255, 80));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawPath(front);
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(front);
}

QLinearGradient faceGradient(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, FrontLight);
    g.setColorAt(1, FrontDark);
    return g;
}

// A cube of edge `size` whose front face has its top-left corner at `at`.
void drawCube(QPainter &p, QPointF at, qreal size) {
    const QPointF d = depthOf(size);
    const QRectF front(at, QSizeF(size, size));
    const QPointF tl = front.topLeft(), tr = front.topRight(), br = front.bottomRight();

    QLinearGradient top(tl, tr + d);
    top.setColorAt(0, QColor(0x8c, 0xc2, 0xfb));
    top.setColorAt(1, QColor(0x55, 0x96, 0xec));
    QLinearGradient side(tr, br);
    side.setColorAt(0, QColor(0x1d, 0x4f, 0xb4));
    side.setColorAt(1, QColor(0x0c, 0x2e, 0x80));

    p.setPen(QPen(Edge, 0.8));
    p.setBrush(top);
    p.drawPolygon(QPolygonF{tl, tr, tr + d, tl + d});
    p.setBrush(side);
    p.drawPolygon(QPolygonF{tr, br, br + d, tr + d});
    p.setBrush(faceGradient(tl, br));
    p.drawRect(front);

    QRadialGradient sheen(tl + QPointF(size * 0.3, size * 0.25), size * 0.9);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(front);

    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.drawLine(tl + QPointF(0.5, 0.5), tr + QPointF(-0.5, 0.5));
    p.drawLine(tr + QPointF(0.3, -0.3), tr + d);
}

// ---------------------------------------------------------------- the figure

const QColor SkinLight(0xff, 0xff, 0xff);
const QColor SkinMid(0xf0, 0xf2, 0xf6);
const QColor SkinShade(0xb7, 0xbd, 0xc8);
const QColor SkinDeep(0x8e, 0x95, 0xa2);
const QColor Outline(0x74, 0x7b, 0x89);

// Angle of a direction in the painter's arc convention (degrees,
// counter-clockwise from three o'clock, y pointing down).
qreal arcAngle(QPointF v) {
    return std::atan2(-v.y(), v.x()) * 180 / M_PI;
}
qreal signedTurn(qreal from, qreal to) {
    qreal d = std::fmod(to - from, 360.0);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

// A rounded, tapering limb from a (radius ra) to b (radius rb).
QPainterPath limb(QPointF a, qreal ra, QPointF b, qreal rb) {
    const QPointF u = unit(b - a);
    const QPointF n(-u.y(), u.x());
    const qreal s = std::clamp((ra - rb) / length(b - a), -0.95, 0.95);
    const qreal c = std::sqrt(1 - s * s);
    const QPointF v = n * c + u * s, w = -n * c + u * s;

    QPainterPath p;
    p.moveTo(a + v * ra);
    p.lineTo(b + v * rb);
    p.arcTo(QRectF(b - QPointF(rb, rb), QSizeF(2 * rb, 2 * rb)), arcAngle(v),
            2 * signedTurn(arcAngle(v), arcAngle(u)));
    p.lineTo(a + w * ra);
    p.arcTo(QRectF(a - QPointF(ra, ra), QSizeF(2 * ra, 2 * ra)), arcAngle(w),
            2 * signedTurn(arcAngle(w), arcAngle(-u)));
    p.closeSubpath();
    return p;
}

// A smooth closed outline through the given points.
QPainterPath smoothClosed(const std::vector<QPointF> &pts) {
    QPainterPath p;
    const int n = int(pts.size());
    p.moveTo(pts[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        p.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    p.closeSubpath();
    return p;
}

QColor skin(const QColor &c, qreal dim) {
    return mix(c, SkinDeep, dim);
}

// Shading across a limb: bright on the side towards the light.
QBrush roundShade(QPointF a, QPointF b, qreal r, qreal dim = 0) {
    const QPointF u = unit(b - a);
    QPointF n(-u.y(), u.x());
    if (dot(n, Light) < 0)
        n = -n;
    const QPointF m = (a + b) / 2;
    QLinearGradient g(m + n * r, m - n * r);
    g.setColorAt(0, skin(SkinMid, dim));
    g.setColorAt(0.25, skin(SkinLight, dim));
    g.setColorAt(0.55, skin(SkinMid, dim));
    g.setColorAt(1, skin(SkinShade, dim));
    return g;
}

QBrush ballShade(QPointF centre, qreal r, qreal dim = 0) {
    QRadialGradient g(centre, r * 1.5, centre + (Light * r * 0.5));
    g.setColorAt(0, skin(SkinLight, dim));
    g.setColorAt(0.45, skin(SkinMid, dim));
    g.setColorAt(1, skin(SkinShade, dim));
    return g;
}

struct Piece {
    QPainterPath path;
    QBrush brush;
};

// One body part drawn as a whole: the outline of its union, then its pieces.
void drawPart(QPainter &p, const std::vector<Piece> &pieces) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Outline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Piece &piece : pieces)
        p.drawPath(piece.path);
    p.setPen(Qt::NoPen);
    for (const Piece &piece : pieces) {
        p.setBrush(piece.brush);
        p.drawPath(piece.path);
    }
}

Piece limbPiece(QPointF a, qreal ra, QPointF b, qreal rb, qreal dim = 0) {
    return {limb(a, ra, b, rb), roundShade(a, b, std::max(ra, rb), dim)};
}

// A foot standing flat, its heel under the ankle, pointing left.
Piece footPiece(QPointF ankle, qreal sole, qreal dim = 0) {
    const qreal h = sole - ankle.y();
    QPainterPath f = smoothClosed({ankle + QPointF(3.5, -1), ankle + QPointF(5.2, h * 0.7),
                                   QPointF(ankle.x() + 3, sole), QPointF(ankle.x() - 8, sole + 0.3),
                                   QPointF(ankle.x() - 15, sole), ankle + QPointF(-14, h * 0.55),
                                   ankle + QPointF(-7, h * 0.05), ankle + QPointF(-3, -2)});
    return {f, roundShade(ankle + QPointF(-8, 0), ankle + QPointF(-8, 0) + QPointF(10, 1), 6, dim)};
}

// A soft shadow where something rests on a surface.
void contactShadow(QPainter &p, QPointF centre, qreal rx, qreal ry) {
    p.save();
    p.translate(centre);
    p.scale(1, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    g.setColorAt(0, QColor(10, 30, 80, 110));
    g.setColorAt(1, QColor(10, 30, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// The thinker, facing left, sitting on the top block near its left edge,
// leaning forward with his chin on his fist and his elbow on his knee; his
// feet stand `drop` lower. The origin is the block's left edge under him.
void drawThinker(QPainter &p, QPointF seat, qreal drop) {
    p.save();
    p.translate(seat);
    contactShadow(p, QPointF(8, 0.5), 17, 3.2);
    contactShadow(p, QPointF(-26, drop + 0.5), 13, 2.6);

    const QPointF hip(15, -8), knee(-20, -13.5), ankle(-22.5, drop - 6.5);
    const QPointF shoulder(-11, -43), elbow(-16.5, -18.5), wrist(-23, -37);
    const QPointF head(-25.5, -59.5);
    const QPointF calf(1.5, 3); // below the knee, where the lower leg is thickest

    // The far leg, a little behind and in shade.
    const QPointF back(3.5, -2.8);
    const qreal dim = 0.22;
    drawPart(p, {limbPiece(hip + QPointF(-2, -3), 8, knee + back, 6, dim),
                 limbPiece(knee + back + calf, 6.3, ankle + back + QPointF(2.5, 0), 3.4, dim),
                 limbPiece(knee + back, 6, knee + back + calf, 6.3, dim),
                 footPiece(ankle + back + QPointF(2.5, 0), drop + back.y(), dim)});

    // Torso, neck and head.
    const QPointF axis = unit(shoulder - hip);
    const QPointF across(-axis.y(), axis.x()); // towards the back
    const auto at = [&](qreal s, qreal t) { return hip + axis * s + across * t; };
    const QPainterPath torso =
        smoothClosed({at(46, -1), at(44, 6), at(37, 10.5), at(26, 11), at(14, 10), at(4, 12), at(-6, 8.5),
                      at(-8, -2), at(0, -8), at(12, -9), at(24, -10), at(34, -10), at(42, -7)});
    QLinearGradient torsoShade(at(20, 13), at(20, -11));
    torsoShade.setColorAt(0, SkinMid);
    torsoShade.setColorAt(0.3, SkinLight);
    torsoShade.setColorAt(0.6, SkinMid);
    torsoShade.setColorAt(1, SkinShade);

    const QPainterPath skull = smoothClosed(
        {{0, -10.5}, {6.6, -7.5}, {8.4, 0}, {6.4, 7}, {0, 10.5}, {-6, 7.5}, {-8.2, 0}, {-6.8, -7.5}});
    const QPainterPath headPath = QTransform().translate(head.x(), head.y()).rotate(-32).map(skull);

    drawPart(p, {limbPiece(shoulder + QPointF(2, -1), 5, head + QPointF(4, 6), 4.2),
                 {torso, torsoShade},
                 {headPath, ballShade(head, 10.5)}});

    // The near leg.
    drawPart(p, {limbPiece(hip, 8.6, knee, 6.2), limbPiece(knee + calf, 6.4, ankle, 3.5),
                 limbPiece(knee, 6.2, knee + calf, 6.4), footPiece(ankle, drop)});

    // The near arm: elbow on the knee, chin on the fist.
    const QPointF fistAt = wrist + QPointF(-1.5, -6.5);
    QPainterPath fist;
    fist.addEllipse(fistAt, 4.6, 5.2);
    drawPart(p, {limbPiece(shoulder, 6.2, elbow, 4.3),
                 limbPiece(elbow, 4.3, wrist, 3.3),
                 {fist, ballShade(fistAt, 5.2)}});
    p.restore();
}

} // namespace

void Illustration::paint(QPainter &p) const {
    // A soft shadow on the ground under the blocks, thrown a little to the right.
    contactShadow(p, QPointF(126, 339.5), 80, 8.5);

    const QPainterPath mark = QTransform().translate(0, 12).map(questionMark());
    drawPrism(p, mark, depthOf(40), faceGradient(QPointF(40, 20), QPointF(200, 210)));

    // The dot: two blocks side by side, a third on the right one.
    const qreal edge = 38;
    const QPointF base(72, 338 - edge);
    drawCube(p, base, edge);
    drawCube(p, base + QPointF(edge, 0), edge);
    drawCube(p, base + QPointF(edge, -edge), edge);

    // He sits halfway back on the top block, his feet on the lower one.
    const QPointF half = depthOf(edge / 2);
    drawThinker(p, base + QPointF(edge, -edge) + half, edge);
}

QPixmap Illustration::pixels(qreal zoom) const {
    const QResource drawn(resource);
    if (zoom != 1 || drawn.size() != qint64(size.width()) * size.height() * 4)
        return render(*this, zoom);
    return QPixmap::fromImage(
        QImage(drawn.data(), size.width(), size.height(), QImage::Format_ARGB32_Premultiplied));
}

const Illustration Form1Image1{.size = {250, 351}, .resource = ":/art/form1_image1.argb"};

} // namespace art
