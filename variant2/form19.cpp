// Tasks 11 and 12: paths in a scheme of one-way roads, and a query on a
// table of sports results.
#include "assets/form19_picture1.h"
#include "assets/form19_picture2.h"
#include "shell/taskpage.h"

namespace vb {

class Form19 : public TaskPage {
  public:
    Form19() : TaskPage("Form19", "Form19", WindowStyle::Sizable, {825, 825, 12330, 10155}) {
        auto *Frame1 = taskFrame("Frame1", {120, 120, 12015, 2655}, "В11.");
        // Short lines: the picture lies over the right end of this label.
        label(Frame1, "Label2", {360, 480, 8535, 1215},
              "На рисунке изображена схема дорог, связывающих города А, Б, В, Г, Д, Е, К.\nПо каждой дороге "
              "можно двигаться только в направлении, указанном стрелкой.\nСколько существует различных путей "
              "из города А в город К?\nВ ответе укажите одно число.",
              fonts::statement());
        auto *Picture1 = picture(Frame1, "Picture1", {8760, 240, 2895, 2295}, art::Form19Picture1);
        auto *Text1 = answer(Frame1, 11, "Label1", {1800, 1920}, "Text1", {3000, 1800, 1815, 615});

        auto *Frame2 = taskFrame("Frame2", {120, 3000, 12015, 5895}, "В12.");
        label(
            Frame2, "Label4", {600, 360, 10935, 855},
            "Ниже в табличной форме представлен фрагмент базы данных о результатах спортивных соревнований. "
            "В таблице указано время прохождения дистанций в секундах; целая и дробная части числа "
            "разделены точкой.",
            fonts::statement());
        auto *Picture2 = picture(Frame2, "Picture2", {1320, 1200, 7695, 2415}, art::Form19Picture2);
        label(Frame2, "Label7", {720, 3720, 9375, 375},
              "Сколько записей в данном фрагменте удовлетворяют условию", fonts::statement());
        label(Frame2, "Label5", {600, 4080, 8535, 375}, "\"Год рождения\" = 1997  И   Плавание < 56?",
              fonts::statementBold(), Qt::AlignHCenter);
        label(Frame2, "Label6", {480, 4440, 9735, 375},
              "В ответе укажите одно число — искомое количество записей.", fonts::statement());
        auto *Text2 = answer(Frame2, 12, "Label3", {1800, 5040}, "Text2", {3000, 4920, 1815, 615});

        auto *Command1 =
            pageButton("Command1", {8400, 9120, 2175, 615}, "ДАЛЕЕ", "Form20", ShowOrder::NextFirst);
        focusOrder({Picture2, Text2, Command1, Text1, Picture1});
    }
};

Form *makeForm19() {
    return new Form19;
}

} // namespace vb
