// Task 9's program: s starts at a value and loses a step on every turn of a
// counted loop; the loop's result is printed. The picture lists it in three
// languages, each column written from the constants below.
#pragma once

#include "assets/art.h"
#include "assets/draw.h"

#include <vector>

namespace art {

namespace form7 {
constexpr int Start = 50; // s := Start
constexpr int Step = 4;   // s := s - Step, once per turn
constexpr int From = 0;   // k runs From … To, both included
constexpr int To = 8;

// The columns of the picture, left to right.
std::vector<Listing> listings();
} // namespace form7

extern const Picture Form7Picture2; // 489 × 158

} // namespace art
