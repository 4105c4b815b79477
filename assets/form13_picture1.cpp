#include "assets/form13_picture1.h"

#include "assets/draw.h"

namespace art {

namespace {
using namespace form13;

constexpr int Width = 452, Height = 172;

// Where each station stands in a scheme's box, and its name from the dot.
struct Layout {
    QPointF place[StationCount], nameOffset[StationCount];
};
constexpr Layout Pentagon = {{{70, 16}, {120, 38}, {22, 38}, {40, 74}, {100, 74}},
                             {{0, -11}, {10, -2}, {-10, -2}, {-9, 5}, {9, 5}}};
// Scheme 1's lines would cross on the pentagon.
constexpr Layout Envelope = {{{36, 14}, {116, 14}, {36, 72}, {116, 72}, {76, 44}},
                             {{-10, 0}, {10, 0}, {-10, 0}, {10, 0}, {9, 8}}};

int index(char station) {
    return station - stations[0];
}

void drawScheme(QPainter &p, QPointF origin, int number, const std::array<Road, 7> &roads) {
    const auto &[place, nameOffset] = number == 1 ? Envelope : Pentagon;
    p.save();
    // Half a pixel in, so level lines fall on one row of pixels.
    p.translate(origin + QPointF(0.5, 0.5));
    p.setPen(Qt::black);
    p.setFont(sans(12, true));
    p.drawText(QRectF(0, 0, 24, 16), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1)").arg(number));
    p.setPen(QPen(Qt::black, 1));
    for (const Road &r : roads)
        p.drawLine(place[index(r.from)], place[index(r.to)]);
    // The costs over the middle of their lines, each on a white patch.
    p.setFont(sans(11));
    for (const Road &r : roads) {
        const QPointF middle = (place[index(r.from)] + place[index(r.to)]) / 2;
        const QRectF patch(middle - QPointF(4.5, 6.5), QSizeF(9, 13));
        p.fillRect(patch, Qt::white);
        p.drawText(patch, Qt::AlignCenter, QString::number(r.cost));
    }
    for (int s = 0; s < StationCount; ++s)
        drawPoint(p, place[s], QString(QChar(stations[s])), nameOffset[s], 2.5);
    p.restore();
}

void paint(QPainter &p) {
    Table t;
    t.boldFirstRow = t.boldFirstColumn = true;
    t.widths.assign(StationCount + 1, 26);
    t.heights.assign(StationCount + 1, 24);
    t.cells.assign(StationCount + 1, std::vector<QString>(StationCount + 1));
    for (int s = 0; s < StationCount; ++s) {
        t.cells[0][s + 1] = t.cells[s + 1][0] = QString(QChar(stations[s]));
        for (int c = 0; c < StationCount; ++c)
            if (costs[s][c] != NoConnection)
                t.cells[s + 1][c + 1] = QString::number(costs[s][c]);
    }
    drawTable(p, QPointF(4, (Height - 6 * 24) / 2), t);

    // Schemes 1 and 3 in the upper row, 2 and 4 in the lower.
    const qreal left = 168, column = (Width - left) / 2, row = Height / 2.0;
    for (int i = 0; i < 4; ++i)
        drawScheme(p, QPointF(left + (i / 2) * column, (i % 2) * row), i + 1, schemes[i]);
}
} // namespace

const Picture Form13Picture1{{Width, Height}, paint};

} // namespace art
