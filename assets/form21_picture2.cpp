// Variant 2, task 17.
#include "assets/pictures.h"

namespace art {

// Data for AddressTable::paint, which makes one column of each fragment in list order, so
// reordering this list reorders the columns shown.
const AddressTable Form21Picture2{
    .size = {444, 71},
    .grid = {.widths = {63, 63, 63, 63, 63, 64}, .heights = {35}, .typeSize = 13},
    .fragments =
        {
            {u'А', "lesson"},
            {u'Б', ".ru"},
            {u'В', "/"},
            {u'Г', "://"},
            {u'Д', "http"},
            {u'Е', "school"},
            {u'Ж', ".txt"},
        },
};

} // namespace art
