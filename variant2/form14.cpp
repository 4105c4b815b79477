// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form14 : public TaskPage {
  public:
    Form14() : TaskPage("Form14", "Form14", WindowStyle::Sizable, {630, 645, 12930, 10575}) {
        auto *Command1 =
            pageButton("Command1", {9600, 8520, 2175, 615}, "ДАЛЕЕ", "Form15", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm14() {
    return new Form14;
}

} // namespace vb
