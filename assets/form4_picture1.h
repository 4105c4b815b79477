// Task 5 of variant 1: the spreadsheet fragment, columns A to D and rows 1
// and 2. Row 1 holds numbers, row 2 formulas; cell D2 is left empty, since
// the task asks what to write there.
#pragma once

#include "assets/art.h"

namespace art {

namespace form4 {

inline constexpr char Columns[] = {'A', 'B', 'C', 'D'};
inline constexpr int Row1[] = {1, 2, 3, 4};                            // A1 … D1
inline constexpr const char *Row2[] = {"=C1", "=A1+B1", "=D1-A1", ""}; // A2 … D2

} // namespace form4

extern const Picture Form4Picture1; // 391 × 72

} // namespace art
