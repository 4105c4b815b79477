// Tasks 1 to 6: each option button stands by its text and records its place in
// the row or column, for its own task alone.
#include "harness.h"

using harness::inWindow;
using Module1::AnswerSheet;

namespace {
// Task 4 alone runs downwards, the others from left to right. This picks both the edges to compare
// and the arrow keys to press.
bool inAColumn(const Task &task) {
    return task.number == 4;
}

// The numbers of the task's selected buttons.
QString selected(const Task &task) {
    const QList<QRadioButton *> buttons = harness::optionButtons(task);
    // All the buttons are read, not just up to the first hit: no choice gives "", and two checked
    // buttons, say the first and the third, give "13", which equals no single answer.
    QString numbers;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            numbers += QString::number(i + 1);
    return numbers;
}
} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void buttonsStandByTheirTexts_data() { course::addTaskRows(1, 6); }
    void buttonsStandByTheirTexts() {
        QFETCH(Task, task);
        harness::Run run;
        QCOMPARE(harness::optionTexts(task), task.optionTexts);
        const bool textOnTheLeft = task.variant() == 2 && (task.number == 3 || task.number == 5);
        // These buttons are children of the window, not of the frame. They must still lie inside
        // the frame, which can be checked because both rectangles are in window coordinates.
        const bool onTheWindow = task.number == 2 || (task.variant() == 2 && task.number == 4);
        const QWidget *frame = harness::control(task.screen, task.frame);
        // A default QRect has right() and bottom() at -1, so the first button passes if it starts
        // at 0 or more. After that each button must begin strictly past the one before, so the
        // list has to be in reading order without overlaps.
        QRect before;
        for (const QRadioButton *button : harness::optionButtons(task)) {
            const QRect box = inWindow(button);
            QCOMPARE(button->text(), "");
            QCOMPARE(button->parentWidget(), onTheWindow ? frame->window() : frame);
            QVERIFY(inWindow(frame).contains(box));
            QCOMPARE(harness::textRect(harness::textBeside(button)).left() < box.left(), textOnTheLeft);
            QVERIFY(inAColumn(task) ? before.bottom() < box.top() : before.right() < box.left());
            before = box;
        }
    }

    void lastClickDecides_data() { course::addTaskRows(1, 6); }
    void lastClickDecides() {
        QFETCH(Task, task);
        harness::Run run;
        QVERIFY(run.open(task.screen));
        QCOMPARE(selected(task), "");
        // The whole sheet is compared after each click, so a click that also wrote to another
        // task's entry would fail.
        Module1::Answers expected = harness::markSheet();
        // The choice moves in both directions, and the second "2" hits a button that is already
        // chosen, which must stay chosen and recorded.
        for (const QString number : {"3", "1", "4", "2", "2"}) {
            harness::answer(task, number);
            expected[task.number] = number;
            QCOMPARE(selected(task), number);
            QCOMPARE(AnswerSheet, expected);
        }
    }

    void wholeBoxTakesTheClick() {
        harness::Run run;
        QVERIFY(run.open(Form5));
        QWidget *tall = harness::control(Form5, "Option7");
        // bottomRight() is the last pixel inside the rectangle, so even the far corner has to
        // choose the third option of task 6.
        harness::clickAt(tall->window(), inWindow(tall).bottomRight());
        QCOMPARE(AnswerSheet[6], "3");
    }

    void arrowKeysMoveTheChoice_data() { course::addTaskRows(1, 6); }
    void arrowKeysMoveTheChoice() {
        QFETCH(Task, task);
        harness::Run run;
        QVERIFY(run.open(task.screen));
        Module1::Answers expected = harness::markSheet();
        // The arrows move on from the button that has the focus, so the walk needs a first choice:
        // 1, then 2, 3, 4 and back to 3. It never steps past either end.
        harness::answer(task, "1");
        const Qt::Key on = inAColumn(task) ? Qt::Key_Down : Qt::Key_Right;
        const Qt::Key back = inAColumn(task) ? Qt::Key_Up : Qt::Key_Left;
        for (const auto &[key, number] : {std::pair{on, 2}, {on, 3}, {on, 4}, {back, 3}}) {
            harness::key(key);
            expected[task.number] = QString::number(number);
            QCOMPARE(harness::focused(), harness::optionButtons(task)[number - 1]);
            QCOMPARE(selected(task), QString::number(number));
            QCOMPARE(AnswerSheet, expected);
        }
    }

    // Buttons that stand on the window, over a frame, are a group like the others.
    void aChoiceClearsNoOtherTask_data() { course::addTaskRows(1, 5); }
    // Qt makes radio buttons with the same parent exclude each other unless button groups divide
    // them, so tasks whose buttons share the window would clear one another without such a
    // division.
    void aChoiceClearsNoOtherTask() {
        QFETCH(Task, task);
        harness::Run run;
        QVERIFY(run.open(task.screen));
        const QList<Task> neighbours = course::tasksOn(task.screen);
        // Tasks next to each other get different answers: task 1 gets 1 % 4 + 1 = 2, task 3 gets 4
        // and task 4 gets 1.
        for (const Task &other : neighbours)
            harness::answer(other, QString::number(other.number % 4 + 1));
        Module1::Answers expected = AnswerSheet;
        for (const QString number : {"1", "2", "3", "4"}) {
            harness::answer(task, number);
            expected[task.number] = number;
            QCOMPARE(AnswerSheet, expected);
            for (const Task &other : neighbours)
                QCOMPARE(selected(other), expected[other.number]);
        }
    }
};

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
