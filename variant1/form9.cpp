// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form9 : public TaskPage {
  public:
    Form9() : TaskPage("Form9", "Form9", WindowStyle::Borderless, {375, 375, 12825, 12015}) {
        auto *Command1 =
            pageButton("Command1", {9000, 10200, 2175, 615}, "ДАЛЕЕ", "Form10", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm9() {
    return new Form9;
}

} // namespace vb
