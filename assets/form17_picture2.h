// Variant 2, task 9: a loop with a condition.
#pragma once

#include "assets/art.h"
#include "assets/listing.h"

namespace art {

extern const Listing Form17Listing;
extern const Picture Form17Picture2;

} // namespace art
