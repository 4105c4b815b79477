// Variant 1, task 17.
#include "assets/pictures.h"

namespace art {

// Seven columns of 59 and two rows of 34 take 413 by 68 pixels, which leaves one each way for the
// closing rules.
const AddressTable Form11Picture2{
    .size = {414, 69},
    .grid = {.widths = {59}, .heights = {34}, .typeSize = 13},
    .fragments =
        {
            {u'А', "/"},
            {u'Б', "http"},
            {u'В', "://"},
            {u'Г', ".txt"},
            {u'Д', ".net"},
            {u'Е', "primer"},
            {u'Ж', "spisok"},
        },
};

} // namespace art
