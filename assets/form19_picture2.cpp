/*
 * Copies form19's column names and records into a table, header first, and draws it from the
 * top-left corner.
 */
#include "assets/form19_picture2.h"

#include "assets/draw.h"

namespace art {

static void paint(QPainter &p) {
    Table t;
    std::vector<QString> header;
    for (const char *c : form19::columns)
        header.push_back(QString::fromUtf8(c));
    t.cells.push_back(header);
    // The fields must follow the order of form19::columns, since only position ties a value to its
    // heading.
    for (const form19::Record &r : form19::records)
        t.cells.push_back({QString::fromUtf8(r.surname), QString::fromUtf8(r.sex), QString::fromUtf8(r.born),
                           QString::fromUtf8(r.run), QString::fromUtf8(r.swim), QString::fromUtf8(r.cycle)});
    // These add up to 494, just inside the picture's 496.
    t.widths = {104, 44, 100, 74, 84, 88};
    t.heights = {25, 21};
    t.boldFirstRow = true;
    t.firstColumnAlign = Qt::AlignLeft | Qt::AlignVCenter;
    drawTable(p, QPointF(0, 0), t);
}

const Picture Form19Picture2{{496, 152}, paint};

} // namespace art
