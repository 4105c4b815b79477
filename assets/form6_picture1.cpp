// Task 7 of both variants.
#include "assets/pictures.h"

namespace art {

const LetterTable Form6Picture1{
    .size = {484, 129},
    .letters = Alphabet,
};

} // namespace art
