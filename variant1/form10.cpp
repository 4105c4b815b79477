// Variant 1, tasks 13 to 15: binary notation, the calculator with two
// numbered commands, and the transfer rate.
#include "shell/taskpage.h"

namespace vb {

// The constructor builds the whole page: each frame first, then its labels and answer box in
// coordinates relative to that frame. Rectangles read left, top, width, height, so Frame1 ends at
// 120 + 1815 = 1935 and Frame2 begins just below at 2040.
class Form10 : public TaskPage {
  public:
    Form10() : TaskPage("Form10", "Form10", WindowStyle::Borderless, {1230, 525, 12780, 10710}) {
        // Task 13.
        auto *Frame1 = taskFrame("Frame1", {120, 120, 12375, 1815}, "В13.");
        label(Frame1, "Label2", {240, 360, 11895, 555},
              "Переведите число 111 из десятичной системы счисления в двоичную систему счисления. Сколько "
              "единиц содержит полученное число? В ответе укажите одно число — количество единиц.",
              fonts::statement());
        // The 13 is the task number, the same as in the frame's caption. 111 = 64 + 32 + 8 + 4 + 2
        // + 1, or 1101111 in binary, which has six ones.
        auto *Text1 = answer(Frame1, 13, "Label1", {4200, 1080}, "Text1", {5280, 960, 1815, 615});

        // Task 14.
        auto *Frame2 = taskFrame("Frame2", {120, 2040, 12375, 5415}, "В14.");
        label(Frame2, "Label6", {240, 360, 11895, 375},
              "У исполнителя Калькулятор две команды, которым присвоены номера:", fonts::statement());
        label(Frame2, "Label7", {1200, 720, 4215, 735}, "       1. умножь на 3\n        2. вычти 2\n",
              fonts::statementBold());
        label(
            Frame2, "Label8", {240, 1440, 11895, 375},
            "Выполняя первую из них, Калькулятор умножает число на экране на 3, а выполняя вторую, вычитает "
            "из числа на экране 2.",
            fonts::statement());
        // Working back from 23, which is not a multiple of 3, gives 25, then 27, 9 and 3. So 1122
        // is the one answer within four commands: 3, 9, 27, 25, 23.
        label(Frame2, "Label10", {240, 1860, 11895, 555},
              "Запишите порядок команд в алгоритме получения из числа 3 числа 23, содержащем не более 4 "
              "команд, указывая лишь номера команд без пробелов и запятых.",
              fonts::statementBold());
        // The sample 11221 runs 1, 3, 9, 7, 5, 15, so a change to the commands in Label7 has to be
        // carried through here.
        label(Frame2, "Label9", {240, 2520, 11895, 1935},
              "(Например, 11221 — это алгоритм:\n"
              "умножь на 3\n"
              "умножь на 3\n"
              "вычти 2\n"
              "вычти 2\n"
              "умножь на 3,\n"
              "который преобразует число 1 в 15.)\n"
              "Если таких алгоритмов более одного, то запишите любой из них.",
              fonts::statement());
        auto *Text2 = answer(Frame2, 14, "Label3", {3960, 4680}, "Text2", {5040, 4560, 2415, 615});

        // Task 15.
        auto *Frame3 = taskFrame("Frame3", {120, 7560, 12375, 2055}, "В15.");
        // At 2048 bits a second, 16 Kbytes take 131072 / 2048 = 64 seconds. In that time 512 bits
        // a second carry 32768 bits, or 4096 bytes.
        label(Frame3, "Label4", {240, 360, 11895, 795},
              "Файл размером 16 Кбайт передаётся через некоторое соединение со скоростью 2048 бит в секунду. "
              "Определите размер файла (в байтах), который можно передать за то же время через другое "
              "соединение со скоростью 512 бит в секунду. В ответе укажите одно число — размер файла в "
              "байтах. Единицы измерения писать не нужно.",
              fonts::statement());
        auto *Text3 = answer(Frame3, 15, "Label5", {3960, 1320}, "Text3", {5280, 1200, 1815, 615});

        auto *Command1 =
            pageButton("Command1", {9480, 9840, 2175, 615}, "ДАЛЕЕ", "Form11", ShowOrder::NextFirst);
        focusOrder({Command1, Text1, Text2, Text3});
    }
};

// Hands back a plain owning pointer: nothing here keeps or deletes the page.
Form *makeForm10() {
    return new Form10;
}

} // namespace vb
