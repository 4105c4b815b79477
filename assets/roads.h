// The pictures of towns and the roads between them.
#pragma once

#include "assets/draw.h"

namespace art {

struct Town {
    QChar name;
    QPoint at;
    QPoint nameOffset; // from the town's dot to the middle of its name
};

struct Road {
    QChar from, to;
    int length = 0; // or cost; one-way roads have none
};

// One-way roads, drawn as arrows.
struct RoadScheme {
    QSize size;
    QList<Town> towns;
    QList<Road> roads;

    void paint(QPainter &p) const;
};

// Two-way roads, each shown in both cells where its towns' row and column cross.
struct RoadTable {
    QSize size;
    Grid grid;
    QString towns;
    QList<Road> roads;
    QString diagonal = {};

    void paint(QPainter &p) const;
};

// A table and, right of it, four numbered schemes of two-way roads to choose among.
struct SchemeChoice {
    struct Scheme {
        QList<Town> towns;
        QList<Road> roads;
    };

    QSize size;
    RoadTable table;
    QList<Scheme> schemes;

    void paint(QPainter &p) const;
};

} // namespace art
