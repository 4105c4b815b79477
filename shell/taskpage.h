// A task page: frames of tasks, their statements and pictures, option buttons
// or answer boxes, and the page button that moves on. A page states which
// control belongs to which task and which screen comes next; the three
// handler families below do the rest.
#pragma once

#include "shell/controls.h"

#include <array>

namespace vb {

enum class ShowOrder {
    NextFirst, // show the next screen, then hide this page ("ДАЛЕЕ")
    OwnFirst,  // hide this page, then show the next screen ("ИТОГИ  ТЕСТА")
};

// Which side of its button an option's text stands on.
enum class TextSide { Right, Left };

// One option of a row: its button and the text that stands beside it.
struct Choice {
    const char *button;
    Twips place;
    const char *text;
};

// One option of a column: its button and the label right of it.
struct ColumnChoice {
    const char *button;
    Twips place;
    const char *label;
    Twips labelPlace;
    const char *text;
};

namespace fonts {
QFont frame();         // "MS Sans Serif" 12: frame captions
QFont statement();     // "MS Sans Serif" 9.75
QFont statementBold(); // "MS Sans Serif" 9.75 bold: data lines and "ОТВЕТ:"
QFont answerBox();     // "MS Sans Serif" 12
QFont pageButton();    // "Candara" 14.25 bold italic
} // namespace fonts

class TaskPage : public Form {
  protected:
    using Form::Form;

    // A task's frame, captioned with its task label.
    QGroupBox *taskFrame(const char *name, Twips place, const char *caption);

    // The page button at the foot of the page.
    QPushButton *pageButton(const char *name, Twips place, const char *caption, const char *next,
                            ShowOrder order, const QFont &font = fonts::pageButton());

    // "ОТВЕТ:" and the task's answer box to its right.
    QLineEdit *answer(QWidget *frame, int task, const char *labelName, QPoint labelAt, const char *boxName,
                      Twips box);

    // Four buttons in a row, left to right, and the row label that holds
    // their texts, each text just beside its own button. The buttons may
    // stand on the window over the frame that holds the label.
    std::array<QRadioButton *, 4> optionRow(int task, QWidget *buttonsIn,
                                            const std::array<Choice, 4> &choices, QWidget *labelIn,
                                            const char *labelName, Twips labelPlace,
                                            TextSide side = TextSide::Right);

    // Four buttons in a column, top to bottom, each with its label.
    std::array<QRadioButton *, 4> optionColumn(int task, QWidget *buttonsIn, QWidget *labelsIn,
                                               const std::array<ColumnChoice, 4> &choices);

    // Option-answer family: a button becoming selected, by mouse or keys,
    // records its number, counted by position, as the task's answer.
    void recordsOption(int task, const std::array<QRadioButton *, 4> &byPosition);

    // Typed-answer family: every edit copies the box's whole text.
    void recordsText(int task, QLineEdit *box);

    // Page-button family: the two Visible puts in the order given.
    void leadsTo(QPushButton *button, const char *next, ShowOrder order);
};

} // namespace vb
