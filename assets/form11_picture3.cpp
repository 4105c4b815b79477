#include "assets/form11_picture3.h"

#include "assets/draw.h"

namespace art {

static void paint(QPainter &p) {
    Table t;
    for (const form11::Query &q : form11::searchQueries)
        t.cells.push_back({QString(q.letter), q.text});
    t.widths = {44, 337};
    t.heights = {33, 33, 33, 33};
    t.font = sans(13);
    t.headerFont = sans(14, true);
    t.boldFirstColumn = true;
    t.firstColumnAlign = Qt::AlignCenter;
    drawTable(p, {0, 1}, t);
}

const Picture Form11Picture3{{382, 135}, paint};

} // namespace art
