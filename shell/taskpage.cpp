/*
 * Builds the parts of a task page and connects them to the answer sheet and to page changes. Both
 * option layouts create the text's label before the buttons, since a button's placing takes the
 * label's top, and both end in recordChoice(), which ties the four buttons into one group. Choices
 * and typed text go straight into Module1::AnswerSheet as they change, so leaving a page needs no
 * saving step.
 */
#include "shell/taskpage.h"

#include "shell/module1.h"
#include "shell/screens.h"

#include <QButtonGroup>

namespace zurk {

namespace {
// Room between an option button and the text beside it, in twips.
constexpr int TextGap = 60;

QFont statementFont(int style = Regular) {
    return Font("MS Sans Serif", 9.75, style);
}

QFont pageButtonFont(qreal points) {
    return Font("Candara", points, Bold | Italic);
}

// A control's box as seen from another control of its window.
QRect rectIn(const QWidget *w, const QWidget *target) {
    // The two widgets may have different parents, so both corners are taken to the window they
    // share and subtracted. The result can have negative coordinates when w starts left of or
    // above target.
    const QWidget *window = w->window();
    return {w->mapTo(window, QPoint()) - target->mapTo(window, QPoint()), w->size()};
}
} // namespace

const QString TaskPage::Part1Instruction =
    "При выполнении заданий с выбором ответа (1-6) выберите один из вариантов и нажмите кнопку ДАЛЕЕ ";
const QString TaskPage::Part2Instruction =
    "Ответом к заданиям этой части (7-18) является набор символов (букв или цифр), которые следует "
    "записывать в специальном поле. После выполнения заданий нажмите кнопку ДАЛЕЕ";

QGroupBox *TaskPage::taskFrame(const QString &name, Twips place, const QString &caption) {
    return frame(this, name, place, caption, Font("MS Sans Serif", 12));
}

void TaskPage::statement(QWidget *frame, const QString &name, Twips place, const QString &text) {
    label(frame, name, place, text, statementFont());
}

void TaskPage::boldStatement(QWidget *frame, const QString &name, Twips place, const QString &text,
                             Qt::Alignment align) {
    label(frame, name, place, text, statementFont(Bold), align);
}

TaskPage::Options TaskPage::optionRow(int task, QWidget *buttonsIn, const std::array<Choice, 4> &choices,
                                      QWidget *labelIn, const QString &labelName, Twips labelPlace,
                                      TextSide side) {
    QWidget *row = labelGroup(labelIn, labelName, labelPlace);
    Options options;
    // All four buttons must exist before the texts are laid out, because a text's room ends at the
    // neighbouring button.
    for (size_t i = 0; i < 4; ++i)
        options[i] = option(buttonsIn, choices[i].button, choices[i].place, rectIn(row, buttonsIn).top());

    // Each text gets the room between its own button and the neighbouring one,
    // so it stays beside its button whatever the font's width.
    for (size_t i = 0; i < 4; ++i) {
        const QRect own = rectIn(options[i], row);
        QRect room = row->rect();
        if (side == TextSide::Right) {
            // QRect::right() is the last pixel inside the box, hence the 1. At full scale the gap
            // is 60 / 15 = 4 pixels: a button over pixels 100 to 119 has its text start at 124,
            // and a next button at 200 ends the room at 199.
            room.setLeft(own.right() + 1 + px(TextGap));
            if (i + 1 < 4)
                room.setRight(rectIn(options[i + 1], row).left() - 1);
        } else {
            room.setRight(own.left() - 1 - px(TextGap));
            if (i > 0)
                room.setLeft(rectIn(options[i - 1], row).right() + 1);
        }
        // The outermost text has no neighbour on its far side and runs to the row's edge; the
        // intersection cuts off whatever would pass that edge.
        label(row, {}, {}, choices[i].text, statementFont(),
              side == TextSide::Right ? Qt::AlignLeft : Qt::AlignRight)
            ->setGeometry(room & row->rect());
    }
    recordChoice(task, options);
    return options;
}

TaskPage::Options TaskPage::optionColumn(int task, QWidget *buttonsIn, QWidget *labelsIn,
                                         const std::array<ColumnChoice, 4> &choices) {
    Options options;
    for (size_t i = 0; i < 4; ++i) {
        const ColumnChoice &choice = choices[i];
        const QLabel *text = label(labelsIn, choice.label, choice.labelPlace, choice.text, statementFont());
        options[i] = option(buttonsIn, choice.button, choice.place, rectIn(text, buttonsIn).top());
    }
    recordChoice(task, options);
    return options;
}

void TaskPage::recordChoice(int task, const Options &options) {
    // Without a group of their own, buttons on the window would count those of
    // every frame as theirs, and a choice would clear another task's.
    auto *group = new QButtonGroup(this);
    // The group's ids are the recorded numbers, one more than the index in options.
    for (int number = 1; number <= 4; ++number)
        group->addButton(options[number - 1], number);
    // A change of choice toggles two buttons, the old one off and the new one on; only the one
    // going on may write. Toggling, unlike clicking, also covers a choice made by keyboard or by
    // code.
    connect(group, &QButtonGroup::idToggled, this, [task](int number, bool selected) {
        if (selected)
            Module1::AnswerSheet[task] = QString::number(number);
    });
}

QLineEdit *TaskPage::answer(QWidget *frame, int task, const QString &labelName, QPoint labelAt,
                            const QString &boxName, Twips box) {
    boldStatement(frame, labelName, {labelAt.x(), labelAt.y(), 1215, 375}, "ОТВЕТ:");
    QLineEdit *edit = textBox(frame, boxName, box, Font("MS Sans Serif", 12));
    // Emptying the box records an empty answer, and the text is stored without trimming.
    connect(edit, &QLineEdit::textChanged, this,
            [task](const QString &text) { Module1::AnswerSheet[task] = text; });
    return edit;
}

QPushButton *TaskPage::nextButton(const QString &name, QPoint at, Screen next, qreal points) {
    QPushButton *b = button(this, name, {at.x(), at.y(), 2175, 615}, "ДАЛЕЕ", pageButtonFont(points));
    connect(b, &QPushButton::clicked, this, [this, next] {
        // The next page appears before this one goes, so a window stays on show throughout the
        // change.
        showScreen(next);
        hideScreen(id());
    });
    return b;
}

QPushButton *TaskPage::resultsButton(const QString &name, QPoint at) {
    QPushButton *b =
        button(this, name, {at.x(), at.y(), 2655, 615}, "ИТОГИ  ТЕСТА", pageButtonFont(PageButtonPoints));
    connect(b, &QPushButton::clicked, this, [this] {
        hideScreen(id());
        showScreen(Screen::Form12);
    });
    return b;
}

} // namespace zurk
