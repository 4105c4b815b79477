#include "assets/draw.h"

#include <QtMath>

#include <algorithm>
#include <numeric>

namespace art {

QFont sans(int pixels, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPen rulePen(const QPainter &p) {
    QPen pen(Qt::black, std::max(1, int(p.transform().m11())));
    pen.setCosmetic(true);
    return pen;
}

void drawTable(QPainter &p, QPointF origin, const Table &t) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int width = std::accumulate(t.widths.begin(), t.widths.end(), 0);
    qreal y = origin.y();
    for (size_t r = 0; r < t.cells.size(); ++r) {
        qreal x = origin.x();
        const int h = t.heights[std::min(r, t.heights.size() - 1)];
        for (size_t c = 0; c < t.cells[r].size(); ++c) {
            const QRectF cell(x, y, t.widths[c], h);
            const QString &text = t.cells[r][c];
            const bool header = (r == 0 && t.boldFirstRow) || (c == 0 && t.boldFirstColumn);
            if (text == Black)
                p.fillRect(cell, Qt::black);
            else {
                if (header && t.headerFill != Qt::transparent)
                    p.fillRect(cell, t.headerFill);
                p.setFont(header ? t.headerFont : t.font);
                p.setPen(Qt::black);
                const Qt::Alignment a = c == 0 ? t.firstColumnAlign : t.align;
                p.drawText(cell.adjusted(3, 1, -3, -1), int(a) | Qt::TextWordWrap, text);
            }
            x += t.widths[c];
        }
        y += h;
    }
    // The rules, drawn last so filled cells keep their edges.
    p.setPen(rulePen(p));
    qreal ry = origin.y();
    for (size_t r = 0; r <= t.cells.size(); ++r) {
        p.drawLine(QPointF(origin.x(), ry), QPointF(origin.x() + width, ry));
        if (r < t.cells.size())
            ry += t.heights[std::min(r, t.heights.size() - 1)];
    }
    qreal rx = origin.x();
    for (size_t c = 0; c <= t.widths.size(); ++c) {
        p.drawLine(QPointF(rx, origin.y()), QPointF(rx, ry));
        if (c < t.widths.size())
            rx += t.widths[c];
    }
    p.restore();
}

void drawArrow(QPainter &p, QPointF from, QPointF to) {
    constexpr qreal HeadLength = 9, HeadHalfWidth = 3.5;
    const QLineF road(from, to);
    const QPointF along = (to - from) / road.length(), across(-along.y(), along.x());
    const QPointF tip = road.pointAt(0.55) + along * HeadLength / 2, base = tip - along * HeadLength;
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(road);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF{tip, base + across * HeadHalfWidth, base - across * HeadHalfWidth});
    p.restore();
}

void drawPoint(QPainter &p, QPointF at, const QString &name, QPointF labelOffset, qreal radius) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(at, radius, radius);
    p.setPen(Qt::black);
    p.setFont(sans(12, true));
    const QRectF box(at + labelOffset - QPointF(10, 8), QSizeF(20, 16));
    p.drawText(box, Qt::AlignCenter, name);
    p.restore();
}

void drawPie(QPainter &p, QRectF box, const std::vector<int> &ratios, const std::vector<QColor> &colors,
             qreal explode) {
    const int total = std::accumulate(ratios.begin(), ratios.end(), 0);
    if (total <= 0)
        return;
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    // Qt angles run anticlockwise from three o'clock in 1/16 degree.
    qreal start = 90.0;
    for (size_t i = 0; i < ratios.size(); ++i) {
        const qreal span = 360.0 * ratios[i] / total;
        const qreal middle = qDegreesToRadians(start - span / 2);
        const QPointF shift(qCos(middle) * explode, -qSin(middle) * explode);
        p.setBrush(colors[i % colors.size()]);
        p.drawPie(box.translated(shift), int(qRound((start - span) * 16)), int(qRound(span * 16)));
        start -= span;
    }
    p.restore();
}

void drawColumns(QPainter &p, QRectF box, const std::vector<int> &ratios, const std::vector<QColor> &colors) {
    const int highest = *std::max_element(ratios.begin(), ratios.end());
    if (highest <= 0)
        return;
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    const qreal w = box.width() / ratios.size();
    for (size_t i = 0; i < ratios.size(); ++i) {
        const qreal h = box.height() * ratios[i] / highest;
        p.setBrush(colors[i % colors.size()]);
        p.drawRect(QRectF(box.left() + i * w, box.bottom() - h, w, h));
    }
    p.restore();
}

const std::vector<QColor> &chartColors() {
    static const std::vector<QColor> colors = {QColor(0x33, 0x66, 0xcc), QColor(0xcc, 0x33, 0x33),
                                               QColor(0x33, 0x99, 0x44), QColor(0x88, 0x44, 0xaa)};
    return colors;
}

} // namespace art
