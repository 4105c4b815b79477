// The pictures that are tables.
#pragma once

#include "assets/draw.h"

namespace art {

// Columns are lettered from A and rows numbered from 1.
struct Spreadsheet {
    QSize size;
    Grid grid;
    QList<QStringList> rows; // each cell as typed: a number, a formula or nothing

    void paint(QPainter &p) const;
};

inline const QString Alphabet = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

// Letters with their numbers, which run from 1 down each column in turn.
struct LetterTable {
    QSize size;
    QString letters;

    void paint(QPainter &p) const;
};

// A fragment of a database.
struct RecordTable {
    QSize size;
    Grid grid;
    QStringList fields;
    QList<QStringList> records;

    void paint(QPainter &p) const;
};

// A text, and the letter that stands for it in an answer.
struct Lettered {
    QChar letter;
    QString text;
};

// The fragments of a file's address, a column each.
struct AddressTable {
    QSize size;
    Grid grid;
    QList<Lettered> fragments;

    void paint(QPainter &p) const;
};

// Queries to a search server, a row each.
struct QueryTable {
    QSize size;
    Grid grid;
    QList<Lettered> queries;

    void paint(QPainter &p) const;
};

} // namespace art
