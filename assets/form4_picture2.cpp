// Variant 1, task 5: the chart of the spreadsheet's second row.
#include "assets/pictures.h"

namespace art {

const PieChart Form4Picture2{
    .size = {135, 148},
    .shares = {1, 1, 1, 3},
};

} // namespace art
