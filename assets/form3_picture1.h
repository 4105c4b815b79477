// Task 3 of variant 1: the table of roads between the points A to F. A
// number where a row and a column cross is the length of the road between
// the two points; an empty cell means there is no road.
#pragma once

#include "assets/art.h"

namespace art {

namespace form3 {

struct Road {
    char from, to;
    int length;
};

// The points in the order of the table's header row and column.
inline constexpr char Points[] = {'A', 'B', 'C', 'D', 'E', 'F'};

// Every road once; the table shows each in both of its cells.
inline constexpr Road Roads[] = {
    {'A', 'B', 6}, {'A', 'C', 4}, {'A', 'D', 2}, {'A', 'E', 1}, {'B', 'C', 1},
    {'C', 'D', 3}, {'C', 'F', 1}, {'D', 'E', 1}, {'E', 'F', 6},
};

// The road asked for runs from the first of these points to the second.
inline constexpr char From = 'A', To = 'F';

} // namespace form3

extern const Picture Form3Picture1; // 189 × 135

} // namespace art
