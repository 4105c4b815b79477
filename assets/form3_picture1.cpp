#include "assets/form3_picture1.h"

#include "assets/draw.h"

#include <iterator>

namespace art {

static void paint(QPainter &p) {
    using namespace form3;
    constexpr int n = int(std::size(Points));
    auto index = [](char point) {
        for (int i = 0; i < n; ++i)
            if (Points[i] == point)
                return i;
        return -1;
    };

    Table t;
    t.cells.assign(n + 1, std::vector<QString>(n + 1));
    for (int i = 0; i < n; ++i) {
        t.cells[0][i + 1] = t.cells[i + 1][0] = QString(QChar(Points[i]));
        t.cells[i + 1][i + 1] = Black;
    }
    for (const Road &r : Roads) {
        const int a = index(r.from) + 1, b = index(r.to) + 1;
        t.cells[a][b] = t.cells[b][a] = QString::number(r.length);
    }
    // 188 × 134 of cells, so the closing rules stay inside the picture.
    t.widths = {26, 27, 27, 27, 27, 27, 27};
    t.heights = {20, 19, 19, 19, 19, 19, 19};
    t.font = sans(12);
    t.headerFont = sans(12, true);
    t.boldFirstRow = t.boldFirstColumn = true;
    drawTable(p, QPointF(0, 0), t);
}

const Picture Form3Picture1{{189, 135}, paint};

} // namespace art
