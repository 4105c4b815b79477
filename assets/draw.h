// Drawing pieces the task pictures share: ruled tables, program listings in
// columns, arrows, pies and column charts. Sizes are in pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

namespace art {

// Picture fonts are sized in pixels so a picture looks the same at any dpi.
QFont sans(int pixels, bool bold = false);

// A whole number of pixels wide at any zoom, or some rules would come out thicker.
QPen rulePen(const QPainter &p);

// A ruled table. cells[r][c]; widths and heights in pixels; the table's
// top-left corner at origin. A cell whose text is "\x01" is filled black.
struct Table {
    std::vector<std::vector<QString>> cells;
    std::vector<int> widths;
    std::vector<int> heights;
    QFont font = sans(12);
    QFont headerFont = sans(12, true);
    bool boldFirstRow = false;
    bool boldFirstColumn = false;
    Qt::Alignment align = Qt::AlignCenter;
    // Alignment for the first column, where it differs (names, left-aligned).
    Qt::Alignment firstColumnAlign = Qt::AlignCenter;
    QColor headerFill = Qt::transparent;
};
inline const QString Black = QStringLiteral("\x01");
void drawTable(QPainter &p, QPointF origin, const Table &t);

// A one-way road. Its arrowhead stands half-way along, since the heads of roads
// that meet at a town would merge there.
void drawArrow(QPainter &p, QPointF from, QPointF to);

// A town or station: a dot with its name beside it.
void drawPoint(QPainter &p, QPointF at, const QString &name, QPointF labelOffset, qreal radius = 3);

// A pie of sectors in the given ratios, clockwise from the top, each sector
// pushed out from the centre by `explode` pixels.
void drawPie(QPainter &p, QRectF box, const std::vector<int> &ratios, const std::vector<QColor> &colors,
             qreal explode = 0);

// Adjacent columns whose heights are in the given ratios, standing on the
// bottom edge of box.
void drawColumns(QPainter &p, QRectF box, const std::vector<int> &ratios, const std::vector<QColor> &colors);

// Colours of chart sectors and columns, in order.
const std::vector<QColor> &chartColors();

} // namespace art
