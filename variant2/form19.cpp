// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form19 : public TaskPage {
  public:
    Form19() : TaskPage("Form19", "Form19", WindowStyle::Sizable, {825, 825, 12330, 10155}) {
        auto *Command1 =
            pageButton("Command1", {8400, 9120, 2175, 615}, "ДАЛЕЕ", "Form20", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm19() {
    return new Form19;
}

} // namespace vb
