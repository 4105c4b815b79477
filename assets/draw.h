// What the kinds of picture share: their type and the ruled table.
#pragma once

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace art {

// Sized in pixels, so that a picture looks the same at any dpi.
QFont sans(int pixels, bool bold = false);

// A whole number of pixels wide at any zoom, or some rules would come out thicker.
QPen rulePen(const QPainter &p);

// "1)" and so on, for one of the drawings that a pupil chooses among.
void drawOptionNumber(QPainter &p, QPointF topLeft, int number);

// A table's measures. The last width and the last height hold for all the
// columns and rows that follow.
struct Grid {
    QList<int> widths, heights;
    int typeSize = 12;
    int headTypeSize = typeSize;
    QPoint origin = {};
};

enum TableStyle {
    HeadRow = 1,    // the first row is bold
    HeadColumn = 2, // the first column is bold
    GreyHeads = 4,
    NamesLeft = 8, // the first column is left-aligned rather than centred
};

// In place of a cell's text: fills the cell.
inline const QString BlackCell = "█";

void drawTable(QPainter &p, const Grid &grid, const QList<QStringList> &rows, int style);

} // namespace art
