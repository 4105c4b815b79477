// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form3 : public TaskPage {
  public:
    Form3() : TaskPage("Form3", "Form3", WindowStyle::Borderless, {945, 1320, 13365, 10380}) {
        auto *Command1 =
            pageButton("Command1", {10320, 9360, 2175, 615}, "ДАЛЕЕ", "Form4", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm3() {
    return new Form3;
}

} // namespace vb
