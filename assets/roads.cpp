/*
 * Draws road maps and road tables. Roads name their towns by letter, and course() turns a road
 * into the line between its two dots. On the maps the towns are painted after the roads, so that
 * the dots cover the line ends. RoadTable instead fills a symmetrical matrix of strings for
 * drawTable.
 */
#include "assets/roads.h"

#include <algorithm>

namespace art {

namespace {
// Level and upright roads are sharp only along the middle of a pixel.
constexpr QPointF MidPixel(0.5, 0.5);

// Both names must occur in towns, because the iterator found is dereferenced at once.
QLineF course(const Road &road, const QList<Town> &towns) {
    const auto at = [&](QChar name) { return std::ranges::find(towns, name, &Town::name)->at; };
    return {at(road.from), at(road.to)};
}

void drawTowns(QPainter &p, const QList<Town> &towns, qreal radius) {
    p.setBrush(Qt::black);
    p.setFont(sans(12, true));
    for (const Town &town : towns) {
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(town.at), radius, radius);
        p.setPen(Qt::black);
        p.drawText(QRectF(town.at + town.nameOffset - QPoint(10, 8), QSizeF(20, 16)), Qt::AlignCenter,
                   town.name);
    }
}

// The head stands half-way along, since the heads of roads that meet at a town
// would merge there.
void drawArrow(QPainter &p, const QLineF &road) {
    constexpr qreal HeadLength = 9, HeadHalfWidth = 3.5;
    // A vector of length 1 along the road, and the same turned by a right angle. The two ends must
    // differ, or the division is by zero.
    const QPointF along = (road.p2() - road.p1()) / road.length(), across(-along.y(), along.x());
    // Going half a head beyond the 0.55 point centres the head on it: on a road 100 long the head
    // spans 50.5 to 59.5.
    const QPointF tip = road.pointAt(0.55) + along * HeadLength / 2, base = tip - along * HeadLength;
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(road);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF{tip, base + across * HeadHalfWidth, base - across * HeadHalfWidth});
}

void drawWithLengths(QPainter &p, const SchemeChoice::Scheme &scheme) {
    p.setPen(Qt::black);
    for (const Road &road : scheme.roads)
        p.drawLine(course(road, scheme.towns));
    p.setFont(sans(11));
    // A second pass, so that no road is drawn across a length already written. The white patch
    // clears the line behind the number.
    for (const Road &road : scheme.roads) {
        const QRectF patch(course(road, scheme.towns).center() - QPointF(4.5, 6.5), QSizeF(9, 13));
        p.fillRect(patch, Qt::white);
        p.drawText(patch, Qt::AlignCenter, QString::number(road.length));
    }
    drawTowns(p, scheme.towns, 2.5);
}
} // namespace

void RoadScheme::paint(QPainter &p) const {
    p.translate(MidPixel);
    for (const Road &road : roads)
        drawArrow(p, course(road, towns));
    drawTowns(p, towns, 3);
}

void RoadTable::paint(QPainter &p) const {
    QList<QStringList> cells(towns.size() + 1, QStringList(towns.size() + 1));
    for (qsizetype i = 1; i <= towns.size(); ++i) {
        cells[0][i] = cells[i][0] = towns[i - 1];
        cells[i][i] = diagonal;
    }
    for (const Road &road : roads) {
        // The + 1 steps over the header row and column: with towns "ABCDEF", C to F fills [3][6]
        // and [6][3]. A town that is not listed would give 0, a header cell.
        const qsizetype a = towns.indexOf(road.from) + 1, b = towns.indexOf(road.to) + 1;
        cells[a][b] = cells[b][a] = QString::number(road.length);
    }
    drawTable(p, grid, cells, HeadRow | HeadColumn);
}

void SchemeChoice::paint(QPainter &p) const {
    table.paint(p);
    // Schemes 1 and 3 stand in the upper row, 2 and 4 in the lower.
    const QSize slot((size.width() - table.size.width()) / 2, size.height() / 2);
    for (int i = 0; i < schemes.size(); ++i) {
        // Without the save and restore, the shifts of successive schemes would add up.
        p.save();
        // i / 2 picks the column and i % 2 the row, so i = 2, the third scheme, tops the
        // right-hand column.
        p.translate(MidPixel + QPoint(table.size.width() + i / 2 * slot.width(), i % 2 * slot.height()));
        drawOptionNumber(p, {0, 0}, i + 1);
        drawWithLengths(p, schemes[i]);
        p.restore();
    }
}

} // namespace art
