// Variant 2, tasks 13 to 15: binary notation, the calculator with two numbered
// commands, and a transfer time.
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Stacks three typed-answer tasks in three frames on one page, using text alone and no pictures.
// The frames sit close together, with gaps of about 105, so making one taller means moving those
// below it and the button too. The answer boxes carry the task numbers 13, 14 and 15, and the
// constructor ends by passing them with the button to focusOrder.
class Form20 : public TaskPage {
  public:
    Form20() : TaskPage(Screen::Form20, WindowStyle::Sizable, {1395, 1020, 12240, 9690}) {
        auto *Frame1 = taskFrame("Frame1", {240, 120, 11775, 1095}, "В13.");
        // 1000110 in binary is 64 + 4 + 2 = 70.
        statement(Frame1, "Label2", {600, 360, 7575, 495},
                  "Переведите число 1000110 из двоичной системы счисления в десятичную. В ответе укажите "
                  "одно число, основание системы писать не нужно.");
        auto *Text1 = answer(Frame1, 13, "Label1", {8520, 360}, "Text1", {9600, 240, 1815, 615});

        auto *Frame2 = taskFrame("Frame2", {240, 1320, 11775, 4815}, "В14.");
        statement(Frame2, "Label6", {600, 360, 9735, 495},
                  "У исполнителя Калькулятор две команды, которым присвоены номера:");
        boldStatement(Frame2, "Label7", {1080, 840, 3975, 495},
                      "       1. вычти 1\n        2. умножь на два");
        statement(Frame2, "Label8", {360, 1440, 11055, 495},
                  "Выполняя первую из них, Калькулятор вычитает из числа на экране 1, а выполняя вторую, "
                  "умножает его на 2.");
        // 21212 fits the limit: 3, 6, 5, 10, 9, 18. The target and the limit of five depend on
        // each other, so change them together.
        boldStatement(Frame2, "Label10", {360, 1920, 9255, 735},
                      "Запишите порядок команд в алгоритме получения из числа 3 числа 18, содержащем не "
                      "более 5 команд, указывая лишь номера команд без пробелов и запятых.");
        // The sample run goes 5, 4, 8, 7, 14, 13, and its digits follow the numbering in Label7.
        // The eight lines fill the height of this box, which is why the answer stands to its
        // right, not under it.
        statement(Frame2, "Label9", {840, 2520, 7215, 2175},
                  "(Например, 12121 – это алгоритм:\n"
                  "вычти 1\n"
                  "умножь на 2\n"
                  "вычти 1\n"
                  "умножь на 2\n"
                  "вычти 1,\n"
                  "который преобразует число 5 в 13.)\n"
                  "Если таких алгоритмов более одного, то запишите любой из них.");
        auto *Text2 = answer(Frame2, 14, "Label3", {8640, 3840}, "Text2", {9720, 3720, 1815, 615});

        auto *Frame3 = taskFrame("Frame3", {240, 6240, 11775, 2295}, "В15.");
        // Three lines at most: the answer label and box stand over the lower part of
        // this label's box.
        statement(Frame3, "Label4", {360, 480, 11175, 1095},
                  "Скорость передачи данных через ADSL-соединение равна 1024000 бит/с. Через это соединение "
                  "передают файл размером 2000 Кбайт. Определите время передачи файла в секундах. В ответе "
                  "укажите одно число. Единицы измерения писать не нужно.");
        auto *Text3 = answer(Frame3, 15, "Label5", {8400, 1320}, "Text3", {9720, 1200, 1815, 615});

        auto *Command1 = nextButton("Command1", {8640, 8760}, Screen::Form21);
        focusOrder({Text3, Text2, Text1, Command1});
    }
};

std::unique_ptr<Form> makeForm20() {
    return std::make_unique<Form20>();
}

} // namespace zurk
