// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form20 : public TaskPage {
  public:
    Form20() : TaskPage("Form20", "Form20", WindowStyle::Sizable, {1395, 1020, 12240, 9690}) {
        auto *Command1 =
            pageButton("Command1", {8640, 8760, 2175, 615}, "ДАЛЕЕ", "Form21", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm20() {
    return new Form20;
}

} // namespace vb
