// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form8 : public TaskPage {
  public:
    Form8() : TaskPage("Form8", "Form8", WindowStyle::Borderless, {765, 765, 12450, 8460}) {
        auto *Command1 =
            pageButton("Command1", {9000, 7320, 2175, 615}, "ДАЛЕЕ", "Form9", ShowOrder::NextFirst);
        focusOrder({Command1});
    }
};

Form *makeForm8() {
    return new Form8;
}

} // namespace vb
