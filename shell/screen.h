// The names of the program's screens.
#pragma once

#include <QString>

namespace zurk {

// clang-format off
enum class Screen {
    Form1 = 1,                                                              // title
    Form2,                                                                  // menu
    Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11,        // variant 1
    Form12,                                                                 // results
    Form13, Form14, Form15, Form16, Form17, Form18, Form19, Form20, Form21, // variant 2
};
// clang-format on

inline QString nameOf(Screen screen) {
    return "Form" + QString::number(int(screen));
}

} // namespace zurk
