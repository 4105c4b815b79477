#include "assets/form21_picture3.h"

#include "assets/draw.h"

namespace art {

static void paint(QPainter &p) {
    Table t;
    for (const form21::Query &q : form21::Queries)
        t.cells.push_back({q.letter, q.text()});
    t.widths = {48, 237};
    t.heights = {34};
    t.font = sans(13);
    t.headerFont = sans(13, true);
    t.boldFirstColumn = true;
    t.align = t.firstColumnAlign = Qt::AlignCenter;
    drawTable(p, {0, 0}, t);
}

const Picture Form21Picture3{{286, 138}, paint};

} // namespace art
