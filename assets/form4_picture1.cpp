#include "assets/form4_picture1.h"

#include "assets/draw.h"

#include <iterator>

namespace art {

static void paint(QPainter &p) {
    using namespace form4;
    constexpr int n = int(std::size(Columns));
    Table t;
    t.cells.assign(3, std::vector<QString>(n + 1));
    for (int c = 0; c < n; ++c) {
        t.cells[0][c + 1] = QString(QChar(Columns[c]));
        t.cells[1][c + 1] = QString::number(Row1[c]);
        t.cells[2][c + 1] = QString::fromLatin1(Row2[c]);
    }
    t.cells[1][0] = QStringLiteral("1");
    t.cells[2][0] = QStringLiteral("2");
    // 390 × 71 of cells, so the closing rules stay inside the picture.
    t.widths = {30, 90, 90, 90, 90};
    t.heights = {23, 24, 24};
    t.font = sans(13);
    t.headerFont = sans(13, true);
    t.boldFirstRow = t.boldFirstColumn = true;
    t.headerFill = QColor(0xe4, 0xe4, 0xe4);
    drawTable(p, QPointF(0, 0), t);
}

const Picture Form4Picture1{{391, 72}, paint};

} // namespace art
