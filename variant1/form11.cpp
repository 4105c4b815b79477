// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form11 : public TaskPage {
  public:
    Form11() : TaskPage("Form11", "Form11", WindowStyle::Borderless, {345, 345, 13125, 10845}) {
        auto *Command1 =
            pageButton("Command1", {5520, 10080, 2655, 615}, "ИТОГИ  ТЕСТА", "Form12", ShowOrder::OwnFirst);
        focusOrder({Command1});
    }
};

Form *makeForm11() {
    return new Form11;
}

} // namespace vb
