// Variant 1, task 3: the lengths of the roads.
#include "assets/pictures.h"

namespace art {

// Each road is listed once, since RoadTable::paint writes its length into both mirrored cells: B
// to C puts 1 in row B, column C and in row C, column B.
const RoadTable Form3Picture1{
    .size = {189, 135},
    .grid = {.widths = {26, 27}, .heights = {20, 19}},
    .towns = "ABCDEF",
    .roads = {{u'A', u'B', 6},
              {u'A', u'C', 4},
              {u'A', u'D', 2},
              {u'A', u'E', 1},
              {u'B', u'C', 1},
              {u'C', u'D', 3},
              {u'C', u'F', 1},
              {u'D', u'E', 1},
              {u'E', u'F', 6}},
    .diagonal = BlackCell,
};

} // namespace art
