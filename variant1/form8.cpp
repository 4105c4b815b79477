// Task 10: a loop over the table of a student's marks.
#include "shell/taskpage.h"

#include "assets/form8_picture1.h"

namespace vb {

class Form8 : public TaskPage {
  public:
    Form8() : TaskPage("Form8", "Form8", WindowStyle::Borderless, {765, 765, 12450, 8460}) {
        auto *Frame1 = taskFrame("Frame1", {120, 360, 12135, 6855}, "В10.");
        label(Frame1, "Label5", {720, 480, 11055, 495},
              "В таблице Dat хранятся оценки учащегося по программированию по десятибалльной шкале за 8 "
              "семестров с начала обучения (Dat[1] — оценка за первый семестр, Dat[2] — за второй и т. д.).",
              fonts::statement());
        label(Frame1, "Label2", {720, 1200, 11055, 495},
              "Определите, что будет напечатано в результате работы следующего алгоритма, записанного на "
              "трёх алгоритмических языках. В ответе укажите одно целое число.",
              fonts::statement());
        auto *Picture1 = picture(Frame1, "Picture1", {1920, 1800, 7335, 3975}, art::Form8Picture1);
        auto *Text1 = answer(Frame1, 10, "Label1", {4320, 6240}, "Text1", {5280, 6000, 1815, 615});

        auto *Command1 =
            pageButton("Command1", {9000, 7320, 2175, 615}, "ДАЛЕЕ", "Form9", ShowOrder::NextFirst);
        focusOrder({Command1, Picture1, Text1});
    }
};

Form *makeForm8() {
    return new Form8;
}

} // namespace vb
