// Runs a column of a listing as the pupil reads it. The Pascal column is
// compiled as it stands; the other two are first rewritten into Pascal, line by
// line.
#pragma once

#include "assets/listing.h"

namespace pascal {

// What the program prints, or else why it printed nothing: a line that cannot
// be rewritten, the compiler's complaint, a loop without end.
QString outputOf(const art::Listing::Column &column);

} // namespace pascal
