#include "assets/form14_picture2.h"

#include "assets/draw.h"

namespace art {

namespace {
using namespace form14;

constexpr int Width = 477, Height = 84;

void paint(QPainter &p) {
    const qreal slot = Width / qreal(charts.size());
    for (size_t i = 0; i < charts.size(); ++i) {
        const qreal x = i * slot;
        p.setPen(Qt::black);
        p.setFont(sans(12, true));
        p.drawText(QRectF(x + 4, 2, 24, 16), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1)").arg(i + 1));
        const Chart &c = charts[i];
        const std::vector<int> ratios(c.ratios.begin(), c.ratios.end());
        if (c.kind == ChartKind::Pie) {
            drawPie(p, QRectF(x + 34, 6, 72, 72), ratios, chartColors());
        } else {
            const QRectF box(x + 32, 8, 72, 70);
            drawColumns(p, box, ratios, chartColors());
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(box.left() - 4, box.bottom()), QPointF(box.right() + 4, box.bottom()));
        }
    }
}
} // namespace

const Picture Form14Picture2{{Width, Height}, paint};

} // namespace art
