// Variant 1, task 10: a loop over the table of a student's marks.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// A single frame holds the task, ending at 360 + 6855 = 7215, just above the button at 7320.
class Form8 : public TaskPage {
  public:
    Form8() : TaskPage(Screen::Form8, WindowStyle::Borderless, {765, 765, 12450, 8460}) {
        auto *Frame1 = taskFrame("Frame1", {120, 360, 12135, 6855}, "В10.");
        // Indexes start at 1, so the eight marks are Dat[1] to Dat[8], and the algorithm in
        // Picture1 has to agree with this.
        statement(
            Frame1, "Label5", {720, 480, 11055, 495},
            "В таблице Dat хранятся оценки учащегося по программированию по десятибалльной шкале за 8 "
            "семестров с начала обучения (Dat[1] — оценка за первый семестр, Dat[2] — за второй и т. д.).");
        statement(Frame1, "Label2", {720, 1200, 11055, 495},
                  "Определите, что будет напечатано в результате работы следующего алгоритма, записанного на "
                  "трёх алгоритмических языках. В ответе укажите одно целое число.");
        // The algorithm is shown by this picture and not by the text, so changing the question
        // takes more than editing strings.
        auto *Picture1 = picture(Frame1, "Picture1", {1920, 1800, 7335, 3975}, art::Form8Picture1);
        auto *Text1 = answer(Frame1, 10, "Label1", {4320, 6240}, "Text1", {5280, 6000, 1815, 615});

        auto *Command1 = nextButton("Command1", {9000, 7320}, Screen::Form9);
        focusOrder({Command1, Picture1, Text1});
    }
};

std::unique_ptr<Form> makeForm8() {
    return std::make_unique<Form8>();
}

} // namespace zurk
