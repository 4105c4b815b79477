// Answers survive whatever a pupil, or the clipboard, puts into a box.
#include "harness.h"

using Module1::AnswerSheet;

namespace {
// Leaves the caret in the box of variant 1's task 7, whose key is "ДАТА".
bool enterTask7(harness::Run &run) {
    if (!run.open(Form6))
        return false;
    harness::click(harness::answerBox(course::task(1, 7)));
    return true;
}

QString verdictOnTask7() {
    harness::score();
    return harness::resultBox(7)->text();
}
} // namespace

class HostileTest : public QObject {
    Q_OBJECT
  private slots:
    void megabytePasteIsKeptAndScored() {
        harness::Run run;
        QVERIFY(enterTask7(run));
        // Sixteen code units repeated 65536 times make 1,048,576, with the key's own letters at
        // the very start.
        const QString huge = QString("ДАТА дата 12345 ").repeated(1 << 16);
        harness::paste(huge);
        QVERIFY(AnswerSheet[7] == huge);
        harness::type("!"); // still takes keys
        QVERIFY(AnswerSheet[7] == huge + "!");
        // Selecting everything before Delete empties the box, so the second paste starts from
        // nothing instead of joining the first.
        harness::key(Qt::Key_A, Qt::ControlModifier);
        harness::key(Qt::Key_Delete);
        QCOMPARE(AnswerSheet[7], "");
        harness::paste(huge);
        QCOMPARE(verdictOnTask7(), "НЕТ");
    }

    void unusualCodeUnitsAreKeptExactly_data() {
        QTest::addColumn<QString>("text");
        // Each of the two symbols outside the BMP takes a surrogate pair, so these six characters
        // are eight code units.
        QTest::newRow("outside the BMP") << QString::fromUcs4(U"ДА😀ТА𝔸");
        QTest::newRow("right-to-left marks") << QString(QChar(0x200F)) + "ДАТА" + QChar(0x202E);
        QTest::newRow("control characters") << QString("Д\tА\rТ\nА") + QChar(0x1b) + QChar(0x7f);
        // The NUL is joined on as a QChar because a plain literal would be cut short at it.
        QTest::newRow("NUL") << QString("ДА") + QChar(0) + "ТА";
        QTest::newRow("lone surrogate") << QString("ДАТА") + QChar(0xD800);
        QTest::newRow("combining mark") << QString("ДАТА") + QChar(0x0301);
        QTest::newRow("key then NUL") << QString("ДАТА") + QChar(0);
    }
    void unusualCodeUnitsAreKeptExactly() {
        QFETCH(QString, text);
        harness::Run run;
        QVERIFY(enterTask7(run));
        harness::paste(text);
        QCOMPARE(harness::answerBox(course::task(1, 7))->text(), text);
        QCOMPARE(AnswerSheet[7], text);
        // Every row holds the key's four letters in order, so НЕТ shows that the extra units still
        // count in scoring.
        QCOMPARE(verdictOnTask7(), "НЕТ");
    }

    void tenThousandKeystrokes() {
        harness::Run run;
        QVERIFY(enterTask7(run));
        Module1::Answers expected = harness::markSheet();
        expected[7].clear();
        const QString keys = "ДАТА 25 ";
        for (int i = 0; i < 10000; ++i) {
            // Every seventh step erases: 8572 typed characters less 1428 backspaces leave 7144.
            // Six characters precede each backspace, so chop(1) has something to remove.
            if (i % 7 == 6) {
                harness::key(Qt::Key_Backspace);
                expected[7].chop(1);
            } else {
                harness::type(keys[i % keys.size()]);
                expected[7] += keys[i % keys.size()];
            }
        }
        // The whole sheet is compared, so a keystroke that landed in another task's answer fails
        // too.
        QCOMPARE(AnswerSheet, expected);
    }
};

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
