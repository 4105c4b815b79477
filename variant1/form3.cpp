// Variant 1, tasks 1 to 3: the volume of a text, a logical statement about
// names, and the shortest road.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Builds the page in its constructor and keeps no members: the pointers to frames, buttons and
// pictures are locals, used for placing children and for the focus list at the end. Rectangles are
// left, top, width, height, relative to the parent passed first.
class Form3 : public TaskPage {
  public:
    Form3() : TaskPage(Screen::Form3, WindowStyle::Borderless, {945, 1320, 13365, 10380}) {
        // High enough for the descender of «р».
        label(this, "Label1", {4920, 120, 2655, 540}, "Вариант 1", Font("MS Sans Serif", 24, Bold));
        label(this, "Label5", {5280, 840, 1695, 495}, "ЧАСТЬ 1.", Font("MS Sans Serif", 13.5, Bold));
        label(this, "Label4", {360, 1440, 12615, 375}, Part1Instruction, Font("MS Sans Serif", 12));

        auto *Frame1 = taskFrame("Frame1", {240, 1920, 12615, 1935}, "А1.");
        // Ends at 3960 + 1695 = 5655 in the window. Task 2's buttons are children of the window,
        // so they do not follow this frame: the top of 5160 that three of them have is 3960 +
        // 1200, the top of their caption label inside the frame. Moving the frame means moving the
        // buttons as well.
        auto *Frame2 = taskFrame("Frame2", {240, 3960, 12615, 1695}, "А2.");
        auto *Frame3 = taskFrame("Frame3", {240, 5760, 12615, 3015}, "А3.");

        // Task 1: the information volume of a typed report.
        statement(Frame1, "Label2", {240, 360, 12135, 375},
                  "Реферат, набранный на компьютере, содержит 16 страниц, на каждой странице 50 строк, в "
                  "каждой строке 64 символа.");
        statement(Frame1, "Label6", {240, 720, 12135, 375},
                  "Для кодирования символов используется кодировка Unicode, при которой каждый символ "
                  "кодируется 16 битами.");
        // 16 * 50 * 64 = 51200 characters of 2 bytes make 102400 bytes, which is 100 Kbytes, the
        // second option.
        statement(Frame1, "Label7", {240, 1080, 12135, 375}, "Определите информационный объём реферата.");
        // Returns the buttons in option order, which the focus list below indexes from 0 to 3.
        // Each button has its own rectangle, while the row gets one label, Label3.
        auto Task1 = optionRow(1, Frame1,
                               {{{"Option1", {720, 1440, 255, 255}, "320 байт"},
                                 {"Option2", {2880, 1440, 255, 255}, "100 Кбайт"},
                                 {"Option3", {5880, 1440, 255, 255}, "128 Кбайт"},
                                 {"Option4", {8280, 1440, 255, 375}, "1Мбайт"}}},
                               Frame1, "Label3", {960, 1440, 9615, 375});

        // Task 2: for which name the statement is true.
        statement(Frame2, "Label8", {240, 360, 12135, 375},
                  "Для какого из приведённых имён истинно высказывание:");
        // The name has to begin with a consonant and end with a vowel. Инна and Иван fail on the
        // first letter and Потап on the last, which leaves Нелли, the second option.
        label(Frame2, "Label10", {240, 720, 12135, 375},
              "НЕ (Первая буква Гласная) И НЕ (Последняя буква согласная)?", Font("MS Sans Serif", 12),
              Qt::AlignHCenter);

        // Task 3: the shortest road, read from the table.
        statement(Frame3, "Label12", {240, 360, 9015, 735},
                  "Между населёнными пунктами A, B, C, D, E, F построены дороги, протяжённость которых "
                  "приведена в таблице. Число на пересечении строки и столбца означает длину дороги между "
                  "этими пунктами; пустая клетка означает, что такой дороги нет.");
        statement(Frame3, "Label13", {240, 1200, 9015, 615},
                  "Определите длину кратчайшего пути между пунктами A и F. Передвигаться можно только по "
                  "указанным в таблице дорогам, не возвращаясь в пункт, через который путь уже прошёл.");
        auto *Picture1 = picture(Frame3, "Picture1", {9480, 360, 2895, 2175}, art::Form3Picture1);
        auto Task3 = optionRow(3, Frame3,
                               {{{"Option9", {720, 2160, 255, 255}, "5"},
                                 {"Option10", {2640, 2160, 255, 255}, "6"},
                                 {"Option11", {4680, 2160, 255, 255}, "7"},
                                 {"Option12", {6600, 2160, 255, 375}, "4"}}},
                               Frame3, "Label14", {960, 2160, 7095, 375});

        // Task 2's buttons stand on the window, over the foot of its frame.
        auto Task2 = optionRow(2, this,
                               {{{"Option5", {960, 5040, 255, 375}, "Инна"},
                                 {"Option6", {3240, 5160, 255, 255}, "Нелли"},
                                 {"Option7", {6120, 5160, 255, 255}, "Иван"},
                                 {"Option8", {8760, 5160, 255, 255}, "Потап"}}},
                               Frame2, "Label11", {840, 1200, 9975, 255});

        auto *Command1 = nextButton("Command1", {10320, 9360}, Screen::Form4);
        // Follows the task numbers, not the order of creation: Task2 is made last but stands
        // between Task1 and Task3.
        focusOrder({Command1, Task1[0], Task1[1], Task1[2], Task1[3], Task2[0], Task2[1], Task2[2], Task2[3],
                    Task3[0], Task3[1], Task3[2], Task3[3], Picture1});
    }
};

// The caller owns the page and destroys it through a Form pointer, which relies on Form having a
// virtual destructor.
std::unique_ptr<Form> makeForm3() {
    return std::make_unique<Form3>();
}

} // namespace zurk
