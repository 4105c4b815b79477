// Variant 1, tasks 4 and 5: a walk through the directory tree, and the
// formula that matches a chart.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

class Form4 : public TaskPage {
  public:
    Form4() : TaskPage(Screen::Form4, WindowStyle::Borderless, {885, 525, 12885, 9540}) {
        auto *Frame2 = taskFrame("Frame2", {120, 120, 12255, 3855}, "А4.");
        auto *Frame1 = taskFrame("Frame1", {120, 4080, 12255, 4215}, "А5.");

        // Task 4: where the walk began. The drive letter is the Cyrillic С.
        statement(Frame2, "Label1", {240, 360, 11775, 615},
                  "Пользователь работал с каталогом Автомобили. Сначала он поднялся на один уровень вверх, "
                  "затем спустился на один уровень вниз, потом ещё раз спустился на один уровень вниз.");
        statement(Frame2, "Label2", {240, 1080, 11775, 375},
                  "В результате он оказался в каталоге С:\\Транспорт\\Сухопутный\\Почтовый\\Железнодорожный");
        statement(Frame2, "Label3", {240, 1560, 11775, 375},
                  "Укажите полный путь каталога, с которым пользователь начинал работу.");
        auto Task4 = optionColumn(
            4, Frame2, Frame2,
            {{{"Option5",
               {480, 2160, 255, 255},
               "Label6",
               {840, 2160, 5175, 255},
               "С:\\Транспорт\\Сухопутный\\Автомобили"},
              {"Option6",
               {480, 2520, 255, 255},
               "Label7",
               {840, 2520, 5415, 375},
               "С:\\Транспорт\\Сухопутный\\Почтовый\\Автомобили"},
              {"Option7", {480, 2880, 255, 255}, "Label8", {840, 2880, 6015, 255}, "С:\\Автомобили"},
              {"Option8",
               {480, 3240, 255, 375},
               "Label9",
               {840, 3240, 4575, 255},
               "С:\\Автомобили\\Транспорт"}}});

        // Task 5: the formula for D2. The first three option formulas are
        // written with the Cyrillic А, В and С; the D of the fourth is Latin.
        statement(Frame1, "Label4", {240, 360, 3975, 615}, "Дан фрагмент электронной таблицы:");
        auto *Picture1 = picture(Frame1, "Picture1", {4320, 360, 6015, 1095}, art::Form4Picture1);
        statement(Frame1, "Label5", {240, 1560, 8295, 975},
                  "Какая из перечисленных ниже формул может быть записана в ячейке D2, чтобы построенная "
                  "после выполнения вычислений круговая диаграмма по значениям диапазона ячеек A2:D2 "
                  "соответствовала рисунку?");
        auto *Picture2 = picture(Frame1, "Picture2", {8760, 1560, 2055, 2295}, art::Form4Picture2);
        auto Task5 = optionRow(5, Frame1,
                               {{{"Option1", {600, 2640, 255, 255}, "=А1+2"},
                                 {"Option2", {2520, 2640, 255, 255}, "=В1+2"},
                                 {"Option3", {4560, 2640, 255, 255}, "=С1*3"},
                                 {"Option4", {6960, 2520, 255, 375}, "=D1+2"}}},
                               Frame1, "Label10", {960, 2640, 9855, 375});

        auto *Command1 = nextButton("Command1", {9840, 8520}, Screen::Form5);
        // Task 5's buttons take the focus right to left.
        focusOrder({Picture1, Task5[3], Task5[2], Task5[1], Task5[0], Command1, Task4[0], Task4[1], Task4[2],
                    Task4[3], Picture2});
    }
};

std::unique_ptr<Form> makeForm4() {
    return std::make_unique<Form4>();
}

} // namespace zurk
