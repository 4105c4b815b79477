// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form6 : public TaskPage {
  public:
    Form6() : TaskPage("Form6", "Вариант 1. Часть 2.", WindowStyle::Borderless, {570, 570, 13155, 9900}) {
        auto *Command1 =
            pageButton("Command1", {9840, 8760, 2175, 615}, "ДАЛЕЕ", "Form7", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm6() {
    return new Form6;
}

} // namespace vb
