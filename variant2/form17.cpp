// Variant 2, tasks 8 and 9: a few assignments, and a loop with a condition.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Places two independent tasks in two frames, one above the other, each with its own typed answer.
// The first task's algorithm is ordinary label text, while the second task's program is a picture,
// so its wording cannot be edited here. The numbers 8 and 9 passed to answer tell the tasks apart;
// control names such as Text1 recur on other pages.
class Form17 : public TaskPage {
  public:
    Form17() : TaskPage(Screen::Form17, WindowStyle::Sizable, {1200, 825, 13050, 8700}) {
        auto *Frame1 = taskFrame("Frame1", {240, 240, 12015, 2895}, "В8.");
        statement(
            Frame1, "Label6", {240, 480, 11535, 1095},
            "В алгоритме, записанном ниже, используются переменные a и b. Символ «:=» обозначает оператор "
            "присваивания, знаки «+», «-», «*» и «/» — соответственно операции сложения, вычитания, "
            "умножения и деления. Правила выполнения операций и порядок действий соответствуют правилам "
            "арифметики. Определите значение переменной a после выполнения алгоритма:");
        // Worked through: b = 7 * 3 - 15 = 6, then a = 7 + 6 / 2 = 10. If the constants change, b
        // must stay even for the answer to remain the whole number that Label5 asks for.
        boldStatement(Frame1, "Label4", {1320, 1560, 3255, 855}, "a := 7\nb := a*3 - 15\na := a  + b/2");
        statement(Frame1, "Label5", {360, 2400, 7815, 375},
                  "В ответе укажите одно целое число — значение переменной a.");
        auto *Text1 = answer(Frame1, 8, "Label1", {8280, 2160}, "Text1", {9240, 2040, 1815, 615});

        auto *Frame2 = taskFrame("Frame2", {240, 3360, 12015, 3975}, "В9.");
        statement(Frame2, "Label3", {480, 480, 10935, 735},
                  "Определите, что будет напечатано в результате работы следующей программы. Текст программы "
                  "приведён на трёх языках программирования. В ответе укажите одно целое число.");
        auto *Picture2 = picture(Frame2, "Picture2", {360, 1080, 7695, 2655}, art::Form17Picture2);
        auto *Text2 = answer(Frame2, 9, "Label2", {8160, 1920}, "Text2", {9480, 1800, 1815, 615});

        auto *Command1 = nextButton("Command1", {8880, 7680}, Screen::Form18, /*points*/ 12);
        // The second task's picture and box come before the button, and the first task's box comes
        // last.
        focusOrder({Picture2, Text2, Command1, Text1});
    }
};

std::unique_ptr<Form> makeForm17() {
    return std::make_unique<Form17>();
}

} // namespace zurk
