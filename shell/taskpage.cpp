#include "shell/taskpage.h"

#include "shell/module1.h"
#include "shell/screens.h"

#include <QButtonGroup>

#include <algorithm>

namespace vb {

namespace fonts {
QFont frame() {
    return Font("MS Sans Serif", 12);
}
QFont statement() {
    return Font("MS Sans Serif", 9.75);
}
QFont statementBold() {
    return Font("MS Sans Serif", 9.75, Bold);
}
QFont answerBox() {
    return Font("MS Sans Serif", 12);
}
QFont pageButton() {
    return Font("Candara", 14.25, Bold | Italic);
}
} // namespace fonts

namespace {
// Room between a button and the text beside it, in twips.
constexpr int TextGap = 60;

QRect rectIn(QWidget *w, QWidget *target) {
    QWidget *top = w->window();
    return {w->mapTo(top, QPoint()) - target->mapTo(top, QPoint()), w->size()};
}
} // namespace

QGroupBox *TaskPage::taskFrame(const char *name, Twips place, const char *caption) {
    return frame(this, name, place, caption, fonts::frame());
}

QPushButton *TaskPage::pageButton(const char *name, Twips place, const char *caption, const char *next,
                                  ShowOrder order, const QFont &font) {
    QPushButton *b = button(this, name, place, caption, font);
    leadsTo(b, next, order);
    return b;
}

QLineEdit *TaskPage::answer(QWidget *frame, int task, const char *labelName, QPoint labelAt,
                            const char *boxName, Twips box) {
    label(frame, labelName, {labelAt.x(), labelAt.y(), 1215, 375}, "ОТВЕТ:", fonts::statementBold());
    QLineEdit *t = textBox(frame, boxName, box, fonts::answerBox());
    recordsText(task, t);
    return t;
}

std::array<QRadioButton *, 4> TaskPage::optionRow(int task, QWidget *buttonsIn,
                                                  const std::array<Choice, 4> &choices, QWidget *labelIn,
                                                  const char *labelName, Twips labelPlace, TextSide side) {
    // The row label spans the row; each text sits in the room between its
    // own button and the neighbour on the side it stands.
    auto *row = new QWidget(labelIn);
    row->setObjectName(QString::fromUtf8(labelName));
    row->setGeometry(labelPlace.toPixels());
    makePassive(row);
    std::array<QRadioButton *, 4> buttons;
    for (size_t i = 0; i < 4; ++i)
        buttons[i] = option(buttonsIn, choices[i].button, choices[i].place, rectIn(row, buttonsIn).top());
    for (size_t i = 0; i < 4; ++i) {
        const QRect own = rectIn(buttons[i], row);
        int from, to;
        if (side == TextSide::Right) {
            from = own.right() + 1 + px(TextGap);
            to = i + 1 < 4 ? rectIn(buttons[i + 1], row).left() : row->width();
        } else {
            from = i > 0 ? rectIn(buttons[i - 1], row).right() + 1 : 0;
            to = own.left() - px(TextGap);
        }
        // A text never leaves its row label, even where a button stands
        // past the label's edge.
        from = std::max(from, 0);
        to = std::min(to, row->width());
        auto *text = new QLabel(row);
        text->setTextFormat(Qt::PlainText);
        text->setText(QString::fromUtf8(choices[i].text));
        text->setFont(fonts::statement());
        text->setWordWrap(true);
        text->setAlignment((side == TextSide::Right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
        text->setGeometry(from, 0, to - from, row->height());
        makePassive(text);
    }
    recordsOption(task, buttons);
    return buttons;
}

std::array<QRadioButton *, 4> TaskPage::optionColumn(int task, QWidget *buttonsIn, QWidget *labelsIn,
                                                     const std::array<ColumnChoice, 4> &choices) {
    std::array<QRadioButton *, 4> buttons;
    for (size_t i = 0; i < 4; ++i) {
        QLabel *text =
            label(labelsIn, choices[i].label, choices[i].labelPlace, choices[i].text, fonts::statement());
        buttons[i] = option(buttonsIn, choices[i].button, choices[i].place, rectIn(text, buttonsIn).top());
    }
    recordsOption(task, buttons);
    return buttons;
}

void TaskPage::recordsOption(int task, const std::array<QRadioButton *, 4> &byPosition) {
    // The four are one exclusive group of their own. Left to the container,
    // buttons standing on the window would count the buttons of every frame
    // beneath as theirs: one choice would clear another task's, and Tab
    // would skip the other tasks' groups.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *b : byPosition)
        group->addButton(b);
    for (size_t i = 0; i < 4; ++i) {
        const QString number = QString::number(i + 1);
        connect(byPosition[i], &QRadioButton::toggled, this, [task, number](bool selected) {
            if (selected)
                Module1::AnswerSheet[task] = number;
        });
    }
}

void TaskPage::recordsText(int task, QLineEdit *box) {
    connect(box, &QLineEdit::textChanged, this,
            [task](const QString &text) { Module1::AnswerSheet[task] = text; });
}

void TaskPage::leadsTo(QPushButton *button, const char *next, ShowOrder order) {
    const QString own = objectName(), to = QString::fromUtf8(next);
    connect(button, &QPushButton::clicked, this, [own, to, order] {
        if (order == ShowOrder::NextFirst) {
            showScreen(to);
            hideScreen(own);
        } else {
            hideScreen(own);
            showScreen(to);
        }
    });
}

} // namespace vb
