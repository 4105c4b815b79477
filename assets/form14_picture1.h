// Task 5 of variant 2: a spreadsheet fragment of columns A to D and rows 1
// and 2, numbers in row 1 and formulas in row 2.
#pragma once

#include "assets/art.h"

#include <array>

namespace art {
namespace form14 {

constexpr std::array<char, 4> columns = {'A', 'B', 'C', 'D'};
// cells[r][c] holds the cell of row r + 1, column c, as typed; "" is empty.
constexpr std::array<std::array<const char *, 4>, 2> cells = {{
    {"", "1", "2", ""},
    {"=C1-B1", "=A2+B1", "=B2-B1", "=B1+A2"},
}};
// The range whose values the chart shows.
constexpr const char *chartRange = "A2:D2";

} // namespace form14

extern const Picture Form14Picture1; // 343 × 55

} // namespace art
