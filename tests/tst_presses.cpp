// One press is one click: neither a held key nor the second half of a double
// click acts on the screen that the first one brought up.
#include "harness.h"

#include <QStyleHints>
#include <QWindow>

namespace {
// Imitates a held key: a release and a press, both marked as auto-repeat. The focus is looked up
// anew for each event, so if the release moves it, the press follows, as it would from a real
// keyboard.
void repeat(Qt::Key key, const QString &text = {}) {
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent event(type, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(harness::focused(), &event);
    }
}

// A click at a point of the desktop, so many milliseconds after the last one by
// the events' own clock. QTest::mouseClick would space the clicks out.
void clickAfter(int milliseconds, QWidget *form, QPoint at) {
    // The clock runs on through all the tests and is never set back, so a click's distance in time
    // from the one before is exactly what the caller passes. Tests start with 1000 to stand clear
    // of the previous test's last click.
    static int now = 0;
    now += milliseconds;
    // A form has a window handle only once its native window exists, so it must have been shown
    // before it is clicked.
    QWindow *window = form->windowHandle();
    const QPoint local = form->mapFromGlobal(at);
    qt_handleMouseEvent(window, local, at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, now);
    qt_handleMouseEvent(window, local, at, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, now);
    QCoreApplication::processEvents();
}

QRect onDesktop(const QWidget *w) {
    // geometry() leaves out the title bar and borders, so its corner is the origin of the window
    // coordinates that inWindow gives.
    return harness::inWindow(w).translated(w->window()->geometry().topLeft());
}
} // namespace

class PressesTest : public QObject {
    Q_OBJECT
  private slots:
    void heldKeyPressesOneButton_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }
    void heldKeyPressesOneButton() {
        QFETCH(Qt::Key, key);
        harness::Run run;
        QVERIFY(run.show(Form5));
        harness::key(key);
        // The press has brought up Form6, and the repeats go to the control focused there. The
        // fresh press below shows that this control does lead on to Form7, so the repeats had
        // something to press.
        for (int i = 0; i < 3; ++i)
            repeat(key);
        QCOMPARE(run.visible(), QStringList{"Form6"});
        harness::key(key); // a fresh press acts at once
        QCOMPARE(run.visible(), QStringList{"Form7"});
    }

    // On a busy X server a repeat can come unmarked; its time gives it away.
    void unmarkedRepeatPressesNothing() {
        harness::Run run;
        QVERIFY(run.show(Form5));
        // These events lack the auto-repeat mark, so only their times can tell a repeat from a new
        // press.
        const auto send = [](QEvent::Type type, quint64 time) {
            QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
            event.setTimestamp(time);
            QApplication::sendEvent(harness::focused(), &event);
        };
        // A press in the same millisecond as the release is a repeat and does nothing. The second
        // pair is 1100 - 1040 = 60 ms apart, which has to count as a new press.
        send(QEvent::KeyRelease, 1000);
        send(QEvent::KeyPress, 1000);
        QCOMPARE(run.visible(), QStringList{"Form5"});
        send(QEvent::KeyRelease, 1040);
        send(QEvent::KeyPress, 1100);
        QCOMPARE(run.visible(), QStringList{"Form6"});
    }

    // Repeats are held back from buttons only. Three fives less one Backspace leave "55", and the
    // sheet follows.
    void heldKeyRepeatsInATextBox() {
        harness::Run run;
        QVERIFY(run.show(Form18));
        for (int i = 0; i < 3; ++i)
            repeat(Qt::Key_5, "5");
        repeat(Qt::Key_Backspace);
        QCOMPARE(Module1::AnswerSheet[10], "55");
    }

    // Wherever a button lies over a control of the screen that it brings up.
    void secondClickOfADoubleClickDoesNothing() {
        struct Step {
            zurk::Screen from;
            QString button;
            zurk::Screen to;
        };
        QList<Step> steps = {
            {Form1, "Command1", Form2}, {Form2, "Command1", Form3}, {Form2, "Command2", Form13}};
        for (const Page &page : course::pages())
            steps << Step{page.screen, page.button, page.next};

        int overlaps = 0;
        for (const auto &[from, button, to] : steps) {
            // The outer loop gives each step its own Run, while the inner one goes through every
            // control of the next screen that the button covers in part.
            harness::Run run;
            zurk::Form &next = run.screens.form(to);
            for (const QWidget *beneath : next.findChildren<QWidget *>()) {
                const QRect overlap = onDesktop(harness::control(from, button)) & onDesktop(beneath);
                // Controls that refuse the focus are passed over, as are those that do not lie
                // under the button.
                if (beneath->focusPolicy() == Qt::NoFocus || overlap.isEmpty())
                    continue;
                ++overlaps;
                QVERIFY(run.show(from));
                clickAfter(1000, &run.screens.form(from), overlap.center());
                // Noted between the two clicks, since the first may rightly move the focus with
                // the new screen. The second must leave it there, open nothing and enter no
                // answer.
                const QWidget *focus = harness::focused();
                clickAfter(100, &next, overlap.center());
                QCOMPARE(run.visible(), QStringList{nameOf(to)});
                QCOMPARE(harness::focused(), focus);
                QCOMPARE(Module1::AnswerSheet, Module1::Answers());
                // The next screen is put away so that the following round can start again from the
                // first one alone.
                run.screens.hide(to);
            }
        }
        // If the layouts stopped overlapping, the loop would check nothing and still pass. This
        // makes that a failure.
        QVERIFY(overlaps >= 2);
    }

    void deliberateClickActs_data() {
        QTest::addColumn<int>("pause");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QString>("shown");
        const int interval = QApplication::styleHints()->mouseDoubleClickInterval();
        // With an interval of 400 ms this is a click after 350 ms, two pixels off: still the
        // second half of a double click, so Form20 stays. A click 30 pixels away counts as new
        // even after 1 ms, and so does one at the same place when exactly the whole interval has
        // passed.
        QTest::newRow("a trembling double click") << interval - 50 << QPoint(2, -1) << "Form20";
        QTest::newRow("elsewhere, at once") << 1 << QPoint(30, 0) << "Form21";
        QTest::newRow("same place, after the interval") << interval << QPoint() << "Form21";
    }
    void deliberateClickActs() {
        QFETCH(int, pause);
        QFETCH(QPoint, moved);
        QFETCH(QString, shown);
        harness::Run run;
        QVERIFY(run.show(Form19));
        // This desktop point must lie on the page buttons of both Form19 and Form20, and the point
        // 30 pixels to its right on that of Form20. Moving either button means choosing it again.
        const QPoint bothButtons(714, 678);
        clickAfter(1000, &run.screens.form(Form19), bothButtons);
        clickAfter(pause, &run.screens.form(Form20), bothButtons + moved);
        QCOMPARE(run.visible(), QStringList{shown});
    }

    void doubleClickWithinAScreenStillSelectsAWord() {
        harness::Run run;
        QVERIFY(run.show(Form18));
        auto *box = harness::control<QLineEdit>(Form18, "Text1");
        harness::type("12345");
        // The point is 12 pixels in from the box's left edge at half its height, which has to be
        // over the typed digits. Both clicks fall on the same screen, so the second one must get
        // through as an ordinary double click.
        const QPoint onTheWord = box->mapToGlobal(QPoint(12, box->height() / 2));
        clickAfter(1000, box->window(), onTheWord);
        clickAfter(100, box->window(), onTheWord);
        QCOMPARE(box->selectedText(), "12345");
    }
};

QTEST_MAIN(PressesTest)
#include "tst_presses.moc"
