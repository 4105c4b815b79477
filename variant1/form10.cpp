// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form10 : public TaskPage {
  public:
    Form10() : TaskPage("Form10", "Form10", WindowStyle::Borderless, {1230, 525, 12780, 10710}) {
        auto *Command1 =
            pageButton("Command1", {9480, 9840, 2175, 615}, "ДАЛЕЕ", "Form11", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm10() {
    return new Form10;
}

} // namespace vb
