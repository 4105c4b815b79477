// Variant 1, tasks 11 and 12: paths in a scheme of one-way roads, and records
// that meet a condition.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Two frames, each with a picture, a question and an answer box. The frames are narrower than the
// window, 10815 against 12825.
class Form9 : public TaskPage {
  public:
    Form9() : TaskPage(Screen::Form9, WindowStyle::Borderless, {375, 375, 12825, 12015}) {
        auto *Frame1 = taskFrame("Frame1", {240, 120, 10815, 2655}, "В11.");
        // Stands to the right of the question: Label2 ends at 720 + 6495 = 7215, clear of the
        // picture's left edge at 7920.
        auto *Picture1 = picture(Frame1, "Picture1", {7920, 360, 2415, 2055}, art::Form9Picture1);
        statement(Frame1, "Label2", {720, 480, 6495, 1215},
                  "На рисунке изображена схема дорог, связывающих города А, Б, В, Г, Д, Е и К. По каждой "
                  "дороге можно двигаться только в одном направлении, указанном стрелкой. Сколько существует "
                  "различных путей из города А в город К? В ответе укажите одно число.");
        auto *Text1 = answer(Frame1, 11, "Label1", {1680, 1920}, "Text1", {2640, 1680, 1815, 615});

        auto *Frame2 = taskFrame("Frame2", {240, 3000, 10815, 6855}, "В12.");
        statement(Frame2, "Label7", {840, 480, 9375, 375},
                  "Ниже в табличной форме представлен фрагмент базы данных о некоторых странах мира:");
        auto *Picture2 = picture(Frame2, "Picture2", {1920, 840, 7335, 3495}, art::Form9Picture2);
        statement(Frame2, "Label4", {840, 4560, 9375, 375},
                  "Сколько записей в данном фрагменте удовлетворяют условию");
        // With ИЛИ a record counts when either part holds, and counts once when both do. The
        // comparison is strict, so a population of exactly 50,0 does not meet it. The comma is the
        // decimal mark.
        boldStatement(Frame2, "Label5", {960, 4920, 8535, 375},
                      "(Часть_света = \"Африка\") ИЛИ (Население > 50,0)?", Qt::AlignHCenter);
        statement(Frame2, "Label6", {840, 5400, 9735, 375},
                  "В ответе укажите одно число — искомое количество записей.");
        auto *Text2 = answer(Frame2, 12, "Label3", {1800, 6120}, "Text2", {2760, 5880, 1815, 615});

        auto *Command1 = nextButton("Command1", {9000, 10200}, Screen::Form10);
        // Picture1 leads the list and the button comes second, unlike Form8, where the button is
        // first.
        focusOrder({Picture1, Command1, Text1, Text2, Picture2});
    }
};

// The caller owns the page.
std::unique_ptr<Form> makeForm9() {
    return std::make_unique<Form9>();
}

} // namespace zurk
