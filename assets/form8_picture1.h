// Task 10's program: the marks of eight semesters in the table Dat, and a
// loop that finds the first semester with the lowest mark and prints its
// number. The picture lists it in three languages, each column written from
// the data below.
#pragma once

#include "assets/art.h"
#include "assets/draw.h"

#include <array>
#include <vector>

namespace art {

namespace form8 {
constexpr std::array<int, 8> Dat = {7, 7, 6, 8, 4, 5, 4, 7}; // Dat[1] … Dat[8]
constexpr int FirstTerm = 1;                                 // term := FirstTerm; m := Dat[FirstTerm]
constexpr int From = 2;                                      // k runs From … To
constexpr int To = 8;

// The columns of the picture, left to right.
std::vector<Listing> listings();
} // namespace form8

extern const Picture Form8Picture1; // 486 × 254

} // namespace art
