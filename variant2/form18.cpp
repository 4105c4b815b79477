// Task 10: a loop over a table of temperature changes.
#include "assets/form18_picture1.h"
#include "shell/taskpage.h"

namespace vb {

class Form18 : public TaskPage {
  public:
    Form18() : TaskPage("Form18", "Form18", WindowStyle::Sizable, {825, 825, 12300, 7365}) {
        auto *Frame1 = taskFrame("Frame1", {240, 240, 11775, 5895}, "В10.");
        label(Frame1, "Label3", {120, 480, 10935, 735},
              "В таблице Dat хранятся данные об изменении температуры за неделю в градусах (Dat[1] — "
              "изменение в понедельник, Dat[2] — во вторник и т. д.).\nОпределите, что выведет алгоритм, "
              "записанный ниже на трёх языках. В ответе укажите одно целое число.",
              fonts::statement());
        auto *Picture1 = picture(Frame1, "Picture1", {240, 1440, 7815, 4215}, art::Form18Picture1);
        auto *Text1 = answer(Frame1, 10, "Label1", {8520, 4920}, "Text1", {9480, 4680, 1815, 615});

        auto *Command1 =
            pageButton("Command1", {8640, 6360, 2175, 615}, "ДАЛЕЕ", "Form19", ShowOrder::NextFirst);
        focusOrder({Text1, Picture1, Command1});
    }
};

Form *makeForm18() {
    return new Form18;
}

} // namespace vb
