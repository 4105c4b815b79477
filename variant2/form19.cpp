// Variant 2, tasks 11 and 12: paths in a scheme of one-way roads, and records
// that meet a condition.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Builds a page of two frames, each pairing a picture with a question that is answered by one
// typed number. The scheme and the table exist only as pictures, so the texts around them must
// match what the pictures show. Both boxes are created with their task numbers, 11 and 12, and the
// constructor ends by listing boxes, pictures and button in focus order.
class Form19 : public TaskPage {
  public:
    Form19() : TaskPage(Screen::Form19, WindowStyle::Sizable, {825, 825, 12330, 10155}) {
        auto *Frame1 = taskFrame("Frame1", {120, 120, 12015, 2655}, "В11.");
        // Short lines: the picture lies over the right end of this label.
        statement(Frame1, "Label2", {360, 480, 8535, 1215},
                  "На рисунке изображена схема дорог, связывающих города А, Б, В, Г, Д, Е, К.\n"
                  "По каждой дороге можно двигаться только в направлении, указанном стрелкой.\n"
                  "Сколько существует различных путей из города А в город К?\nВ ответе укажите одно число.");
        // The picture starts at 8760, while Label2's box runs to 360 + 8535 = 8895, so the two
        // overlap by 135.
        auto *Picture1 = picture(Frame1, "Picture1", {8760, 240, 2895, 2295}, art::Form19Picture1);
        auto *Text1 = answer(Frame1, 11, "Label1", {1800, 1920}, "Text1", {3000, 1800, 1815, 615});

        auto *Frame2 = taskFrame("Frame2", {120, 3000, 12015, 5895}, "В12.");
        statement(Frame2, "Label4", {600, 360, 10935, 855},
                  "Ниже в табличной форме представлен фрагмент базы данных о результатах спортивных "
                  "соревнований. В таблице указано время прохождения дистанций в секундах; целая и дробная "
                  "части числа разделены точкой.");
        auto *Picture2 = picture(Frame2, "Picture2", {1320, 1200, 7695, 2415}, art::Form19Picture2);
        statement(Frame2, "Label7", {720, 3720, 9375, 375},
                  "Сколько записей в данном фрагменте удовлетворяют условию");
        // Both parts must hold for a record to count, and the comparison is strict: a 1997 record
        // with a time of exactly 56 is left out, one with 55.9 is counted. The condition finishes
        // the sentence begun in Label7, so the two labels must stay together.
        boldStatement(Frame2, "Label5", {600, 4080, 8535, 375}, "\"Год рождения\" = 1997  И   Плавание < 56?",
                      Qt::AlignHCenter);
        statement(Frame2, "Label6", {480, 4440, 9735, 375},
                  "В ответе укажите одно число — искомое количество записей.");
        auto *Text2 = answer(Frame2, 12, "Label3", {1800, 5040}, "Text2", {3000, 4920, 1815, 615});

        // The button stands on the window, below Frame2, whose lower edge is at 3000 + 5895 =
        // 8895.
        auto *Command1 = nextButton("Command1", {8400, 9120}, Screen::Form20);
        focusOrder({Picture2, Text2, Command1, Text1, Picture1});
    }
};

std::unique_ptr<Form> makeForm19() {
    return std::make_unique<Form19>();
}

} // namespace zurk
