// The results screen: scoring the answer sheet against the key, box by box.
#include "harness.h"

using harness::control;
using harness::countBox;
using harness::resultBox;
using harness::verdicts;

namespace {
using Sheet = QList<QPair<int, QString>>; // task, answer

// Copies entries 1 to 18 of the key table, so a sheet built here is right by construction whatever
// the keys are. Index 0 belongs to no task and is left out.
Sheet whole(int variant) {
    Sheet s;
    for (int t = 1; t <= 18; ++t)
        s << qMakePair(t, Module1::KeyTable(variant)[t]);
    return s;
}
} // namespace

// The alias matters: the comma in QPair<int, QString> would split the macro's argument in two. The
// macro stands outside the unnamed namespace because it specialises a Qt template, which has to be
// done at global scope.
Q_DECLARE_METATYPE(Sheet)

class ResultsTest : public QObject {
    Q_OBJECT
  private slots:
    void scoring_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<Sheet>("answers");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("count");
        const QString none(18, '-'), all(18, '+');
        // Task numbers start at 1 and string positions at 0: allBut(8) puts the '-' at index 7 and
        // leaves 17 pluses.
        auto allBut = [](int task) {
            QString v(18, '+');
            v[task - 1] = '-';
            return v;
        };
        // Takes the sheet by value, so the caller gets a changed copy. A task that is not in the
        // sheet changes nothing, since entries are replaced and never added.
        auto with = [](Sheet s, int task, const QString &answer) {
            for (auto &entry : s)
                if (entry.first == task)
                    entry.second = answer;
            return s;
        };
        QTest::newRow("nothing answered") << 1 << Sheet{} << none << "0";
        QTest::newRow("all correct, variant 1") << 1 << whole(1) << all << "18";
        QTest::newRow("all correct, variant 2") << 2 << whole(2) << all << "18";
        // Variant 1's answers against variant 2's key: only task 10 ("5" in both) matches.
        QTest::newRow("other variant's answers") << 2 << whole(1) << "---------+--------"
                                                 << "1";
        QTest::newRow("leading blank") << 1 << with(whole(1), 8, " 25") << allBut(8) << "17";
        QTest::newRow("trailing blank") << 1 << with(whole(1), 8, "25 ") << allBut(8) << "17";
        QTest::newRow("leading zero") << 1 << with(whole(1), 8, "025") << allBut(8) << "17";
        QTest::newRow("lower case") << 1 << with(whole(1), 7, "дата") << allBut(7) << "17";
        // Looks like the key on screen but is made of other code points. Scoring compares
        // characters, not shapes, so task 7 is lost and 17 remain.
        QTest::newRow("Latin A and T") << 1 << with(whole(1), 7, "ДATA") << allBut(7) << "17";
        QTest::newRow("Latin T in chain") << 1 << with(whole(1), 16, "ГФБРT") << allBut(16) << "17";
        QTest::newRow("unit after number") << 1 << with(whole(1), 15, "4096 байт") << allBut(15) << "17";
        QTest::newRow("decimal comma") << 2 << with(whole(2), 12, "2,0") << allBut(12) << "17";
        QTest::newRow("one task blank") << 2 << with(whole(2), 16, "") << allBut(16) << "17";
        // Tasks 12 and 13 of variant 1 share the key "6". An answer to 12 alone must mark position
        // 12 and leave 13 at '-'; the next row checks the reverse.
        QTest::newRow("equal keys stay apart") << 1 << Sheet{{12, "6"}} << "-----------+------"
                                               << "1";
        QTest::newRow("other task's key") << 1 << Sheet{{13, "6"}, {12, "7"}} << "------------+-----"
                                          << "1";
    }
    void scoring() {
        QFETCH(int, variant);
        QFETCH(Sheet, answers);
        QFETCH(QString, expected);
        QFETCH(QString, count);
        harness::Run run;
        // Has to come before the answers are written: it empties entries 1 to 18 along with
        // loading the key, so the other order would score a blank sheet.
        Module1::StartAttempt(variant);
        for (const auto &[task, text] : answers)
            Module1::AnswerSheet[task] = text;
        QVERIFY(run.show(Form12));
        QCOMPARE(verdicts(), QString(18, ' ')); // empty until scored
        QCOMPARE(countBox()->text(), QString());
        harness::score();
        QCOMPARE(verdicts(), expected);
        QCOMPARE(countBox()->text(), count);
        // QCOMPARE needs both sides to have one type, hence the conversion to qint16.
        QCOMPARE(Module1::CorrectCount, qint16(count.toInt()));
    }

    void rescoringStartsFromZeroAndReplacesTypedText() {
        harness::Run run;
        Module1::StartAttempt(1);
        Module1::AnswerSheet[1] = "2";
        Module1::AnswerSheet[18] = "ГАБВ";
        QVERIFY(run.show(Form12));
        harness::score();
        QCOMPARE(countBox()->text(), "2");
        // The pupil types into the boxes: nothing else changes.
        QTest::keyClicks(resultBox(1), "xyz");
        QTest::keyClicks(countBox(), "99");
        QCOMPARE(resultBox(1)->text(), "ДАxyz");
        QCOMPARE(Module1::CorrectCount, qint16(2));
        // The second pass must start counting at 0: added to the first it would give 4. It also
        // has to replace the box text as a whole, or "xyz" and "99" would stay.
        harness::score();
        QCOMPARE(resultBox(1)->text(), "ДА");
        QCOMPARE(countBox()->text(), "2");
        QCOMPARE(Module1::CorrectCount, qint16(2));
        QCOMPARE(verdicts(), "+----------------+");
    }

    void opensOnExitAndTabsInItsOrder() {
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show(Form12));
        QCOMPARE(harness::focused(), control<QPushButton>(Form12, "Command2"));
        QStringList expected = {"Text1", "Text2", "Command1"};
        for (int n = 3; n <= 19; ++n)
            expected << QStringLiteral("Text%1").arg(n);
        expected << "Command2";
        // The list holds 21 names: 19 text boxes and 2 buttons. The focus starts on Command2, the
        // last of them, so 21 steps go once round the ring and end where they began.
        QCOMPARE(harness::tabWalk(expected.size()), expected);
        // Return on the focused scoring button scores.
        QCOMPARE(harness::tabWalk(3).last(), "Command1");
        // With nothing answered the count is "0", while an unscored box is empty, so this text
        // shows that the key press did score.
        harness::key(Qt::Key_Return);
        QCOMPARE(countBox()->text(), "0");
    }

    void resultBoxesAreCentredHeavyAndEditable() {
        harness::Run run;
        QVERIFY(run.show(Form12));
        for (int t = 1; t <= 18; ++t) {
            QLineEdit *box = resultBox(t);
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Midlight));
            QCOMPARE(box->font().weight(), QFont::Black);
            QCOMPARE(box->geometry().size(), QSize(41, 25));
            QVERIFY(!box->isReadOnly());
        }
        QCOMPARE(countBox()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(control<QPushButton>(Form12, "Command1")->text(), "Подвести  итоги теста");
        QCOMPARE(control(Form12, "Line1")->pos(), QPoint(16, 264));
    }
};

QTEST_MAIN(ResultsTest)
#include "tst_results.moc"
