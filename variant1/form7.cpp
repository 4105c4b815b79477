// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form7 : public TaskPage {
  public:
    Form7() : TaskPage("Form7", "Form7", WindowStyle::Borderless, {1230, 870, 13125, 10110}) {
        auto *Command1 = pageButton("Command1", {9960, 9120, 2175, 615}, "ДАЛЕЕ", "Form8",
                                    ShowOrder::NextFirst, Font("Candara", 12, Bold | Italic));
        focusOrder({Command1});
    }
};

Form *makeForm7() {
    return new Form7;
}

} // namespace vb
