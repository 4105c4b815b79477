// Variant 1, task 5: the pupil finds the formula for the empty cell.
#include "assets/pictures.h"

namespace art {

const Spreadsheet Form4Picture1{
    .size = {391, 72},
    .grid = {.widths = {30, 90}, .heights = {23, 24}, .typeSize = 13},
    .rows =
        {
            {"1", "2", "3", "4"},
            {"=C1", "=A1+B1", "=D1-A1", ""},
        },
};

} // namespace art
