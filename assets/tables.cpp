/*
 * Turns each kind of data into rows of strings for drawTable, with flags that mark the heads;
 * LetterTable instead rules and fills its cells itself.
 */
#include "assets/tables.h"

namespace art {

void Spreadsheet::paint(QPainter &p) const {
    QList<QStringList> cells = {{""}};
    // There must be at least one row, and the first sets how many columns get a letter.
    for (int column = 0; column < rows.first().size(); ++column)
        cells.first() << QChar(u'A' + column);
    for (const QStringList &row : rows)
        cells << QStringList{QString::number(cells.size())} + row;
    drawTable(p, grid, cells, HeadRow | HeadColumn | GreyHeads);
}

void LetterTable::paint(QPainter &p) const {
    constexpr int Rows = 7, Columns = 5;
    constexpr QSize Cell(96, 18);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(rulePen(p));
    p.setFont(sans(13, true));
    for (int i = 0; i < Rows * Columns; ++i) {
        // Cells run down each column: i = 7, the eighth letter, tops the second column at x = 97.
        const QRect cell(QPoint(1 + i / Rows * Cell.width(), 1 + i % Rows * Cell.height()), Cell);
        p.drawRect(cell);
        // The 33 letters of Alphabet leave the last two of 35 cells ruled but empty.
        if (i >= letters.size())
            continue;
        // The pair keeps to the middle of its cell, away from its neighbours.
        p.drawText(cell.adjusted(28, 0, -50, 0), Qt::AlignCenter, letters[i]);
        p.drawText(cell.adjusted(0, 0, -31, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
    }
}

void RecordTable::paint(QPainter &p) const {
    drawTable(p, grid, QList<QStringList>{fields} + records, HeadRow | NamesLeft);
}

void AddressTable::paint(QPainter &p) const {
    QStringList letters, texts;
    for (const auto &[letter, text] : fragments) {
        letters << letter;
        texts << text;
    }
    drawTable(p, grid, {letters, texts}, HeadRow);
}

void QueryTable::paint(QPainter &p) const {
    QList<QStringList> rows;
    for (const auto &[letter, text] : queries)
        rows << QStringList{letter, text};
    drawTable(p, grid, rows, HeadColumn);
}

} // namespace art
