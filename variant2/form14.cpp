// Variant 2, tasks 4 and 5: a walk in the directory tree and the chart of a
// spreadsheet's values. Task 4's buttons stand on the window in a column
// over its frame's left margin.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Builds one test page entirely in its constructor. Each frame is made before the statements,
// pictures and options that take it as their parent, and the pointers that come back are held in
// locals until focusOrder lists them at the end. The class adds no fields or methods of its own to
// TaskPage, and makeForm14 lets other code create the page without seeing the class.
class Form14 : public TaskPage {
  public:
    Form14() : TaskPage(Screen::Form14, WindowStyle::Sizable, {630, 645, 12930, 10575}) {
        auto *Frame2 = taskFrame("Frame2", {120, 240, 12615, 3375}, "А4.");
        statement(Frame2, "Label1", {360, 480, 11775, 495},
                  "Пользователь работал с каталогом D:\\Фотографии\\Дом\\Кошка.");
        statement(Frame2, "Label12", {360, 840, 11775, 495},
                  "Сначала он поднялся на два уровня вверх, затем спустился в каталог Экзамен и после этого "
                  "ещё раз спустился в каталог Сочинение.");
        statement(Frame2, "Label4", {360, 1440, 11895, 255},
                  "Укажите полный путь каталога, в котором оказался пользователь.");
        // The buttons are children of the window and their labels are children of Frame2, so the
        // two columns use different origins. Frame2 starts at (120, 240): Option5 at top 2040 is
        // level with Label6, because 2040 - 240 = 1800. If the frame moves, the button positions
        // must be shifted by hand. Two levels up from the start is D:\Фотографии, so the walk ends
        // at Option7's path.
        auto Task4 = optionColumn(
            4, this, Frame2,
            {{{"Option5", {600, 2040, 255, 255}, "Label6", {840, 1800, 5175, 255}, "D:\\Сочинение\\Экзамен"},
              {"Option6", {600, 2400, 255, 255}, "Label7", {840, 2160, 5415, 375}, "D:\\Экзамен\\Сочинение"},
              {"Option7",
               {600, 2760, 255, 255},
               "Label8",
               {840, 2520, 6015, 255},
               "D:\\Фотографии\\Экзамен\\Сочинение"},
              {"Option8",
               {600, 3120, 255, 255},
               "Label9",
               {840, 2880, 4575, 255},
               "D:\\Фотографии\\Сочинение\\Экзамен"}}});

        auto *Frame1 = taskFrame("Frame1", {120, 3720, 12615, 4455}, "А5.");
        statement(Frame1, "Label2", {360, 720, 4215, 375}, "Дан фрагмент электронной таблицы:");
        auto *Picture1 = picture(Frame1, "Picture1", {4560, 360, 5295, 975}, art::Form14Picture1);
        statement(Frame1, "Label3", {360, 1680, 11895, 615},
                  "После выполнения вычислений по значениям ячеек диапазона A2:D2 была построена диаграмма. "
                  "Укажите получившуюся диаграмму.");
        auto *Picture2 = picture(Frame1, "Picture2", {2040, 2400, 7215, 1260}, art::Form14Picture2);
        // The four captions share one wide label, Label10, which begins at 1200, left of the first
        // button at 1440, to leave room for "1)" before it.
        auto Task5 = optionRow(5, Frame1,
                               {{{"Option1", {1440, 3720, 255, 255}, "1)"},
                                 {"Option2", {3360, 3720, 255, 255}, "2)"},
                                 {"Option3", {5400, 3720, 255, 255}, "3)"},
                                 {"Option4", {7800, 3720, 255, 375}, "4)"}}},
                               Frame1, "Label10", {1200, 3720, 9855, 375}, TextSide::Left);

        auto *Command1 = nextButton("Command1", {9600, 8520}, Screen::Form15);
        // The list mixes both tasks and does not follow the layout. It has to come last, since it
        // uses the pointers made above.
        focusOrder({Command1, Task5[1], Task5[2], Task5[3], Picture1, Picture2, Task5[0], Task4[0], Task4[1],
                    Task4[2], Task4[3]});
    }
};

std::unique_ptr<Form> makeForm14() {
    return std::make_unique<Form14>();
}

} // namespace zurk
