// Variant 2, task 18.
#include "assets/pictures.h"

namespace art {

// Data for QueryTable::paint, which turns each entry into one row, letter first, in the order
// listed here.
const QueryTable Form21Picture3{
    .size = {286, 138},
    .grid = {.widths = {48, 237}, .heights = {34}, .typeSize = 13},
    .queries =
        {
            {u'А', "ядро"},
            {u'Б', "ядро & атом"},
            {u'В', "ядро & атом & формула"},
            {u'Г', "ядро | атом"},
        },
};

} // namespace art
