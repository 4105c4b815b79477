// Placeholder page: its window and page button; the tasks come later.
#include "shell/taskpage.h"

namespace vb {

class Form17 : public TaskPage {
  public:
    Form17() : TaskPage("Form17", "Form17", WindowStyle::Sizable, {1200, 825, 13050, 8700}) {
        auto *Command1 = pageButton("Command1", {8880, 7680, 2175, 615}, "ДАЛЕЕ", "Form18",
                                    ShowOrder::NextFirst, Font("Candara", 12, Bold | Italic));
        focusOrder({Command1});
    }
};

Form *makeForm17() {
    return new Form17;
}

} // namespace vb
