// A pupil's whole attempt at each variant, through the real windows: the menu,
// nine task pages answered with the mouse and the keyboard, and the results.
#include "harness.h"

class WalkTest : public QObject {
    Q_OBJECT
  private slots:
    void wholeAttempt_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("variant 1 with the key")
            << 1 << QString("2 2 1 1 3 4 ДАТА 25 14 5 7 6 6 1122 4096 ГФБРТ БВЕДАЖГ ГАБВ").split(u' ');
        QTest::newRow("variant 2 with the key")
            << 2 << QString("3 1 2 3 4 3 АТИД 10 84 5 8 2 70 21212 16 УЖУУЖУУЖУУЖ ДГЕБВАЖ ВБАГ").split(u' ');
        QTest::newRow("variant 1 unanswered") << 1 << QStringList();
        QTest::newRow("variant 2 unanswered") << 2 << QStringList();
    }
    void wholeAttempt() {
        QFETCH(int, variant);
        QFETCH(QStringList, answers);
        const bool answered = !answers.isEmpty();
        harness::Run run;
        QVERIFY(run.show(Form1));
        harness::click(harness::control(Form1, "Command1"));
        harness::click(harness::control(Form2, variant == 1 ? "Command1" : "Command2"));
        for (zurk::Screen page = variant == 1 ? Form3 : Form13; page != Form12;
             page = course::page(page).next) {
            QCOMPARE(run.visible(), QStringList{nameOf(page)});
            if (answered)
                for (const Task &task : course::tasksOn(page))
                    harness::answer(task, answers[task.number - 1]);
            harness::click(harness::pageButton(page));
        }
        QCOMPARE(run.visible(), QStringList{"Form12"});
        QCOMPARE(harness::verdicts() + harness::countBox()->text(), QString(18, u' ')); // not scored yet
        harness::score();
        QCOMPARE(harness::verdicts(), QString(18, answered ? u'+' : u'-'));
        QCOMPARE(harness::countBox()->text(), answered ? "18" : "0");
        // The title, the menu, the variant's own nine pages and the results.
        QCOMPARE(run.made(), 12);
    }
};

QTEST_MAIN(WalkTest)
#include "tst_walk.moc"
