// Variant 2, task 6: a loop of shifts for the drawing executor and the one
// shift that brings it back.
#include "shell/taskpage.h"

namespace vb {

// Lays out one task as a chain of text labels inside a single frame, followed by a row of four
// options and a button to the next page. Everything happens in the constructor, and each label's
// top is fixed by hand, so a text that grows by a line means moving the labels below it. Only the
// button and the options are kept in variables, because focusOrder needs them.
class Form15 : public TaskPage {
  public:
    Form15() : TaskPage("Form15", "Form15", WindowStyle::Sizable, {1005, 1215, 12705, 8070}) {
        auto *Frame1 = taskFrame("Frame1", {120, 240, 12135, 6615}, "А6.");
        label(Frame1, "Label3", {240, 480, 11175, 735},
              "Исполнитель Чертёжник перемещается на координатной плоскости, оставляя след в виде линии. "
              "Чертёжник может выполнять команду Сместиться на (a, b) (где a, b – целые числа), "
              "перемещающую Чертёжника из точки с координатами (x, y) в точку с координатами (x + a, y + b).",
              fonts::statement());
        label(Frame1, "Label4", {240, 1320, 11775, 495},
              "Если числа a, b положительные, значение соответствующей координаты увеличивается; если "
              "отрицательные – уменьшается.",
              fonts::statement());
        // The last word, "Запись", starts a sentence that continues in the next two labels: Label6
        // holds the bold pattern it refers to and Label7 begins with "означает". The three must
        // stay in this order, one under another.
        label(Frame1, "Label5", {240, 1920, 11535, 735},
              "Например, если Чертёжник находится в точке (3, 1), то команда Сместиться на (1, -2) "
              "переместит его в точку (4, -1).\nЗапись",
              fonts::statement());
        label(Frame1, "Label6", {720, 2640, 7455, 735}, "Повтори k раз\nКоманда 1 Команда 2 Команда 3\nКонец",
              fonts::statementBold());
        label(Frame1, "Label7", {240, 3480, 11775, 375},
              "означает, что последовательность команд Команда 1 Команда 2 Команда 3 повторится k раз.",
              fonts::statement());
        label(Frame1, "Label9", {240, 3960, 11775, 375},
              "Чертёжнику был дан для исполнения следующий алгоритм:", fonts::statement());
        label(Frame1, "Label10", {720, 4320, 7455, 735},
              "Повтори 3 раза\nСместиться на (-1, 2) Сместиться на (1, -3) Сместиться на (-3, 3)\nконец",
              fonts::statementBold());
        label(
            Frame1, "Label1", {240, 5280, 11415, 495},
            "Какую команду надо выполнить Чертёжнику, чтобы вернуться в исходную точку, из которой он начал "
            "движение?",
            fonts::statement());
        // One pass of the loop shifts by (-1 + 1 - 3, 2 - 3 + 3) = (-3, 2), and three passes by
        // (-9, 6), so the way back is (9, -6), Option7. Option5 is the shift itself and Option6
        // undoes one pass only. Changing the algorithm in Label10 means recomputing all of these.
        auto Task6 = optionRow(6, Frame1,
                               {{{"Option5", {480, 5880, 375, 375}, "Сместиться на (-9, 6)"},
                                 {"Option6", {3120, 5880, 255, 375}, "Сместиться на (3, -2)"},
                                 {"Option7", {5880, 5880, 255, 495}, "Сместиться на (9, -6)"},
                                 {"Option8", {8640, 5880, 255, 495}, "Сместиться на (-6, 9)"}}},
                               Frame1, "Label2", {840, 6000, 10935, 495});

        auto *Command2 =
            pageButton("Command2", {9240, 7080, 2175, 615}, "ДАЛЕЕ", "Form16", ShowOrder::NextFirst);

        // The button comes first, then the options from the last index to the first.
        focusOrder({Command2, Task6[3], Task6[2], Task6[1], Task6[0]});
    }
};

// Hands out a bare pointer from new and keeps no copy, so the object's lifetime is up to whoever
// receives it.
Form *makeForm15() {
    return new Form15;
}

} // namespace vb
