// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form5 : public TaskPage {
  public:
    Form5() : TaskPage("Form5", "Form5", WindowStyle::Borderless, {1050, 690, 12975, 8205}) {
        auto *Command2 =
            pageButton("Command2", {9840, 7200, 2175, 615}, "ДАЛЕЕ", "Form6", ShowOrder::NextFirst);
        focusOrder({Command2});
    }
};

Form *makeForm5() {
    return new Form5;
}

} // namespace vb
