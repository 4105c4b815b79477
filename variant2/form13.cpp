// Variant 2, tasks 1 to 3: the volume of a text, a logical expression and
// the scheme that matches a table of costs. Task 2's buttons stand on the
// window over the lower row of its frame.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Builds the page in the constructor, keeping buttons and pictures only as locals for the focus
// list. The window is Sizable, where Form3 is Borderless.
class Form13 : public TaskPage {
  public:
    Form13() : TaskPage(Screen::Form13, WindowStyle::Sizable, {1200, 1590, 13065, 11010}) {
        // High enough for the descender of «р».
        label(this, "Label1", {4920, 120, 2655, 540}, "Вариант 2", Font("MS Sans Serif", 24, Bold));
        label(this, "Label5", {5280, 840, 1695, 495}, "ЧАСТЬ 1.", Font("MS Sans Serif", 13.5, Bold));
        label(this, "Label4", {120, 1440, 12615, 375}, Part1Instruction, Font("MS Sans Serif", 12),
              Qt::AlignHCenter);

        auto *Frame1 = taskFrame("Frame1", {240, 1920, 12615, 1575}, "А1.");
        statement(Frame1, "Label2", {360, 360, 11775, 375},
                  "В одной из кодировок Unicode каждый символ занимает 4 байта.");
        // 24 characters of 4 bytes are 96 bytes, or 768 bits, the third option. The first option
        // has the number 96 with the wrong unit.
        statement(Frame1, "Label7", {360, 720, 6615, 375},
                  "Определите информационный объём сообщения из 24 символов.");
        auto Task1 = optionRow(1, Frame1,
                               {{{"Option1", {720, 1080, 255, 255}, "96 бит"},
                                 {"Option2", {2880, 1080, 255, 255}, "192 бита"},
                                 {"Option3", {5880, 1080, 255, 255}, "768 бит"},
                                 {"Option4", {8280, 1080, 255, 375}, "1536 бит"}}},
                               Frame1, "Label3", {960, 1080, 9615, 375});

        // Three of task 2's buttons have a top of 4200 in the window, which is 3480 + 720, the top
        // of Label11 inside this frame. The row must be shifted by hand when the frame moves, and
        // made after it, since Qt stacks later siblings on top.
        auto *Frame2 = taskFrame("Frame2", {240, 3480, 12615, 1095}, "А2.");
        statement(Frame2, "Label8", {360, 360, 11655, 375},
                  "Для какого из указанных значений X истинно высказывание");
        // Finishes the sentence of Label8: both have a top of 360, and this label starts at 6600,
        // inside the rectangle of Label8. Longer text there would run into it. Of the values
        // offered, only 5 is above 4 and below 6.
        boldStatement(Frame2, "Label6", {6600, 360, 2655, 375}, "(X > 4) И (X < 7) И (X < 6)?");
        // The leftmost button records "1", although the names count down.
        auto Task2 = optionRow(2, this,
                               {{{"Option16", {960, 4200, 255, 255}, "5"},
                                 {"Option15", {3120, 4200, 255, 255}, "6"},
                                 {"Option14", {6120, 4200, 255, 255}, "3"},
                                 {"Option13", {8520, 4080, 255, 375}, "4"}}},
                               Frame2, "Label11", {840, 720, 9975, 255});

        auto *Frame3 = taskFrame("Frame3", {240, 4680, 12615, 3975}, "А3.");
        statement(Frame3, "Label12", {360, 360, 8895, 495},
                  "В таблице приведена стоимость перевозок между железнодорожными станциями A, B, C, D и E.");
        auto *Picture1 = picture(Frame3, "Picture1", {2280, 720, 6855, 2655}, art::Form13Picture1);
        statement(Frame3, "Label13", {360, 3480, 4455, 375}, "Какая схема соответствует таблице?");
        // The label begins at 5040, before the first button at 5400, because TextSide::Left puts
        // each caption to the left of its button.
        auto Task3 = optionRow(3, Frame3,
                               {{{"Option9", {5400, 3480, 255, 255}, "1)"},
                                 {"Option10", {7560, 3480, 255, 255}, "2)"},
                                 {"Option11", {9480, 3480, 255, 255}, "3)"},
                                 {"Option12", {11400, 3480, 255, 375}, "4)"}}},
                               Frame3, "Label14", {5040, 3480, 7095, 375}, TextSide::Left);

        auto *Command1 = nextButton("Command1", {9480, 9120}, Screen::Form14);
        // Each option row is listed from right to left, task 3 ahead of tasks 1 and 2, with the
        // button between them.
        focusOrder({Picture1, Task3[3], Task3[2], Task3[1], Task3[0], Command1, Task1[3], Task1[2], Task1[1],
                    Task1[0], Task2[3], Task2[2], Task2[1], Task2[0]});
    }
};

// The caller owns the page.
std::unique_ptr<Form> makeForm13() {
    return std::make_unique<Form13>();
}

} // namespace zurk
