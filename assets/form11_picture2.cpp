#include "assets/form11_picture2.h"

#include "assets/draw.h"

namespace art {

static void paint(QPainter &p) {
    Table t;
    t.cells.resize(2);
    for (const form11::Fragment &f : form11::addressFragments) {
        t.cells[0].push_back(QString(f.letter));
        t.cells[1].push_back(f.text);
        t.widths.push_back(59);
    }
    t.heights = {34, 34};
    t.font = sans(13);
    t.headerFont = sans(13, true);
    t.boldFirstRow = true;
    drawTable(p, {0, 0}, t);
}

const Picture Form11Picture2{{414, 69}, paint};

} // namespace art
