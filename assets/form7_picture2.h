// Variant 1, task 9: a counted loop.
#pragma once

#include "assets/art.h"
#include "assets/listing.h"

namespace art {

extern const Listing Form7Listing;
extern const Picture Form7Picture2;

} // namespace art
