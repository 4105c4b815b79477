/*
 * Supplies the fonts, option numbers and ruled tables that pictures share. drawTable turns the
 * grid's spans into rule positions, then fills and writes the cells between them. It restores the
 * painter afterwards, while drawOptionNumber leaves its pen and font set.
 */
#include "assets/draw.h"

#include <algorithm>

namespace art {

namespace {
// Where the rules around `count` columns or rows stand.
QList<int> rules(int first, const QList<int> &spans, qsizetype count) {
    // Gives one position more than there are columns or rows: widths {44, 337} from 0 give 0, 44,
    // 381. The spans must not be empty, as the last one is read at every step.
    QList<int> at = {first};
    for (qsizetype i = 0; i < count; ++i)
        at << at.last() + spans.value(i, spans.last());
    return at;
}
} // namespace

QFont sans(int pixels, bool bold) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPen rulePen(const QPainter &p) {
    // A cosmetic pen ignores the painter's scale, so the zoom goes into the width here: 2.5 gives
    // 2 pixels, and 0.5 still gives 1.
    QPen pen(Qt::black, std::max(1, int(p.transform().m11())));
    pen.setCosmetic(true);
    return pen;
}

void drawOptionNumber(QPainter &p, QPointF topLeft, int number) {
    p.setPen(Qt::black);
    p.setFont(sans(12, true));
    p.drawText(QRectF(topLeft, QSizeF(24, 16)), Qt::AlignLeft | Qt::AlignTop, QString::number(number) + u')');
}

void drawTable(QPainter &p, const Grid &grid, const QList<QStringList> &rows, int style) {
    // The first row sets the number of columns, so no later row may be longer.
    const QList<int> xs = rules(grid.origin.x(), grid.widths, rows.first().size());
    const QList<int> ys = rules(grid.origin.y(), grid.heights, rows.size());
    const QFont plain = sans(grid.typeSize), bold = sans(grid.headTypeSize, true);
    p.save();
    // Without smoothing, rules and fills end on whole pixels at any zoom.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(rulePen(p));
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QRectF cell(QPointF(xs[c], ys[r]), QPointF(xs[c + 1], ys[r + 1]));
            if (rows[r][c] == BlackCell) {
                p.fillRect(cell, Qt::black);
                // Skips the text, so the marker character itself is not written.
                continue;
            }
            const bool head = (r == 0 && style & HeadRow) || (c == 0 && style & HeadColumn);
            if (head && style & GreyHeads)
                p.fillRect(cell, QColor(0xe4, 0xe4, 0xe4));
            const Qt::Alignment across = c == 0 && style & NamesLeft ? Qt::AlignLeft : Qt::AlignHCenter;
            p.setFont(head ? bold : plain);
            p.drawText(cell.adjusted(3, 1, -3, -1), int(across | Qt::AlignVCenter) | Qt::TextWordWrap,
                       rows[r][c]);
        }
    // The rules come last, so that filled cells keep their edges.
    for (const int y : ys)
        p.drawLine(QLineF(xs.first(), y, xs.last(), y));
    for (const int x : xs)
        p.drawLine(QLineF(x, ys.first(), x, ys.last()));
    p.restore();
}

} // namespace art
