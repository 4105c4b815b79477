// Variant 1, task 18.
#include "assets/pictures.h"

namespace art {

// The columns end at 44 + 337 = 381, and four rows of 33 starting at 1 end at 133, so the last
// rules fall inside the picture.
const QueryTable Form11Picture3{
    .size = {382, 135},
    .grid = {.widths = {44, 337}, .heights = {33}, .typeSize = 13, .headTypeSize = 14, .origin = {0, 1}},
    .queries =
        {
            {u'А', "(Иванов | рассказы) & повести"},
            {u'Б', "Иванов & повести"},
            {u'В', "Петров & повести & Иванов & рассказы"},
            {u'Г', "Иванов | рассказы | повести"},
        },
};

} // namespace art
