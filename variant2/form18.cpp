// Variant 2, task 10: a loop over a table of temperature changes.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Sets up a single task in one frame: the statement on top, a tall picture under it, and the
// answer box to the right of the picture near its lower end. The constructor does all the work and
// then lists the box, the picture and the button in focus order.
class Form18 : public TaskPage {
  public:
    Form18() : TaskPage(Screen::Form18, WindowStyle::Sizable, {825, 825, 12300, 7365}) {
        auto *Frame1 = taskFrame("Frame1", {240, 240, 11775, 5895}, "В10.");
        statement(Frame1, "Label3", {120, 480, 10935, 735},
                  "В таблице Dat хранятся данные об изменении температуры за неделю в градусах (Dat[1] — "
                  "изменение в понедельник, Dat[2] — во вторник и т. д.).\n"
                  "Определите, что выведет алгоритм, записанный ниже на трёх языках. В ответе укажите одно "
                  "целое число.");
        // The picture spans 240 to 8055 across, so a wider one would soon reach the answer label
        // at 8520.
        auto *Picture1 = picture(Frame1, "Picture1", {240, 1440, 7815, 4215}, art::Form18Picture1);
        auto *Text1 = answer(Frame1, 10, "Label1", {8520, 4920}, "Text1", {9480, 4680, 1815, 615});

        auto *Command1 = nextButton("Command1", {8640, 6360}, Screen::Form19);
        focusOrder({Text1, Picture1, Command1});
    }
};

std::unique_ptr<Form> makeForm18() {
    return std::make_unique<Form18>();
}

} // namespace zurk
