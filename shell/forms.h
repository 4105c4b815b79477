// Makes the screens' windows. Each screen's class is known to its own file only.
#pragma once

#include "shell/form.h"

#include <memory>

namespace zurk {

// Each call builds a new window and passes its ownership to the caller.
std::unique_ptr<Form> makeForm(Screen screen);

// A new screen needs a factory declared here, its definition beside the class, and a case in
// makeForm. Deleting through Form is enough, as QWidget's destructor is virtual.
std::unique_ptr<Form> makeForm1();
std::unique_ptr<Form> makeForm2();
std::unique_ptr<Form> makeForm3();
std::unique_ptr<Form> makeForm4();
std::unique_ptr<Form> makeForm5();
std::unique_ptr<Form> makeForm6();
std::unique_ptr<Form> makeForm7();
std::unique_ptr<Form> makeForm8();
std::unique_ptr<Form> makeForm9();
std::unique_ptr<Form> makeForm10();
std::unique_ptr<Form> makeForm11();
std::unique_ptr<Form> makeForm12();
std::unique_ptr<Form> makeForm13();
std::unique_ptr<Form> makeForm14();
std::unique_ptr<Form> makeForm15();
std::unique_ptr<Form> makeForm16();
std::unique_ptr<Form> makeForm17();
std::unique_ptr<Form> makeForm18();
std::unique_ptr<Form> makeForm19();
std::unique_ptr<Form> makeForm20();
std::unique_ptr<Form> makeForm21();

} // namespace zurk
