// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form13 : public TaskPage {
  public:
    Form13() : TaskPage("Form13", "Form13", WindowStyle::Sizable, {1200, 1590, 13065, 11010}) {
        auto *Command1 =
            pageButton("Command1", {9480, 9120, 2175, 615}, "ДАЛЕЕ", "Form14", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm13() {
    return new Form13;
}

} // namespace vb
