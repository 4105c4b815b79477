// Variant 1, task 6: the drawing executor's way back to its start.
#include "shell/taskpage.h"

namespace vb {

// One frame holds the whole question, and the button below it leads to Form6. Separate labels let
// the loop notation be bold and indented to 720, against 240 for the running text.
class Form5 : public TaskPage {
  public:
    Form5() : TaskPage("Form5", "Form5", WindowStyle::Borderless, {1050, 690, 12975, 8205}) {
        auto *Frame1 = taskFrame("Frame1", {240, 240, 12375, 6735}, "А6.");
        label(Frame1, "Label1", {240, 420, 11775, 735},
              "Исполнитель Чертёжник перемещается на координатной плоскости, оставляя след в виде линии. "
              "Чертёжник может выполнять команду Сместиться на (a, b), где a, b — целые числа. Эта команда "
              "перемещает Чертёжника из точки с координатами (x, y) в точку с координатами (x + a, y + b).",
              fonts::statement());
        label(Frame1, "Label3", {240, 1260, 11775, 375},
              "Если число положительное, значение соответствующей координаты увеличивается, если "
              "отрицательное — уменьшается.",
              fonts::statement());
        // (3 + 1, 1 - 2) gives (4, -1), in line with the rule in Label1.
        label(Frame1, "Label4", {240, 1680, 11775, 615},
              "Например, если Чертёжник находится в точке с координатами (3,1), то команда "
              "Сместиться на (1,-2) переместит его в точку (4,-1).",
              fonts::statement());
        label(Frame1, "Label5", {240, 2340, 11775, 375}, "Запись", fonts::statement());
        label(Frame1, "Label6", {720, 2700, 11295, 795}, "Повтори k раз\nКоманда1 Команда2 Команда3\nКонец",
              fonts::statementBold());
        label(Frame1, "Label7", {240, 3540, 11775, 375},
              "означает, что последовательность команд Команда1 Команда2 Команда3 повторится k раз.",
              fonts::statement());
        label(Frame1, "Label8", {240, 3960, 11775, 375},
              "Чертёжнику был дан для исполнения следующий алгоритм:", fonts::statement());
        // One round adds up to (-1 + 2 + 3, -1 + 2 - 3) = (4, -2), and four rounds to (16, -8).
        // The way back is the opposite, (-16, 8), which is the fourth option; the others differ
        // from it in one or both signs.
        label(Frame1, "Label9", {720, 4320, 11295, 855},
              "Повтори 4 раза\nСместиться на (-1, -1)   Сместиться на (2, 2)   Сместиться на (3, -3)\nконец",
              fonts::statementBold());
        label(Frame1, "Label10", {240, 5280, 11775, 375},
              "Какую команду надо выполнить Чертёжнику, чтобы вернуться в исходную точку, из которой он "
              "начал движение?",
              fonts::statement());
        // The names start at Option5, yet the result is indexed from 0, so Options[0] is Option5
        // and Options[3] is Option8. The first argument is the task number.
        auto Options = optionRow(6, Frame1,
                                 {{{"Option5", {480, 6000, 255, 375}, "Сместиться на (-16, -8)"},
                                   {"Option6", {3240, 6120, 255, 375}, "Сместиться на (16, 8)"},
                                   {"Option7", {6000, 6000, 255, 495}, "Сместиться на (16, -8)"},
                                   {"Option8", {8880, 6000, 255, 495}, "Сместиться на (-16, 8)"}}},
                                 Frame1, "Label2", {840, 6120, 11415, 495});

        auto *Command2 =
            pageButton("Command2", {9840, 7200, 2175, 615}, "ДАЛЕЕ", "Form6", ShowOrder::NextFirst);
        // The button leads, then the options from left to right.
        focusOrder({Command2, Options[0], Options[1], Options[2], Options[3]});
    }
};

// The caller owns the page and has to delete it.
Form *makeForm5() {
    return new Form5;
}

} // namespace vb
