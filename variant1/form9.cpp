// Tasks 11 and 12: paths in a scheme of one-way roads, and records that
// meet a compound condition.
#include "shell/taskpage.h"

#include "assets/form9_picture1.h"
#include "assets/form9_picture2.h"

namespace vb {

class Form9 : public TaskPage {
  public:
    Form9() : TaskPage("Form9", "Form9", WindowStyle::Borderless, {375, 375, 12825, 12015}) {
        auto *Frame1 = taskFrame("Frame1", {240, 120, 10815, 2655}, "В11.");
        auto *Picture1 = picture(Frame1, "Picture1", {7920, 360, 2415, 2055}, art::Form9Picture1);
        label(Frame1, "Label2", {720, 480, 6495, 1215},
              "На рисунке изображена схема дорог, связывающих города А, Б, В, Г, Д, Е и К. По каждой "
              "дороге можно двигаться только в одном направлении, указанном стрелкой. Сколько существует "
              "различных путей из города А в город К? В ответе укажите одно число.",
              fonts::statement());
        auto *Text1 = answer(Frame1, 11, "Label1", {1680, 1920}, "Text1", {2640, 1680, 1815, 615});

        auto *Frame2 = taskFrame("Frame2", {240, 3000, 10815, 6855}, "В12.");
        label(Frame2, "Label7", {840, 480, 9375, 375},
              "Ниже в табличной форме представлен фрагмент базы данных о некоторых странах мира:",
              fonts::statement());
        auto *Picture2 = picture(Frame2, "Picture2", {1920, 840, 7335, 3495}, art::Form9Picture2);
        label(Frame2, "Label4", {840, 4560, 9375, 375},
              "Сколько записей в данном фрагменте удовлетворяют условию", fonts::statement());
        label(Frame2, "Label5", {960, 4920, 8535, 375}, "(Часть_света = \"Африка\") ИЛИ (Население > 50,0)?",
              fonts::statementBold(), Qt::AlignHCenter);
        label(Frame2, "Label6", {840, 5400, 9735, 375},
              "В ответе укажите одно число — искомое количество записей.", fonts::statement());
        auto *Text2 = answer(Frame2, 12, "Label3", {1800, 6120}, "Text2", {2760, 5880, 1815, 615});

        auto *Command1 =
            pageButton("Command1", {9000, 10200, 2175, 615}, "ДАЛЕЕ", "Form10", ShowOrder::NextFirst);
        focusOrder({Picture1, Command1, Text1, Text2, Picture2});
    }
};

Form *makeForm9() {
    return new Form9;
}

} // namespace vb
