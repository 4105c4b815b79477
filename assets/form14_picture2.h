// Task 5 of variant 2: the four candidate charts, numbered 1) to 4) from
// left to right.
#pragma once

#include "assets/art.h"

#include <array>

namespace art {
namespace form14 {

enum class ChartKind { Pie, Columns };

// A pie's sectors clockwise from the top, or the columns' heights from left
// to right, as ratios.
struct Chart {
    ChartKind kind;
    std::array<int, 4> ratios;
};

constexpr std::array<Chart, 4> charts = {{
    {ChartKind::Pie, {2, 1, 2, 2}},
    {ChartKind::Pie, {1, 1, 1, 3}},
    {ChartKind::Columns, {3, 4, 4, 3}},
    {ChartKind::Columns, {1, 2, 1, 2}},
}};

} // namespace form14

extern const Picture Form14Picture2; // 477 × 84

} // namespace art
