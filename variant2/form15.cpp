// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form15 : public TaskPage {
  public:
    Form15() : TaskPage("Form15", "Form15", WindowStyle::Sizable, {1005, 1215, 12705, 8070}) {
        auto *Command2 =
            pageButton("Command2", {9240, 7080, 2175, 615}, "ДАЛЕЕ", "Form16", ShowOrder::NextFirst);
        focusOrder({Command2});
    }
};

Form *makeForm15() {
    return new Form15;
}

} // namespace vb
