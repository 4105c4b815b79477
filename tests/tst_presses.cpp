// One press is one click: neither a held key nor the second half of a double
// click acts on the screen that the first one brought up.
#include "harness.h"

#include <QPushButton>
#include <QStyleHints>
#include <QWindow>

namespace {
void repeat(Qt::Key key, const QString &text = {}) {
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent event(type, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(harness::focused(), &event);
    }
}

// A click at a point of the desktop, so many milliseconds after the last one by
// the events' own clock. QTest::mouseClick would space the clicks out.
void clickAfter(int milliseconds, QWidget *form, QPoint at) {
    static int now = 0;
    now += milliseconds;
    QWindow *window = form->windowHandle();
    const QPoint local = form->mapFromGlobal(at);
    qt_handleMouseEvent(window, local, at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, now);
    qt_handleMouseEvent(window, local, at, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, now);
    QCoreApplication::processEvents();
}

QRect onDesktop(const QWidget *w) {
    return {w->mapToGlobal(QPoint()), w->size()};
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
        QVERIFY(run.show("Form5"));
        harness::key(key);
        for (int i = 0; i < 3; ++i)
            repeat(key);
        QCOMPARE(run.visible(), QStringList{"Form6"});
        harness::key(key); // a fresh press acts at once
        QCOMPARE(run.visible(), QStringList{"Form7"});
    }

    // On a busy X server a repeat can come unmarked; its time gives it away.
    void unmarkedRepeatPressesNothing() {
        harness::Run run;
        QVERIFY(run.show("Form5"));
        const auto send = [](QEvent::Type type, quint64 time) {
            QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
            event.setTimestamp(time);
            QApplication::sendEvent(harness::focused(), &event);
        };
        send(QEvent::KeyRelease, 1000);
        send(QEvent::KeyPress, 1000);
        QCOMPARE(run.visible(), QStringList{"Form5"});
        send(QEvent::KeyRelease, 1040);
        send(QEvent::KeyPress, 1100);
        QCOMPARE(run.visible(), QStringList{"Form6"});
    }

    void heldKeyRepeatsInATextBox() {
        harness::Run run;
        QVERIFY(run.show("Form18"));
        for (int i = 0; i < 3; ++i)
            repeat(Qt::Key_5, "5");
        repeat(Qt::Key_Backspace);
        QCOMPARE(Module1::AnswerSheet[10], "55");
    }

    // Wherever a button lies over a control of the screen it brings up.
    void secondClickOfADoubleClickDoesNothing() {
        int overlaps = 0;
        for (const QString &screen : vb::Screens::names()) {
            harness::Run run;
            QList<QPoint> points;
            QVERIFY(run.show(screen));
            for (QPushButton *button : run.screens.form(screen).findChildren<QPushButton *>()) {
                if (button->text() == "ВЫХОД" || screen == "Form12")
                    continue;
                const QRect place = onDesktop(button);
                button->click();
                vb::Form &next = run.screens.form(run.visible().last());
                for (const QWidget *w : next.findChildren<QWidget *>())
                    if (w->focusPolicy() != Qt::NoFocus && place.intersects(onDesktop(w)))
                        points << (place & onDesktop(w)).center();
                run.screens.setVisible(next.objectName(), false);
                QVERIFY(run.show(screen));
            }
            for (const QPoint at : points) {
                ++overlaps;
                QVERIFY(run.show(screen));
                clickAfter(1000, &run.screens.form(screen), at);
                const QStringList shown = run.visible();
                QVERIFY2(shown.size() == 1 && shown[0] != screen, qPrintable(screen));
                const QWidget *focus = harness::focused();
                clickAfter(100, &run.screens.form(shown[0]), at);
                QCOMPARE(run.visible(), shown);
                QCOMPARE(harness::focused(), focus);
                for (const QString &answer : Module1::AnswerSheet)
                    QCOMPARE(answer, "");
                run.screens.setVisible(shown[0], false);
            }
        }
        QVERIFY(overlaps >= 2);
    }

    void deliberateClickActs_data() {
        QTest::addColumn<int>("pause");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QString>("shown");
        const int interval = QApplication::styleHints()->mouseDoubleClickInterval();
        QTest::newRow("a trembling double click") << interval - 50 << QPoint(2, -1) << "Form20";
        QTest::newRow("elsewhere, at once") << 1 << QPoint(30, 0) << "Form21";
        QTest::newRow("same place, after the interval") << interval << QPoint() << "Form21";
    }
    void deliberateClickActs() {
        QFETCH(int, pause);
        QFETCH(QPoint, moved);
        QFETCH(QString, shown);
        harness::Run run;
        QVERIFY(run.show("Form19"));
        const QPoint bothButtons(714, 678);
        clickAfter(1000, run.form("Form19"), bothButtons);
        clickAfter(pause, run.form("Form20"), bothButtons + moved);
        QCOMPARE(run.visible(), QStringList{shown});
    }

    void doubleClickWithinAScreenStillSelectsAWord() {
        harness::Run run;
        QVERIFY(run.show("Form18"));
        auto *box = harness::control<QLineEdit>("Form18", "Text1");
        harness::type(box, "12345");
        const QPoint onTheWord = box->mapToGlobal(QPoint(12, box->height() / 2));
        clickAfter(1000, box->window(), onTheWord);
        clickAfter(100, box->window(), onTheWord);
        QCOMPARE(box->selectedText(), "12345");
    }
};

QTEST_MAIN(PressesTest)
#include "tst_presses.moc"
