// What every task page is made of: task frames, statements, option buttons or
// answer boxes that write the answer sheet, and the button that moves on.
#pragma once

#include "shell/controls.h"
#include "shell/form.h"

#include <array>

namespace zurk {

// Which side of its button an option's text stands on.
enum class TextSide { Right, Left };

// One option of a row.
struct Choice {
    QString button;
    Twips place;
    QString text;
};

// One option of a column, with a label of its own right of the button.
struct ColumnChoice {
    QString button;
    Twips place;
    QString label;
    Twips labelPlace;
    QString text;
};

class TaskPage : public Form {
  protected:
    using Form::Form;
    // A task's buttons in the order of the numbers they record, "1" to "4".
    using Options = std::array<QRadioButton *, 4>;

    static const QString Part1Instruction, Part2Instruction;

    QGroupBox *taskFrame(const QString &name, Twips place, const QString &caption);
    void statement(QWidget *frame, const QString &name, Twips place, const QString &text);
    void boldStatement(QWidget *frame, const QString &name, Twips place, const QString &text,
                       Qt::Alignment align = Qt::AlignLeft);

    // Four buttons, left to right, and the label that spans their texts. The
    // buttons may stand on the window, over the frame that holds the label.
    Options optionRow(int task, QWidget *buttonsIn, const std::array<Choice, 4> &choices, QWidget *labelIn,
                      const QString &labelName, Twips labelPlace, TextSide side = TextSide::Right);

    // Four buttons, top to bottom.
    Options optionColumn(int task, QWidget *buttonsIn, QWidget *labelsIn,
                         const std::array<ColumnChoice, 4> &choices);

    // "ОТВЕТ:" and the box whose every edit becomes the task's answer.
    QLineEdit *answer(QWidget *frame, int task, const QString &labelName, QPoint labelAt,
                      const QString &boxName, Twips box);

    // "ДАЛЕЕ": shows the next page, then hides this one.
    QPushButton *nextButton(const QString &name, QPoint at, Screen next, qreal points = PageButtonPoints);

    // "ИТОГИ  ТЕСТА": hides this page, then shows the results screen.
    QPushButton *resultsButton(const QString &name, QPoint at);

  private:
    static constexpr qreal PageButtonPoints = 14.25;

    void recordChoice(int task, const Options &options);
};

} // namespace zurk
