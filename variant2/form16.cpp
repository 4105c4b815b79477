// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form16 : public TaskPage {
  public:
    Form16() : TaskPage("Form16", "Вариант 2. Часть 2.", WindowStyle::Sizable, {1200, 1215, 13095, 9585}) {
        auto *Command1 =
            pageButton("Command1", {9120, 8520, 2175, 615}, "ДАЛЕЕ", "Form17", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm16() {
    return new Form16;
}

} // namespace vb
