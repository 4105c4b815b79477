// Answers survive whatever a pupil (or the clipboard) puts into a box.
#include "harness.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>

using harness::control;

namespace {
// Task 7's box on variant 1's Form6, shown as the chain shows it.
QLineEdit *taskSevenBox(harness::Run &run) {
    Module1::StartAttempt(1);
    if (!run.show("Form6"))
        return nullptr;
    auto *box = control<QLineEdit>("Form6", "Text1");
    box->setFocus();
    return box;
}

QString scoreOf(int task) {
    harness::score();
    return harness::verdict(task);
}

void paste(QLineEdit *box, const QString &text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

class HostileTest : public QObject {
    Q_OBJECT
  private slots:
    void megabytePasteIsStoredAndScored() {
        harness::Run run;
        QLineEdit *box = taskSevenBox(run);
        QVERIFY(box);
        QString huge;
        huge.reserve(1 << 20);
        while (huge.size() < (1 << 20))
            huge += QStringLiteral("ДАТА дата 12345 ");
        huge.truncate(1 << 20);
        QElapsedTimer clock;
        clock.start();
        paste(box, huge);
        QCOMPARE(Module1::AnswerSheet[7].size(), huge.size());
        QVERIFY(Module1::AnswerSheet[7] == huge);
        harness::type(box, "!"); // still takes keys
        QVERIFY(Module1::AnswerSheet[7] == huge + "!");
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(Module1::AnswerSheet[7], QString());
        paste(box, huge);
        QCOMPARE(scoreOf(7), "НЕТ");
    }

    void unusualCodeUnitsStoredExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("outside the BMP") << QString::fromUcs4(U"ДА😀ТА𝔸");
        QTest::newRow("right-to-left marks") << QString(QChar(0x200F)) + "ДАТА" + QChar(0x202E);
        QTest::newRow("control characters") << QString("Д\tА\rТ\nА") + QChar(0x1b) + QChar(0x7f);
        QTest::newRow("NUL") << QString("ДА") + QChar(0) + "ТА";
        QTest::newRow("lone surrogate") << QString("ДАТА") + QChar(0xD800);
        QTest::newRow("combining mark") << QString("ДАТА") + QChar(0x0301);
        QTest::newRow("key then NUL") << QString("ДАТА") + QChar(0);
    }
    void unusualCodeUnitsStoredExactly() {
        QFETCH(QString, text);
        harness::Run run;
        QLineEdit *box = taskSevenBox(run);
        QVERIFY(box);
        paste(box, text);
        QCOMPARE(box->text(), text);
        QCOMPARE(Module1::AnswerSheet[7].size(), text.size());
        QVERIFY(Module1::AnswerSheet[7] == text); // code unit for code unit
        QCOMPARE(scoreOf(7), "НЕТ");
    }

    void tenThousandKeystrokes() {
        harness::Run run;
        QLineEdit *box = taskSevenBox(run);
        QVERIFY(box);
        Module1::Answers before = Module1::AnswerSheet;
        const QString keys = QStringLiteral("ДАТА 25 ");
        for (int i = 0; i < 10000; ++i) {
            const QChar c = keys[i % keys.size()];
            if (i % 7 == 6)
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                harness::type(box, c);
        }
        QCOMPARE(Module1::AnswerSheet[7], box->text());
        QVERIFY(box->text().size() > 7000);
        before[7] = box->text();
        QCOMPARE(Module1::AnswerSheet, before); // no other task moved
    }
};

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
