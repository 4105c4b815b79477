// Task 17's code table: the fragments of a file's address, each coded by a
// letter from А to Ж, letters in the upper row and fragments beneath.
#pragma once

#include "assets/art.h"

#include <QString>

#include <array>

namespace art {
namespace form21 {

// The file and the server that the statement names.
inline const QString FileName = QStringLiteral("lesson");
inline const QString FileExtension = QStringLiteral(".txt");
inline const QString ServerName = QStringLiteral("school");
inline const QString TopLevelDomain = QStringLiteral(".ru");
inline const QString Scheme = QStringLiteral("http");

struct Fragment {
    QString letter;
    QString text;
};

// The table's columns, left to right.
inline const std::array<Fragment, 7> Fragments = {{
    {QStringLiteral("А"), FileName},
    {QStringLiteral("Б"), TopLevelDomain},
    {QStringLiteral("В"), QStringLiteral("/")},
    {QStringLiteral("Г"), QStringLiteral("://")},
    {QStringLiteral("Д"), Scheme},
    {QStringLiteral("Е"), ServerName},
    {QStringLiteral("Ж"), FileExtension},
}};

} // namespace form21

extern const Picture Form21Picture2; // 444 × 71

} // namespace art
