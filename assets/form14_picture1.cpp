#include "assets/form14_picture1.h"

#include "assets/draw.h"

namespace art {

namespace {
using namespace form14;

void paint(QPainter &p) {
    Table t;
    t.boldFirstRow = t.boldFirstColumn = true;
    t.headerFill = QColor(0xe4, 0xe4, 0xe4);
    t.widths = {27, 78, 78, 78, 78};
    t.heights = {17, 18, 18};
    t.cells.assign(cells.size() + 1, std::vector<QString>(columns.size() + 1));
    for (size_t c = 0; c < columns.size(); ++c)
        t.cells[0][c + 1] = QString(QChar(columns[c]));
    for (size_t r = 0; r < cells.size(); ++r) {
        t.cells[r + 1][0] = QString::number(r + 1);
        for (size_t c = 0; c < columns.size(); ++c)
            t.cells[r + 1][c + 1] = QString::fromUtf8(cells[r][c]);
    }
    drawTable(p, QPointF(0, 0), t);
}
} // namespace

const Picture Form14Picture1{{343, 55}, paint};

} // namespace art
