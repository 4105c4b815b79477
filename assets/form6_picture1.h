// The letter-code table of task 7 (both variants): the 33 letters of the
// Russian alphabet with their numbers 1 to 33, down each of five columns.
#pragma once

#include "assets/art.h"

#include <QString>

namespace art {

// Letter n (1-based) of the alphabet has the number n.
inline const QString Alphabet = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
constexpr int LetterCodeRows = 7;
constexpr int LetterCodeColumns = 5;

extern const Picture Form6Picture1; // 484 × 129; Form16's Picture1 too

} // namespace art
