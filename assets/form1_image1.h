// The title illustration: a blue question mark on a foot of blocks, a white
// figure sitting on top, thinking.
#pragma once

#include "assets/art.h"

namespace art {
extern const Picture Form1Image1; // 250 × 351
}
