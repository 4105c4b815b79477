// What the widget tests share: a fresh run of the program's screens, and ways
// to reach, drive and read the real controls.
#pragma once

#include "course.h"

#include "shell/controls.h"
#include "shell/module1.h"
#include "shell/screens.h"

#include <QApplication>
#include <QTest>

using course::Page;
using course::Task;
using zurk::nameOf;
using enum zurk::Screen;

namespace harness {

using zurk::Screen;

inline constexpr QRect RoomyDesktop(0, 0, 1280, 1024);

QList<Screen> allScreens();

// A fresh run: no screen made, the test state as at program start.
class Run : private QObject {
  public:
    explicit Run(const QRect &workArea = RoomyDesktop);
    ~Run() override;

    zurk::Screens screens;
    // "show FormN" and "hide FormN", as the windows receive those events.
    QStringList log;

    // Shows a screen and waits until it is the active window, holding the
    // focus where a pupil finds it.
    [[nodiscard]] bool show(Screen screen);
    // The same for a task page, in an attempt at its variant.
    [[nodiscard]] bool open(Screen page);

    QStringList visible() const;
    int made() const;

  private:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A screen's control by its name; the screen is made if need be.
template <class T = QWidget> T *control(Screen screen, const QString &name) {
    T *found = zurk::Screens::current().form(screen).findChild<T *>(name);
    if (!found)
        qFatal("%s has no such control: %s", qPrintable(nameOf(screen)), qPrintable(name));
    return found;
}

QPushButton *pageButton(Screen page);
QLineEdit *answerBox(const Task &task);
QList<QRadioButton *> optionButtons(const Task &task);

// ---- driving

// A click at a point of a window: whichever control is on top there takes it.
void clickAt(QWidget *window, QPoint at);
// The same at the middle of a control.
void click(QWidget *w);
QWidget *focused();
// A key to whatever has the focus.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {});
// Presses Tab n times and returns the names of the controls reached.
QStringList tabWalk(qsizetype n);
// Types key by key, Cyrillic included (QTest::keyClicks sends Latin-1 only).
void type(const QString &text);
void paste(const QString &text);
// Gives a task its answer as a pupil does: by a click on the option of that
// number, or by a click into the box and typing.
void answer(const Task &task, const QString &text);

// Fills every entry of the answer sheet with a text of its own and returns the
// sheet, so that any stray write shows, even of an empty text.
Module1::Answers markSheet();

// ---- reading

QRect inWindow(const QWidget *w);
// Where a label's text lands in its window.
QRect textRect(const QLabel *l);
// The same, line by line: a short line leaves the room beside it free.
QRegion textLines(const QLabel *l);
// A label's text, a button's or a frame's caption; "" for other controls.
QString shownText(const QWidget *w);
// The text that stands just left or right of an option button; nullptr if none does.
QLabel *textBeside(const QRadioButton *button);
QStringList optionTexts(const Task &task);
// The labels of the task's frame, one to a line.
QString statementOf(const Task &task);
// What the window shows in a picture's place.
QImage shownPicture(const QLabel *box);

// ---- the results screen

// Presses "Подвести  итоги теста", showing the results screen first where
// the pages have not.
void score();
QLineEdit *resultBox(int task);
QLineEdit *countBox();
// The 18 result boxes: "+" for ДА, "-" for НЕТ, " " for nothing, "?" for anything else.
QString verdicts();

} // namespace harness
