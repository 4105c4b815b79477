// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form18 : public TaskPage {
  public:
    Form18() : TaskPage("Form18", "Form18", WindowStyle::Sizable, {825, 825, 12300, 7365}) {
        auto *Command1 =
            pageButton("Command1", {8640, 6360, 2175, 615}, "ДАЛЕЕ", "Form19", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm18() {
    return new Form18;
}

} // namespace vb
