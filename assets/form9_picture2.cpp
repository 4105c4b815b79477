/*
 * Builds the country table as rows of strings, header first, and hands it to drawTable.
 */
#include "assets/form9_picture2.h"

#include "assets/draw.h"

namespace art {

namespace form9 {
// Expects a count of zero or more. Integer division splits off the last digit: 725 gives "72,5"
// and 4 gives "0,4".
QString population(int tenths) {
    return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
}
} // namespace form9

static void paint(QPainter &p) {
    Table t;
    std::vector<QString> header;
    for (const char16_t *field : form9::Fields)
        header.push_back(QString::fromUtf16(field));
    t.cells.push_back(header);
    for (const form9::Country &c : form9::Countries)
        t.cells.push_back({QString::fromUtf16(c.name), QString::fromUtf16(c.partOfWorld),
                           QString::fromUtf16(c.government), form9::population(c.populationTenths)});
    // These add up to 485, one pixel less than the picture's width.
    t.widths = {128, 112, 135, 110};
    t.heights = {36, 21};
    t.boldFirstRow = true;
    t.firstColumnAlign = Qt::AlignLeft | Qt::AlignVCenter;
    drawTable(p, QPointF(0, 0), t);
}

const Picture Form9Picture2{{486, 227}, paint};

} // namespace art
