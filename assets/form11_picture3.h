// Task 18's search queries: a table of four rows, the query's letter at the
// left and the query at the right. OR is written "|", AND "&".
#pragma once

#include "assets/art.h"

#include <QChar>
#include <QString>

#include <array>

namespace art::form11 {

// The two authors the queries name and the two kinds of book.
inline const QString FirstSurname = QStringLiteral("Иванов");
inline const QString SecondSurname = QStringLiteral("Петров");
inline const QString Stories = QStringLiteral("рассказы");
inline const QString Novellas = QStringLiteral("повести");

struct Query {
    QChar letter;
    QString text;
};

inline const std::array<Query, 4> searchQueries = {{
    {u'А', "(" + FirstSurname + " | " + Stories + ") & " + Novellas},
    {u'Б', FirstSurname + " & " + Novellas},
    {u'В', SecondSurname + " & " + Novellas + " & " + FirstSurname + " & " + Stories},
    {u'Г', FirstSurname + " | " + Stories + " | " + Novellas},
}};

} // namespace art::form11

namespace art {
extern const Picture Form11Picture3; // 382 × 135
} // namespace art
