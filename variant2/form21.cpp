// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form21 : public TaskPage {
  public:
    Form21() : TaskPage("Form21", "Form21", WindowStyle::Sizable, {825, 1020, 12690, 11115}) {
        auto *Command1 =
            pageButton("Command1", {4440, 10080, 2655, 615}, "ИТОГИ  ТЕСТА", "Form12", ShowOrder::OwnFirst);
        focusOrder({Command1});
    }
};

Form *makeForm21() {
    return new Form21;
}

} // namespace vb
