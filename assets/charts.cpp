/*
 * Draws lists of shares as pies or as columns. The paint methods lay out the boxes and leave the
 * drawing to two helpers, which scale the shares to fit, so only their ratios matter. Both helpers
 * colour a share by its place in the list, starting again after four.
 */
#include "assets/charts.h"

#include "assets/draw.h"

#include <QtMath>

#include <algorithm>
#include <numeric>

namespace art {

namespace {
QColor colorOf(qsizetype share) {
    constexpr QRgb Colors[] = {0x3366cc, 0xcc3333, 0x339944, 0x8844aa};
    return Colors[share % std::ssize(Colors)];
}

// Each sector is pushed `apart` pixels out from the centre.
void drawPie(QPainter &p, const QRectF &box, const QList<int> &shares, qreal apart) {
    const int total = std::accumulate(shares.begin(), shares.end(), 0);
    p.setPen(QPen(Qt::black, 0.8));
    // Qt's angles run anticlockwise from three o'clock, in sixteenths of a degree.
    qreal start = 90;
    for (qsizetype i = 0; i < shares.size(); ++i) {
        // Shares {1, 1, 1, 3} total 6, so the first spans 60 degrees and has its middle at 60, up
        // and to the right.
        const qreal span = 360.0 * shares[i] / total;
        const qreal middle = qDegreesToRadians(start - span / 2);
        p.setBrush(colorOf(i));
        // A positive span turns anticlockwise, so each sector is drawn from its far edge back. The
        // sine is negated because y grows downwards.
        p.drawPie(box.translated(qCos(middle) * apart, -qSin(middle) * apart), qRound((start - span) * 16),
                  qRound(span * 16));
        start -= span;
    }
}

void drawColumns(QPainter &p, const QRectF &box, const QList<int> &shares) {
    const qreal width = box.width() / shares.size();
    p.setPen(QPen(Qt::black, 0.8));
    for (qsizetype i = 0; i < shares.size(); ++i) {
        // The tallest column fills the box: {1, 2, 1, 2} in 70 pixels gives 35, 70, 35, 70.
        const qreal height = box.height() * shares[i] / std::ranges::max(shares);
        p.setBrush(colorOf(i));
        p.drawRect(QRectF(box.left() + i * width, box.bottom() - height, width, height));
    }
    p.setPen(Qt::black);
    p.drawLine(box.bottomLeft() - QPointF(4, 0), box.bottomRight() + QPointF(4, 0));
}
} // namespace

void PieChart::paint(QPainter &p) const {
    constexpr qreal Diameter = 120;
    drawPie(p, {(size.width() - Diameter) / 2, (size.height() - Diameter) / 2, Diameter, Diameter}, shares,
            3);
}

void ChartChoice::paint(QPainter &p) const {
    for (int i = 0; i < charts.size(); ++i) {
        const qreal left = qreal(i) * size.width() / charts.size();
        drawOptionNumber(p, {left + 4, 2}, i + 1);
        if (charts[i].shape == Pie)
            drawPie(p, {left + 34, 6, 72, 72}, charts[i].shares, 0);
        else
            drawColumns(p, {left + 32, 8, 72, 70}, charts[i].shares);
    }
}

} // namespace art
