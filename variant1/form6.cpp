// Variant 1, task 7, which opens part 2: a word written as letter numbers.
#include "assets/pictures.h"
#include "shell/forms.h"
#include "shell/taskpage.h"

namespace zurk {

class Form6 : public TaskPage {
  public:
    // The fourth argument, the text «Вариант 1. Часть 2.», is given here, while Form3 and Form7
    // leave it out.
    Form6()
        : TaskPage(Screen::Form6, WindowStyle::Borderless, {570, 570, 13155, 9900}, "Вариант 1. Часть 2.") {
        label(this, "Label5", {5640, 120, 1695, 495}, "ЧАСТЬ 2.", Font("MS Sans Serif", 13.5, Bold),
              Qt::AlignHCenter);
        label(this, "Label4", {120, 720, 12615, 855}, Part2Instruction, Font("MS Sans Serif", 12),
              Qt::AlignHCenter);

        auto *Frame1 = taskFrame("Frame1", {120, 1800, 12615, 6735}, "В7.");
        statement(Frame1, "Label9", {240, 360, 11775, 615},
                  "Мальчик Вася шифрует русские слова, записывая вместо каждой буквы её номер в алфавите "
                  "(без пробелов между номерами). Номера букв даны в таблице:");
        auto *Picture1 = picture(Frame1, "Picture1", {2040, 840, 7335, 2055}, art::Form6Picture1);
        statement(Frame1, "Label2", {360, 3000, 11775, 615},
                  "Некоторые шифровки можно расшифровать не одним способом. Например, 12112 может означать "
                  "«АБАК», может — «КАК», а может — «АБААБ».");
        // The line breaks put one cipher on each line, set in by two leading spaces.
        boldStatement(Frame1, "Label3", {840, 3720, 3255, 1335},
                      "Даны четыре шифровки:\n  20335\n  21120\n  31321\n  51201\n");
        // Letters count from А = 1 to Я = 33, and no number begins with 0. In 51201 the 5 stands
        // alone, since 51 is too large, and the 0 needs the 2 before it, so it splits only as 5,
        // 1, 20, 1: ДАТА. By contrast, 20335 reads as 20 3 3 5 or 20 33 5.
        statement(Frame1, "Label6", {360, 5040, 11775, 615},
                  "Только одна из них расшифровывается единственным способом. Найдите её и расшифруйте. "
                  "Получившееся слово запишите в качестве ответа русскими ПРОПИСНЫМИ буквами без пробелов.");
        auto *Text1 = answer(Frame1, 7, "Label1", {3720, 6000}, "Text1", {4680, 5760, 1815, 615});

        auto *Command1 = nextButton("Command1", {9840, 8760}, Screen::Form7);
        // The button comes first, then the picture, then the answer box.
        focusOrder({Command1, Picture1, Text1});
    }
};

std::unique_ptr<Form> makeForm6() {
    return std::make_unique<Form6>();
}

} // namespace zurk
