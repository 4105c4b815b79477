// Task 9's program in three languages: a and b start at given values, and
// while a differs from its stop value a grows by a step and b by a multiple
// of the new a; then b is printed.
#pragma once

#include "assets/art.h"
#include "assets/draw.h"

#include <vector>

namespace art {

namespace form17 {
constexpr int aStart = 2;  // a := 2
constexpr int bStart = 0;  // b := 0
constexpr int aStop = 10;  // loop while a <> 10
constexpr int aStep = 2;   // a := a + 2
constexpr int bFactor = 3; // b := b + 3*a

// The three columns as drawn, from the constants above.
std::vector<Listing> listings();
} // namespace form17

extern const Picture Form17Picture2; // 512 × 165

} // namespace art
