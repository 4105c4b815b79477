// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form4 : public TaskPage {
  public:
    Form4() : TaskPage("Form4", "Form4", WindowStyle::Borderless, {885, 525, 12885, 9540}) {
        auto *Command1 =
            pageButton("Command1", {9840, 8520, 2175, 615}, "ДАЛЕЕ", "Form5", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm4() {
    return new Form4;
}

} // namespace vb
