// Answers survive whatever a pupil (or the clipboard) puts into a box, and
// a double click on a page button moves on as the screens lie.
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

    // The second click of a double click lands on whatever the next screen
    // shows at that place: nothing, as a rule, since the windows differ in
    // place; where it is the next page's own page button (Form19's lies under
    // Form20's), that page moves on too, its tasks unanswered.
    void doubleClickOnEveryPageButton_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("skipped");
        QTest::newRow("variant 1") << 1 << QStringList{};
        QTest::newRow("variant 2") << 2 << QStringList{"Form20"};
    }
    void doubleClickOnEveryPageButton() {
        QFETCH(int, variant);
        QFETCH(QStringList, skipped);
        harness::Run run;
        run.start();
        harness::click(control<QPushButton>("Form1", "Command1"));
        harness::click(control<QPushButton>("Form2", variant == 1 ? "Command1" : "Command2"));
        auto pageButton = [](vb::Form *f) -> QPushButton * {
            for (QPushButton *b : f->findChildren<QPushButton *>())
                if (b->text() == "ДАЛЕЕ" || b->text() == "ИТОГИ  ТЕСТА")
                    return b;
            return nullptr;
        };
        QStringList seen, skips;
        while (!run.visible().contains("Form12")) {
            QCOMPARE(run.visible().size(), 1);
            vb::Form *f = run.form(qPrintable(run.visible().first()));
            seen << f->objectName();
            QPushButton *button = pageButton(f);
            QVERIFY(button);
            const QPoint at = button->mapToGlobal(button->rect().center());
            harness::click(button);
            if (QWidget *under = QApplication::widgetAt(at)) {
                auto *next = qobject_cast<vb::Form *>(under->window());
                QVERIFY(next);
                if (under == pageButton(next))
                    skips << next->objectName();
                else // a frame, a label or the window: nothing to press
                    QVERIFY2(!qobject_cast<QAbstractButton *>(under) && !qobject_cast<QLineEdit *>(under),
                             qPrintable(f->objectName() + " second click lands on " + under->objectName()));
                QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
                QCoreApplication::processEvents();
            }
        }
        QCOMPARE(skips, skipped);
        QStringList chain;
        for (int n = variant == 1 ? 3 : 13, last = n + 8; n <= last; ++n)
            if (!skipped.contains(QStringLiteral("Form%1").arg(n)))
                chain << QStringLiteral("Form%1").arg(n);
        QCOMPARE(seen, chain);
        for (int t = 1; t <= 18; ++t)
            QCOMPARE(Module1::AnswerSheet[t], QString()); // nothing was answered on the way
    }
};

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
