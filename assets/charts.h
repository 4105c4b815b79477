// The pictures that are charts. A chart's shares run clockwise from the top of
// a pie, or from left to right along its columns.
#pragma once

#include <QList>
#include <QSize>

class QPainter;

namespace art {

// One pie, its sectors a little apart.
struct PieChart {
    QSize size;
    QList<int> shares;

    void paint(QPainter &p) const;
};

// Numbered charts in a row, to choose among.
struct ChartChoice {
    enum Shape { Pie, Columns };
    struct Chart {
        Shape shape;
        QList<int> shares;
    };

    QSize size;
    QList<Chart> charts;

    void paint(QPainter &p) const;
};

} // namespace art
