// Tasks 7 to 18: every edit reaches the task's own entry as typed, only the key
// itself scores, and each statement says how to write it.
#include "harness.h"

#include <QRegularExpression>

using Module1::AnswerSheet;

class TypingTest : public QObject {
    Q_OBJECT
  private slots:
    void everyEditWritesItsOwnEntryOnly_data() { course::addTaskRows(7, 18); }
    void everyEditWritesItsOwnEntryOnly() {
        QFETCH(Task, task);
        harness::Run run;
        QVERIFY(run.open(task.screen));
        // The whole sheet is compared, not just one entry, so a box that also wrote to a
        // neighbouring task would be caught.
        Module1::Answers expected = harness::markSheet();
        // Carries state from call to call: it first puts the text into `expected`, then compares.
        // The sheet and the box must agree after every single edit, not only at the end.
        const auto sheetHolds = [&](const QString &text) {
            expected[task.number] = text;
            return AnswerSheet == expected && harness::answerBox(task)->text() == text;
        };
        const QString key = task.key();
        harness::click(harness::answerBox(task));
        // Checks each prefix. For the key "ДАТА" the entry has to read "Д", "ДА", "ДАТ" and "ДАТА"
        // in turn.
        for (qsizetype n = 1; n <= key.size(); ++n) {
            harness::type(key[n - 1]);
            QVERIFY(sheetHolds(key.left(n)));
        }
        // Counts down to 0, the empty entry. The signed qsizetype is what lets the loop end, as an
        // unsigned n would never fall below 0.
        for (qsizetype n = key.size() - 1; n >= 0; --n) {
            harness::key(Qt::Key_Backspace);
            QVERIFY(sheetHolds(key.left(n)));
        }
        harness::paste(" 25");
        QVERIFY(sheetHolds(" 25"));
        // Home puts the caret before the blank. Typing "1" gives "1 25" with the caret behind the
        // 1, so Delete removes the blank and leaves "125".
        harness::key(Qt::Key_Home);
        harness::type("1");
        QVERIFY(sheetHolds("1 25"));
        harness::key(Qt::Key_Delete);
        QVERIFY(sheetHolds("125"));
        harness::key(Qt::Key_A, Qt::ControlModifier);
        // Replaces the selected text. Lower case, commas, blanks and Latin letters must all be
        // kept, because the entry is stored as typed and judged only when scored.
        harness::paste("г,ф, BE байт");
        QVERIFY(sheetHolds("г,ф, BE байт"));
        harness::key(Qt::Key_A, Qt::ControlModifier);
        harness::key(Qt::Key_Delete);
        QVERIFY(sheetHolds(""));
    }

    void typingStartsAtOnceWhereABoxHasTheFocus() {
        harness::Run run;
        QVERIFY(run.open(Form18));
        harness::type("5");
        QCOMPARE(AnswerSheet[10], "5");
    }

    void onlyTheKeyScores_data() {
        QTest::addColumn<Task>("task");
        QTest::addColumn<QString>("typed");
        // Puts the key itself before the near misses, so each task has one row that must score.
        // Without it a task that never scored would pass.
        const auto rows = [](int variant, int number, const QStringList &nearMisses) {
            const Task &task = course::task(variant, number);
            for (const QString &typed : QStringList{task.key()} + nearMisses)
                QTest::newRow(qUtf8Printable(task.name() + ": '" + typed + "'")) << task << typed;
        };
        // \x41 \x42 \x43 \x45 \x50 \x54 are the Latin A B C E P T.
        rows(1, 7, {"дата", "Д\x41Т\x41", " ДАТА", "ТЯД"});
        rows(1, 8, {" 25", "25 ", "025", "25,0"});
        rows(1, 9, {"1 4"});
        rows(1, 10, {"5 "});
        rows(1, 11, {"семь"});
        rows(1, 12, {"6."});
        rows(1, 13, {" 6", "1101111"});
        rows(1, 14, {"1 1 2 2", "1,1,2,2"});
        rows(1, 15, {"4096 байт", "4096 ", "4"});
        // A hex escape takes in every hex digit after it. Here it is followed by another escape, a
        // Cyrillic letter or the end of the string; a digit or a Latin A to F would become part of
        // it.
        rows(1, 16, {"гфбрт", "Г Ф Б Р Т", "Г,Ф,Б,Р,Т", "ГФБ\x50\x54", "ВУП\x43"});
        rows(1, 17, {"Б\x42\x45Д\x41ЖГ", "Б,В,Е,Д,А,Ж,Г", "бведажг"});
        rows(1, 18, {"Г\x41Б\x42", "Г А Б В", "ВБАГ"});
        rows(2, 7, {"атид", "\x41ТИД", "А\x54ИД", "АТИД ", "ИТАД"});
        rows(2, 8, {" 10", "010", "10.0"});
        rows(2, 9, {"84 ", "084", "84,0"});
        rows(2, 10, {"5.0", "05"});
        rows(2, 11, {" 8", "8.0", "08"});
        rows(2, 12, {"2 ", "02", "2,0"});
        rows(2, 13, {" 70"});
        rows(2, 14, {"212211"}); // also makes 18 of 3, but is too long
        rows(2, 15, {"16 ", "16 с", "16с"});
        rows(2, 16, {"УЖУУЖ", "ужуужуужууж"});
        rows(2, 17, {"ДГЕБВ\x41Ж", "ДГЕБ\x42АЖ", "ДГ\x45БВАЖ"});
        rows(2, 18, {"\x42БАГ", "ВБ\x41Г"});
    }
    void onlyTheKeyScores() {
        QFETCH(Task, task);
        QFETCH(QString, typed);
        harness::Run run;
        QVERIFY(run.open(task.screen));
        harness::answer(task, typed);
        // Goes on through the real page buttons up to the results screen, so the answer also has
        // to survive each change of page before it is scored.
        for (zurk::Screen page = task.screen; page != Form12; page = course::page(page).next)
            harness::click(harness::pageButton(page));
        QCOMPARE(AnswerSheet[task.number], typed);

        harness::score();
        const bool right = typed == task.key();
        // Starts from 18 minuses and changes one place, index 6 for task 7. The other tasks are
        // blank and must stay wrong, which is why the count can only be "1" or "0".
        QCOMPARE(harness::verdicts(), QString(18, u'-').replace(task.number - 1, 1, right ? "+" : "-"));
        QCOMPARE(harness::countBox()->text(), right ? "1" : "0");
    }

    void statementSaysHowToWriteTheAnswer_data() { course::addTaskRows(7, 18); }
    void statementSaysHowToWriteTheAnswer() {
        QFETCH(Task, task);
        QStringList phrases;
        // The first character is enough to tell the kind, since a key is all digits or all
        // capitals. Task 14 has digits too, but they list commands and are not a number, so it is
        // told apart before the general case.
        if (task.key().front().isLetter())
            phrases = {"русскими", "ПРОПИСНЫМИ буквами", "без пробелов[. ]"};
        else if (task.number == 14)
            phrases = {"лишь номера команд без пробелов"};
        else
            phrases = {"В ответе укажите одно (целое )?число"};
        if (task.number == 15)
            phrases << "Единицы измерения писать не нужно";
        // The last pattern is anchored with $: the hint about capitals has to close the statement,
        // not just occur in it.
        if (task.number == 7 && task.variant() == 2)
            phrases << "может не быть настоящим словом"
                    << R"(\(Ответ вводите ПРОПИСНЫМИ буквами\)$)";

        harness::Run run;
        for (const QString &phrase : phrases)
            QVERIFY2(harness::statementOf(task).contains(QRegularExpression(phrase)), qUtf8Printable(phrase));
    }
};

QTEST_MAIN(TypingTest)
#include "tst_typing.moc"
