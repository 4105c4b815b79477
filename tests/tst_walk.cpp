// A pupil's whole attempt at each variant, through the real windows: the menu,
// nine task pages answered with the mouse and the keyboard, and the results.
#include "harness.h"

#include <QPushButton>
#include <QRadioButton>

using harness::control;

namespace {
// One page: the option buttons to click and the boxes to type into (by
// name), then its page button.
struct Step {
    const char *page;
    QList<QPair<const char *, QString>> answers; // control, text to type ("" clicks an option)
    const char *button;
};

const QList<Step> variant1 = {
    {"Form3", {{"Option2", ""}, {"Option6", ""}, {"Option9", ""}}, "Command1"},
    {"Form4", {{"Option5", ""}, {"Option3", ""}}, "Command1"},
    {"Form5", {{"Option8", ""}}, "Command2"},
    {"Form6", {{"Text1", "ДАТА"}}, "Command1"},
    {"Form7", {{"Text1", "25"}, {"Text2", "14"}}, "Command1"},
    {"Form8", {{"Text1", "5"}}, "Command1"},
    {"Form9", {{"Text1", "7"}, {"Text2", "6"}}, "Command1"},
    {"Form10", {{"Text1", "6"}, {"Text2", "1122"}, {"Text3", "4096"}}, "Command1"},
    {"Form11", {{"Text1", "ГФБРТ"}, {"Text2", "БВЕДАЖГ"}, {"Text3", "ГАБВ"}}, "Command1"},
};

const QList<Step> variant2 = {
    {"Form13", {{"Option3", ""}, {"Option16", ""}, {"Option10", ""}}, "Command1"},
    {"Form14", {{"Option7", ""}, {"Option4", ""}}, "Command1"},
    {"Form15", {{"Option7", ""}}, "Command2"},
    {"Form16", {{"Text1", "АТИД"}}, "Command1"},
    {"Form17", {{"Text1", "10"}, {"Text2", "84"}}, "Command1"},
    {"Form18", {{"Text1", "5"}}, "Command1"},
    {"Form19", {{"Text1", "8"}, {"Text2", "2"}}, "Command1"},
    {"Form20", {{"Text1", "70"}, {"Text2", "21212"}, {"Text3", "16"}}, "Command1"},
    {"Form21", {{"Text1", "УЖУУЖУУЖУУЖ"}, {"Text2", "ДГЕБВАЖ"}, {"Text3", "ВБАГ"}}, "Command1"},
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class WalkTest : public QObject {
    Q_OBJECT
  private slots:
    void wholeAttempt_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("score");
        QTest::newRow("variant 1 with the key") << 1 << true << QString(18, '+') + " 18";
        QTest::newRow("variant 1 unanswered") << 1 << false << QString(18, '-') + " 0";
        QTest::newRow("variant 2 with the key") << 2 << true << QString(18, '+') + " 18";
        QTest::newRow("variant 2 unanswered") << 2 << false << QString(18, '-') + " 0";
    }
    void wholeAttempt() {
        QFETCH(int, variant);
        QFETCH(bool, answered);
        QFETCH(QString, score);
        harness::Run run;
        run.start();
        harness::click(control<QPushButton>("Form1", "Command1"));
        harness::click(control<QPushButton>("Form2", variant == 1 ? "Command1" : "Command2"));
        QStringList order;
        for (const Step &step : variant == 1 ? variant1 : variant2) {
            QCOMPARE(run.visible(), QStringList{step.page});
            order << step.page;
            if (answered)
                for (const auto &[name, text] : step.answers) {
                    if (text.isEmpty()) {
                        auto *option = control<QRadioButton>(step.page, name);
                        QVERIFY2(option, name);
                        harness::click(option);
                        QVERIFY(option->isChecked());
                    } else {
                        auto *box = control<QLineEdit>(step.page, name);
                        QVERIFY2(box, name);
                        harness::click(box);
                        harness::type(harness::focused(), text);
                        QCOMPARE(box->text(), text);
                    }
                }
            harness::click(control<QPushButton>(step.page, step.button));
        }
        QCOMPARE(run.visible(), QStringList{"Form12"});
        harness::score();
        QCOMPARE(harness::verdicts() + " " + harness::count(), score);
        // One attempt creates the title, the menu, its own nine pages and the results.
        QCOMPARE(run.screens.created(), 12);
    }
};

QTEST_MAIN(WalkTest)
#include "tst_walk.moc"
