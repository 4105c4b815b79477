// Variant 2, task 5: one of these shows the spreadsheet's second row.
#include "assets/pictures.h"

namespace art {

const ChartChoice Form14Picture2{
    .size = {477, 84},
    .charts =
        {
            {ChartChoice::Pie, {2, 1, 2, 2}},
            {ChartChoice::Pie, {1, 1, 1, 3}},
            {ChartChoice::Columns, {3, 4, 4, 3}},
            {ChartChoice::Columns, {1, 2, 1, 2}},
        },
};

} // namespace art
