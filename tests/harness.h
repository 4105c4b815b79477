// What the widget tests share: a fresh run of the program's screens, the
// order of window shows and hides as the windows report them, and ways to
// reach and drive the real controls.
#pragma once

#include "shell/module1.h"
#include "shell/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <memory>

namespace harness {

// Records "show FormN" / "hide FormN" as each screen receives its events.
class ScreenLog : public QObject {
  public:
    ScreenLog();
    ~ScreenLog() override;
    QStringList events;
    void clear() { events.clear(); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

inline constexpr QRect RoomyDesktop(0, 0, 1280, 1024);

// A fresh run: no screen created, the test state as at program start.
class Run {
  public:
    explicit Run(const QRect &workArea = RoomyDesktop);
    ~Run();
    vb::Screens screens;
    ScreenLog log;

    // Starts as the program does: the title screen shown.
    void start();
    // Shows a screen as its predecessor does and waits until it is the
    // active window, holding the focus where a pupil finds it.
    bool show(const QString &name);
    vb::Form *form(const char *name) const { return screens.find(QString::fromUtf8(name)); }
    // Shown screens, by name.
    QStringList visible() const;
};

// A control of a created screen, found by its name; nullptr if missing.
template <class T> T *control(const char *form, const char *name) {
    vb::Form *f = vb::Screens::current()->find(QString::fromUtf8(form));
    return f ? f->findChild<T *>(QString::fromUtf8(name)) : nullptr;
}

// Presses a button with the mouse at its middle.
void click(QWidget *w);
// A key to whatever has the focus.
void key(Qt::Key k);
QWidget *focused();
// Tab pressed n times from the current focus, returning the names reached.
QStringList tabWalk(int n);
// Types text key by key, as a keyboard sends it, Cyrillic included
// (QTest::keyClicks only sends Latin-1).
void type(QWidget *w, const QString &text);
// Where a label's text lands, in its window's coordinates, as QLabel lays it
// out (a closing line break adds an empty line that shows nothing).
QRect textRect(const QLabel *l);
// The same, line by line: a short line leaves the room beside it free.
QRegion textLines(const QLabel *l);
QRect inWindow(const QWidget *w);
// A label's text, a button's or a frame's caption; "" for other controls.
QString shownText(const QWidget *w);
// The text that stands just left or right of an option button; nullptr if none does.
QLabel *textBeside(const QRadioButton *button);

void resetTestState();

// Presses "Подвести  итоги теста", showing the results screen first where
// the chain has not shown it.
void score();
// Task t's result box and the count box, as the results screen shows them.
QString verdict(int task);
QString count();
// The 18 verdicts task by task: "+" for ДА, "-" for НЕТ, "?" for anything else.
QString verdicts();

} // namespace harness
