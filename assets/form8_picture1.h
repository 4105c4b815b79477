// Variant 1, task 10: the first semester with the lowest mark.
#pragma once

#include "assets/art.h"
#include "assets/listing.h"

namespace art {

extern const Listing Form8Listing;
extern const Picture Form8Picture1;

} // namespace art
