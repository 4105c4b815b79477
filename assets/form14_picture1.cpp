// Variant 2, task 5.
#include "assets/pictures.h"

namespace art {

// With B1 = 1 and C1 = 2 the formulas give 1, 2, 1, 2, the fourth chart of Form14Picture2.
const Spreadsheet Form14Picture1{
    .size = {343, 55},
    .grid = {.widths = {27, 78}, .heights = {17, 18}},
    .rows =
        {
            {"", "1", "2", ""},
            {"=C1-B1", "=A2+B1", "=B2-B1", "=B1+A2"},
        },
};

} // namespace art
