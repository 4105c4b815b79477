// Variant 2, task 10: the days on which the temperature did not fall.
#pragma once

#include "assets/art.h"
#include "assets/listing.h"

namespace art {

extern const Listing Form18Listing;
extern const Picture Form18Picture1;

} // namespace art
