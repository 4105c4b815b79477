// The results screen: a verdict for each of the 18 tasks and the count.
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/module1.h"
#include "shell/screens.h"

#include <array>

namespace zurk {

namespace {
// Holds what differs from row to row, in twips; the left edges and the box size are the same for
// all rows and stand in the constructor. Label and box have separate tops because they are not
// always level: in row 1 the label is at 1080 and the box at 960, in row 7 both are at 4080.
struct Row {
    QString label;
    QString skill;
    int labelTop;
    int labelWidth;
    int labelHeight;
    QString box;
    int boxTop;
};

// Task t's row; its result box is the text box numbered t + 1.
const Row Rows[18] = {
    {"Label2", "А1. Умение оценивать количественные параметры информационных объектов.", 1080, 8415, 375,
     "Text2", 960},
    {"Label3", "А2. Умение определять значение логического выражения.", 1560, 8415, 375, "Text3", 1440},
    {"Label4", "А3. Умение анализировать формальные описания реальных объектов и процессов.", 2040, 8415, 375,
     "Text4", 1920},
    {"Label5", "А4. Знание о файловой системе организации данных.", 2520, 8415, 375, "Text5", 2400},
    {"Label6", "А5. Умение представлять формульную зависимость в графическом виде", 3000, 8415, 375, "Text6",
     2880},
    {"Label7", "А6. Умение исполнить алгоритм для конкретного исполнителя с фиксированным набором   команд",
     3480, 10095, 375, "Text7", 3360},
    {"Label8", "В7. Умение кодировать и декодировать информацию.", 4080, 10095, 375, "Text8", 4080},
    {"Label10", "В8. Умение исполнить линейный алгоритм, записанный на алгоритмическом языке.", 4560, 10215,
     375, "Text9", 4560},
    {"Label11", "В9. Умение исполнить простейший циклический алгоритм.", 5040, 10215, 375, "Text10", 5040},
    {"Label12", "В10. Умение исполнить циклический алгоритм обработки одномерного массива.", 5520, 9975, 375,
     "Text11", 5520},
    {"Label13", "В11. Умение анализировать информацию, записанную в виде схем.", 6000, 8415, 375, "Text12",
     6000},
    {"Label14", "В12. Умение  осуществлять поиск в БД по сформулированному условию.", 6480, 8415, 375,
     "Text13", 6480},
    {"Label15", "В13. знание о дискретной форме представления информации.", 6960, 8415, 375, "Text14", 6960},
    {"Label16", "В14. Умение записать простой линейный алгоритм для формального исполнителя.", 7440, 8415,
     375, "Text15", 7440},
    {"Label17", "В15. Умение определять скорость передачи информации.", 7920, 8415, 375, "Text16", 7920},
    {"Label18",
     "В16. Умение исполнить алгоритм, записанный на естественном языке и обрабатывающий цепочки символов или "
     "списки",
     8400, 8415, 615, "Text17", 8400},
    {"Label19", "В17. Умение использовать информационно-коммуникационные технологии.", 9120, 8415, 375,
     "Text18", 9000},
    {"Label20", "В18. Умение осуществлять поиск информации в Интернете.", 9600, 8415, 375, "Text19", 9480},
};
} // namespace

// Builds the rows from the table with empty result boxes. Verdicts and the count appear only when
// Command1 is pressed, since the constructor does no scoring.
class Form12 : public Form {
  public:
    Form12() : Form(Screen::Form12, WindowStyle::Borderless, {765, 375, 11685, 11160}) {
        // Set before the rows are made, because their labels take this font through font().
        setFont(Font("MS Sans Serif", 9.75));
        auto *Command1 = button(this, "Command1", {2160, 120, 6855, 495}, "Подвести  итоги теста",
                                Font("MS Sans Serif", 13.5, Bold));
        // Font() tests Black before Bold, so the verdicts come out in the Black weight although
        // both flags are given.
        const QFont verdict = Font("Arial Black", 12, Bold | Black);
        // Entry 0 stays null so that the index equals the task number, as in the answer arrays.
        // Loops over the boxes must therefore start at 1.
        std::array<QLineEdit *, 19> boxes{}; // boxes[t] is task t's result box
        for (int t = 1; t <= 18; ++t) {
            // The table counts from 0 and the tasks from 1: task 1 reads Rows[0] and gets Text2,
            // task 18 reads Rows[17] and gets Text19.
            const Row &r = Rows[t - 1];
            label(this, r.label, {240, r.labelTop, r.labelWidth, r.labelHeight}, r.skill, font());
            boxes[t] = textBox(this, r.box, {10440, r.boxTop, 615, 375}, verdict);
            boxes[t]->setAlignment(Qt::AlignCenter);
            // The palette is a copy, so the changed background reaches only this box, and only
            // once it is set back.
            QPalette light = boxes[t]->palette();
            light.setColor(QPalette::Base, light.color(QPalette::Midlight));
            boxes[t]->setPalette(light);
        }
        // Runs through the gap between tasks 6 and 7: box 6 ends at 3360 + 375 = 3735 and row 7
        // starts at 4080.
        line(this, "Line1", {240, 3960}, {10200, 3960});
        label(this, "Label9", {6720, 10320, 3615, 375},
              "Количество правильных ответов:", Font("Candara", 12, Bold), Qt::AlignHCenter);
        auto *Text1 = textBox(this, "Text1", {10440, 10200, 735, 615}, Font("Candara", 15.75, Bold));
        Text1->setAlignment(Qt::AlignCenter);
        auto *Command2 =
            button(this, "Command2", {2640, 10320, 1575, 615}, "ВЫХОД", Font("Candara", 12, Bold | Italic));

        // The array is captured by value, as the local one is gone when the constructor returns.
        // The pointers in the copy stay good because the boxes are made as children of this form,
        // which is also the connection's context.
        connect(Command1, &QPushButton::clicked, this, [boxes, Text1] { score(boxes, Text1); });
        connect(Command2, &QPushButton::clicked, this, endProgram);
        // The order does not follow the layout: the focus starts on ВЫХОД, goes to the count and
        // the first verdict, and reaches the scoring button fourth. The null boxes[0] must stay
        // out of the list.
        focusOrder({Command2,  Text1,     boxes[1],  Command1,  boxes[2],  boxes[3],  boxes[4],
                    boxes[5],  boxes[6],  boxes[7],  boxes[8],  boxes[9],  boxes[10], boxes[11],
                    boxes[12], boxes[13], boxes[14], boxes[15], boxes[16], boxes[17], boxes[18]});
    }

  private:
    // Each press scores afresh. Answers count only letter for letter: nothing
    // is trimmed and case matters.
    static void score(const std::array<QLineEdit *, 19> &boxes, QLineEdit *count) {
        using namespace Module1;
        // The count is a global that outlives the press, so without this reset a second press
        // would add to the first: 12 right answers would show as 24.
        CorrectCount = 0;
        for (int t = 1; t <= 18; ++t) {
            // A key must have been loaded by StartAttempt before this. Its entries 1 to 18 are all
            // non-empty, so a task left blank gets НЕТ; with no key loaded, two empty strings
            // would compare equal and count as right.
            if (AnswerKey[t] == AnswerSheet[t]) {
                boxes[t]->setText("ДА");
                ++CorrectCount;
            } else {
                boxes[t]->setText("НЕТ");
            }
        }
        // Shows a number from 0 to 18. Text typed into the count or verdict boxes has no effect on
        // it, since scoring writes to them and does not read them.
        count->setText(QString::number(CorrectCount));
    }
};

std::unique_ptr<Form> makeForm12() {
    return std::make_unique<Form12>();
}

} // namespace zurk
