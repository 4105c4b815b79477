// Task 18's query table: four queries to a search server, each with its
// letter, built from three words joined by AND (" & ") or OR (" | ").
#pragma once

#include "assets/art.h"

#include <QString>
#include <QStringList>

#include <array>

namespace art {
namespace form21 {

inline const QString And = QStringLiteral(" & ");
inline const QString Or = QStringLiteral(" | ");

struct Query {
    QString letter;
    QStringList words;
    QString join; // And or Or; unused for a single word
    QString text() const { return words.join(join); }
};

// The table's rows, top to bottom.
inline const std::array<Query, 4> Queries = {{
    {QStringLiteral("А"), {QStringLiteral("ядро")}, QString()},
    {QStringLiteral("Б"), {QStringLiteral("ядро"), QStringLiteral("атом")}, And},
    {QStringLiteral("В"), {QStringLiteral("ядро"), QStringLiteral("атом"), QStringLiteral("формула")}, And},
    {QStringLiteral("Г"), {QStringLiteral("ядро"), QStringLiteral("атом")}, Or},
}};

} // namespace form21

extern const Picture Form21Picture3; // 286 × 138

} // namespace art
