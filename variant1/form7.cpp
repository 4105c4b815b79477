// Variant 1, tasks 8 and 9: a few assignments, and a counted loop.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Two independent tasks, each in its own frame with its own answer box. Frame1 ends at 240 + 3855
// = 4095, above Frame2 at 4320.
class Form7 : public TaskPage {
  public:
    Form7() : TaskPage(Screen::Form7, WindowStyle::Borderless, {1230, 870, 13125, 10110}) {
        auto *Frame1 = taskFrame("Frame1", {240, 240, 12615, 3855}, "В8.");
        statement(Frame1, "Label3", {600, 360, 11535, 1215},
                  "В алгоритме используются переменные a и b.\n"
                  "Символ «:=» обозначает оператор присваивания, знаки «+», «-», «*» и «/» — соответственно "
                  "операции сложения, вычитания, умножения и деления. Правила выполнения операций и порядок "
                  "действий соответствуют правилам арифметики.\n"
                  "Определите значение переменной a после выполнения алгоритма:");
        // b becomes 100 - 5 * 4 = 80, then a becomes 80 / 16 * 5 = 25. Division and multiplication
        // go left to right; taking 16 * 5 first would give 1 instead.
        boldStatement(Frame1, "Label4", {1680, 1440, 3255, 1215},
                      "a := 5\nb := 4\nb := 100 - a*b\na := b/16*a\n");
        statement(Frame1, "Label5", {480, 2640, 11775, 495},
                  "В ответе укажите одно целое число — значение переменной a.");
        auto *Text1 = answer(Frame1, 8, "Label1", {4200, 3240}, "Text1", {5160, 3000, 1815, 615});

        auto *Frame2 = taskFrame("Frame2", {240, 4320, 12615, 4695}, "В9.");
        statement(Frame2, "Label6", {600, 360, 11415, 495},
                  "Определите, что будет напечатано в результате работы следующей программы. Текст программы "
                  "приведён на трёх языках программирования. В ответе укажите одно целое число.");
        auto *Picture2 = picture(Frame2, "Picture2", {2160, 960, 7455, 2535}, art::Form7Picture2);
        auto *Text2 = answer(Frame2, 9, "Label2", {4320, 3960}, "Text2", {5400, 3840, 1815, 615});

        // The size of 12 is given here, while Form6 and Form8 call nextButton without it.
        auto *Command1 = nextButton("Command1", {9960, 9120}, Screen::Form8, /*points*/ 12);
        // Both answer boxes come before Picture2, so the list does not follow the order on the
        // page.
        focusOrder({Command1, Text1, Text2, Picture2});
    }
};

// The caller owns the page.
std::unique_ptr<Form> makeForm7() {
    return std::make_unique<Form7>();
}

} // namespace zurk
