// Task 3 of variant 2: the table of transport costs between five railway
// stations and four schemes of roads, of which one matches the table.
#pragma once

#include "assets/art.h"

#include <array>

namespace art {
namespace form13 {

constexpr int StationCount = 5;
constexpr std::array<char, StationCount> stations = {'A', 'B', 'C', 'D', 'E'};

// costs[r][c]: the cost of the direct connection between stations r and c;
// 0 is an empty cell, no direct connection.
constexpr int NoConnection = 0;
constexpr std::array<std::array<int, StationCount>, StationCount> costs = {{
    {0, 1, 1, 2, 3},
    {1, 0, 0, 0, 5},
    {1, 0, 0, 2, 0},
    {2, 0, 2, 0, 4},
    {3, 5, 0, 4, 0},
}};

// A line of a scheme: two stations and the cost it bears.
struct Road {
    char from, to;
    int cost;
};

// The schemes 1) to 4) in their order of numbering.
constexpr std::array<std::array<Road, 7>, 4> schemes = {{
    {{{'A', 'B', 2},
      {'A', 'C', 3},
      {'A', 'E', 1},
      {'B', 'D', 2},
      {'B', 'E', 5},
      {'C', 'D', 1},
      {'C', 'E', 3}}},
    {{{'A', 'B', 1},
      {'A', 'C', 1},
      {'A', 'D', 2},
      {'A', 'E', 3},
      {'B', 'E', 5},
      {'C', 'D', 2},
      {'D', 'E', 4}}},
    {{{'A', 'B', 4},
      {'A', 'C', 2},
      {'A', 'D', 3},
      {'B', 'D', 5},
      {'B', 'E', 2},
      {'C', 'D', 1},
      {'D', 'E', 5}}},
    {{{'A', 'B', 2},
      {'A', 'C', 1},
      {'B', 'C', 2},
      {'B', 'D', 3},
      {'B', 'E', 3},
      {'C', 'D', 4},
      {'D', 'E', 4}}},
}};

} // namespace form13

extern const Picture Form13Picture1; // 452 × 172

} // namespace art
