// Task 5 of variant 1: the pie chart built from the range A2:D2. Its
// sectors, clockwise from the top, in sixths of the whole.
#pragma once

#include "assets/art.h"

namespace art {

namespace form4 {

inline constexpr int PieSixths[] = {1, 1, 1, 3}; // A2, B2, C2, D2

} // namespace form4

extern const Picture Form4Picture2; // 135 × 148

} // namespace art
