// Task 10's algorithm in three languages: the week's temperature changes in
// the table Dat, and the count of the days whose change is not negative.
#pragma once

#include "assets/art.h"
#include "assets/draw.h"

#include <array>
#include <vector>

namespace art {

namespace form18 {
// Dat[1] … Dat[7], Monday to Sunday, in degrees.
constexpr std::array<int, 7> Dat = {3, -1, 2, 0, 0, 4, -2};
constexpr int countStart = 0; // count := 0
constexpr int threshold = 0;  // if Dat[k] >= 0 then count := count + 1
constexpr int countStep = 1;

// The three columns as drawn, from the data above.
std::vector<Listing> listings();
} // namespace form18

extern const Picture Form18Picture1; // 515 × 277

} // namespace art
