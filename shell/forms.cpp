/*
 * Turns a screen's identifier into a newly built window by calling that screen's own factory.
 * Program hands makeForm to its Screens object, which can so create windows without knowing their
 * classes.
 */
#include "shell/forms.h"

namespace zurk {

// There is no default case, so a compiler can warn about an enumerator left out. A value outside
// the list runs into Q_UNREACHABLE, which is undefined behaviour.
std::unique_ptr<Form> makeForm(Screen screen) {
    // clang-format off
    switch (screen) {
    case Screen::Form1: return makeForm1();
    case Screen::Form2: return makeForm2();
    case Screen::Form3: return makeForm3();
    case Screen::Form4: return makeForm4();
    case Screen::Form5: return makeForm5();
    case Screen::Form6: return makeForm6();
    case Screen::Form7: return makeForm7();
    case Screen::Form8: return makeForm8();
    case Screen::Form9: return makeForm9();
    case Screen::Form10: return makeForm10();
    case Screen::Form11: return makeForm11();
    case Screen::Form12: return makeForm12();
    case Screen::Form13: return makeForm13();
    case Screen::Form14: return makeForm14();
    case Screen::Form15: return makeForm15();
    case Screen::Form16: return makeForm16();
    case Screen::Form17: return makeForm17();
    case Screen::Form18: return makeForm18();
    case Screen::Form19: return makeForm19();
    case Screen::Form20: return makeForm20();
    case Screen::Form21: return makeForm21();
    }
    // clang-format on
    Q_UNREACHABLE();
}

} // namespace zurk
