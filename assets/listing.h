// One program in three languages, side by side in a ruled table.
#pragma once

#include <QSize>
#include <QStringList>

class QPainter;

namespace art {

struct Listing {
    QSize size;
    // Each text opens with a line break, so that in the source its first line
    // stands above the others.
    QString school, basic, pascal;

    struct Column {
        QString language;
        QStringList lines;
    };
    QList<Column> columns() const;

    // In the largest type at which all three columns fit.
    void paint(QPainter &p) const;
};

} // namespace art
