#include "assets/form21_picture2.h"

#include "assets/draw.h"

namespace art {

static void paint(QPainter &p) {
    Table t;
    t.cells.resize(2);
    for (const form21::Fragment &f : form21::Fragments) {
        t.cells[0].push_back(f.letter);
        t.cells[1].push_back(f.text);
    }
    t.widths = {63, 63, 63, 63, 63, 64, 64};
    t.heights = {35, 35};
    t.font = sans(13);
    t.headerFont = sans(13, true);
    t.boldFirstRow = true;
    t.align = t.firstColumnAlign = Qt::AlignCenter;
    drawTable(p, {0, 0}, t);
}

const Picture Form21Picture2{{444, 71}, paint};

} // namespace art
