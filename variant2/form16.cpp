// Variant 2, task 7, which opens part 2: a word written as letter numbers.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

// Builds the opening page of the second part, with its heading and instruction placed on the
// window itself and the task inside a frame below them. Unlike the option pages, it takes a typed
// answer: the box returned by answer is linked to the task by the number 7. The window title is
// passed to TaskPage explicitly.
class Form16 : public TaskPage {
  public:
    Form16()
        : TaskPage(Screen::Form16, WindowStyle::Sizable, {1200, 1215, 13095, 9585}, "Вариант 2. Часть 2.") {
        label(this, "Label5", {5640, 0, 1695, 495}, "ЧАСТЬ 2.", Font("MS Sans Serif", 13.5, Bold),
              Qt::AlignHCenter);
        label(this, "Label4", {120, 600, 12375, 855}, Part2Instruction, Font("MS Sans Serif", 12),
              Qt::AlignHCenter);

        auto *Frame1 = taskFrame("Frame1", {120, 1680, 12495, 6735}, "В7.");
        statement(Frame1, "Label9", {360, 480, 11775, 615},
                  "Ваня шифрует русские слова, записывая вместо каждой буквы её номер в алфавите (без "
                  "пробелов). Номера букв даны в таблице:");
        // The numbering in this table has to agree with the example below it: 311333 splits as 3 1
        // 13 33 for «ВАЛЯ» and as 31 13 33 for «ЭЛЯ».
        auto *Picture1 = picture(Frame1, "Picture1", {1680, 840, 7335, 2055}, art::Form6Picture1);
        statement(Frame1, "Label2", {360, 3000, 11775, 615},
                  "Некоторые шифровки можно расшифровать не одним способом. Например, 311333 может означать "
                  "«ВАЛЯ», может — «ЭЛЯ», а может — «ВААВВВ».");
        // No letter has number 0, so a 0 must join the digit before it. In the 33-letter alphabet
        // 120105 therefore splits only as 1 20 10 5, АТИД, while 102015 may end in 15 or in 1 5.
        boldStatement(Frame1, "Label3", {600, 3600, 3255, 1335},
                      "Даны четыре шифровки:\n  102015\n  122015\n  120105\n  102115");
        statement(Frame1, "Label6", {240, 5160, 11775, 615},
                  "Только одна из них расшифровывается единственным способом. Найдите её и расшифруйте. "
                  "Результат может не быть настоящим словом; запишите его русскими буквами без пробелов. "
                  "(Ответ вводите ПРОПИСНЫМИ буквами)");
        auto *Text1 = answer(Frame1, 7, "Label1", {3480, 6120}, "Text1", {4440, 5880, 1815, 615});

        auto *Command1 = nextButton("Command1", {9120, 8520}, Screen::Form17);
        focusOrder({Command1, Text1, Picture1});
    }
};

std::unique_ptr<Form> makeForm16() {
    return std::make_unique<Form16>();
}

} // namespace zurk
