// The last two pages of variant 2: Form20 (tasks 13 to 15) and Form21
// (tasks 16 to 18, then the results screen).
#include "harness.h"
#include "solve.h"

#include "assets/form21_picture2.h"
#include "assets/form21_picture3.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using art::form21::Fragments;
using art::form21::Queries;

const QString &key(int task) {
    return Module1::KeyTable(2)[task];
}

// A missing label gives a null string instead of a crash. The patterns then find nothing in it,
// and the check that follows in the calling test fails before any capture is used.
QString labelText(const char *form, const char *name) {
    QLabel *l = harness::control<QLabel>(form, name);
    return l ? l->text() : QString();
}

// The captures of a pattern in a shown text; empty when it does not occur.
QStringList captures(const QString &text, const QString &pattern) {
    // match() takes the first occurrence anywhere in the text unless the pattern carries its own ^
    // or $. mid(1) drops the whole match, so index 0 of the result is the pattern's first group.
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.capturedTexts().mid(1) : QStringList();
}

// Task 14's calculator: 1 takes one away, 2 doubles.
const solve::Commands &commands() {
    // Built once and handed out by reference. The characters are the names under which programs
    // write the commands, so a program is a string of digits: "21212" takes 3 through 6, 5, 10 and
    // 9 to 18.
    static const solve::Commands listed = {{u'1', [](int x) { return x - 1; }},
                                           {u'2', [](int x) { return x * 2; }}};
    return listed;
}

// Task 16: the chain, its first symbol, the chain again.
QString apply(const QString &chain) {
    // A chain of n symbols grows to 2n + 1: "УЖ" gives five symbols, and a second call gives
    // eleven. An empty chain stays empty.
    return chain + chain.left(1) + chain;
}

// The space a widget fills, for the overlap test. A label without a picture counts by the
// rectangle of its words, as its box may reach under a neighbour; anything else counts by its full
// size, in window coordinates so that siblings compare on one scale.
QRect occupied(const QWidget *w) {
    if (auto *l = qobject_cast<const QLabel *>(w); l && l->pixmap().isNull())
        return harness::textRect(l);
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

// Reaches the given task's box, on the page it stands on, from Form20 on.
QLineEdit *boxOf(int task) {
    // Holds for tasks 13 to 18. The boxes are numbered from 1 on each page: task 13 is Text1 on
    // Form20 (13 - 12), task 18 is Text3 on Form21 (18 - 15).
    const char *form = task <= 15 ? "Form20" : "Form21";
    const QString name = QStringLiteral("Text%1").arg(task <= 15 ? task - 12 : task - 15);
    return harness::control<QLineEdit>(form, qPrintable(name));
}

} // namespace

// The key tests work the answers out again from label texts and from the tables behind the
// pictures, then compare them with the stored key. The later ones drive the pages through the
// harness and read Module1::AnswerSheet and the event log. Those that look at entries call
// StartAttempt(2) first, because they count on a blank answer sheet. A slot ending in _data
// supplies the rows for the slot it is named after.
class Variant2Tasks13To18Test : public QObject {
    Q_OBJECT
  private slots:
    // ---- keys proven from what the pages show ----

    void task13Key() {
        harness::Run run;
        run.screens.form("Form20");
        const QStringList c = captures(labelText("Form20", "Label2"), "число ([01]+) из двоичной системы");
        QCOMPARE(c.size(), 1);
        // Reads the binary digits from the left, doubling and adding: 1000110 goes 1, 2, 4, 8, 17,
        // 35, 70.
        int value = 0;
        for (QChar bit : c[0])
            value = value * 2 + (bit == u'1');
        QCOMPARE(QString::number(value), key(13));
    }

    void task14Key() {
        harness::Run run;
        run.screens.form("Form20");
        QCOMPARE(labelText("Form20", "Label7"),
                 QStringLiteral("       1. вычти 1\n        2. умножь на два"));
        const QStringList q = captures(labelText("Form20", "Label10"),
                                       R"(из числа (\d+) числа (\d+), содержащем не более (\d+) команд)");
        QCOMPARE(q.size(), 3);
        const int from = q[0].toInt(), to = q[1].toInt(), most = q[2].toInt();
        // Comparing with a one-element list proves two things at once: the key solves the task,
        // and no other program within the allowed length does.
        QCOMPARE(solve::programs(commands(), from, to, 1, most), QStringList{key(14)});
        // A longer program exists, and it is no answer.
        QVERIFY(!solve::programs(commands(), from, to, most + 1, most + 3).isEmpty());

        // The example: its digits, one command a line, and what it does.
        const QString example = labelText("Form20", "Label9");
        const QStringList e = captures(example, R"(^\(Например, (\d+) – это алгоритм:\n)");
        QCOMPARE(e.size(), 1);
        QString spelled;
        const QStringList lines = example.split(u'\n');
        QCOMPARE(lines.size(), 8);
        // Skips the heading and takes one line per digit of the program, leaving out whatever
        // follows. A comma after a command is list punctuation and is cut off before the
        // comparison.
        for (const QString &line : lines.mid(1, e[0].size())) {
            const QString command = line.endsWith(u',') ? line.chopped(1) : line;
            QVERIFY2(command == "вычти 1" || command == "умножь на 2", qPrintable(line));
            spelled += command == "вычти 1" ? u'1' : u'2';
        }
        QCOMPARE(spelled, e[0]);
        const QStringList turns = captures(example, R"(преобразует число (\d+) в (\d+)\.\))");
        QCOMPARE(turns.size(), 2);
        QCOMPARE(solve::perform(e[0], commands(), turns[0].toInt()), std::optional(turns[1].toInt()));
        // 5 goes to 4, 8, 7, 14 and 13, which tries both commands on fixed numbers, whatever the
        // label says.
        QCOMPARE(solve::perform("12121", commands(), 5), std::optional(13));
    }

    void task15Key() {
        harness::Run run;
        run.screens.form("Form20");
        const QString s = labelText("Form20", "Label4");
        const QStringList rate = captures(s, R"((\d+) бит/с)"), size = captures(s, R"((\d+) Кбайт)");
        QCOMPARE(rate.size(), 1);
        QCOMPARE(size.size(), 1);
        const qint64 bits = solve::kbytesToBits(size[0].toLongLong());
        // Stands before the division because integer division drops a remainder: 100 bits at 30
        // bit/s would come out as 3 and look exact.
        QCOMPARE(bits % rate[0].toLongLong(), 0);
        QCOMPARE(QString::number(bits / rate[0].toLongLong()), key(15));
    }

    void task16Key() {
        harness::Run run;
        run.screens.form("Form21");
        const QStringList example = captures(labelText("Form21", "Label7"),
                                             R"(была цепочка (\S+), то результатом .* цепочка (\S+)\.$)");
        QCOMPARE(example, (QStringList{"ЛЕС", "ЛЕСЛЛЕС"}));
        QCOMPARE(apply(example[0]), example[1]);
        const QStringList given =
            captures(labelText("Form21", "Label8"), R"(^Дана цепочка символов (\S+)\.)");
        QCOMPARE(given, QStringList{"УЖ"});
        QCOMPARE(apply(given[0]), QStringLiteral("УЖУУЖ"));
        // The key is the rule applied twice: УЖУУЖ + У + УЖУУЖ. Stopping after one application is
        // a wrong answer, which a scoring row below holds to.
        QCOMPARE(apply(apply(given[0])), key(16));
    }

    void task17Key() {
        using namespace art::form21;
        harness::Run run;
        run.screens.form("Form21");
        const QString statement = labelText("Form21", "Label3");
        // The comma or full stop after each name makes sure the statement shows the name up to its
        // end, not a longer one that starts the same way.
        QVERIFY(statement.contains("файлу " + FileName + FileExtension + ","));
        QVERIFY(statement.contains("сервере " + ServerName + TopLevelDomain + ","));
        QVERIFY(statement.contains("протоколу " + Scheme + "."));
        const QString address = Scheme + "://" + ServerName + TopLevelDomain + "/" + FileName + FileExtension;

        const solve::Fragments table = solve::fragmentsOf(Fragments);
        // The map keeps one entry per letter, so its size counts different letters. It also shows
        // which key letter is unknown before spell() is tried.
        std::map<QString, QString> byLetter(table.begin(), table.end());
        QCOMPARE(int(byLetter.size()), 7);
        for (QChar letter : key(17))
            QVERIFY(byLetter.count(QString(letter)));
        QCOMPARE(solve::spell(key(17), table), std::optional(address));

        // Every way of cutting the address into the table's fragments, any
        // fragment any number of times: there is only the key's.
        QCOMPARE(solve::spellings(address, table), QStringList{key(17)});
    }

    void task18Key() {
        std::map<QString, solve::Query> query;
        QSet<QString> words;
        for (const auto &q : Queries) {
            // Each query joins its words with one operator, a blank either side.
            QVERIFY(!(q.text().contains(art::form21::And) && q.text().contains(art::form21::Or)));
            const std::optional<solve::Query> parsed = solve::Query::parse(q.text());
            QVERIFY2(parsed, qPrintable(q.text()));
            // Splitting the raw text by its operator gives the words in written order, so this
            // shows that parse() lost, added or moved none. The operators include their blanks,
            // hence no trimming.
            QCOMPARE(parsed->words(),
                     q.text().split(q.text().contains(art::form21::Or) ? art::form21::Or : art::form21::And));
            query.emplace(q.letter, *parsed);
            for (const QString &w : parsed->words())
                words.insert(w);
        }
        QCOMPARE(words, (QSet<QString>{"ядро", "атом", "формула"}));
        QCOMPARE(Queries[1].text(), QStringLiteral("ядро & атом"));
        QCOMPARE(Queries[3].text(), QStringLiteral("ядро | атом"));

        // Each kind of page: the subset of the words it holds.
        QStringList all = words.values();
        all.sort();
        // Three words give 2^3 = 8 kinds, from the page with none of them to the page with all
        // three.
        const QList<QStringList> kinds = solve::pageKinds(all);
        QCOMPARE(kinds.size(), qsizetype(1) << all.size());
        // A page found by a query of the key is found by every later one,
        // so the counts ascend in the key's order whatever pages exist.
        const QString order = key(18);
        QCOMPARE(order.size(), 4);
        // Neighbours in the key are enough, since the inclusion carries over from one query to the
        // next. at() throws for a letter that has no query, so a key with a stray letter cannot
        // pass.
        for (const QStringList &page : kinds)
            for (int i = 0; i + 1 < order.size(); ++i)
                QVERIFY(!query.at(order[i]).finds(page) || query.at(order[i + 1]).finds(page));

        // With one page of each kind the counts are all different: sorting
        // by them gives the key and nothing else.
        std::map<QString, int> count;
        // A count starts at 0 and finds() adds 0 or 1 for each kind. Over the eight kinds "ядро &
        // атом" reaches 2 (with and without формула) and "ядро | атом" reaches 6.
        for (const auto &[letter, q] : query)
            for (const QStringList &page : kinds)
                count[letter] += q.finds(page);
        QStringList letters;
        for (const auto &[letter, n] : count)
            letters << letter;
        std::sort(letters.begin(), letters.end(),
                  [&](const QString &a, const QString &b) { return count[a] < count[b]; });
        // Equal counts would leave the sorted order open, so strict growth is checked before the
        // letters are joined and compared with the key.
        for (int i = 0; i + 1 < letters.size(); ++i)
            QVERIFY(count[letters[i]] < count[letters[i + 1]]);
        QCOMPARE(letters.join(QString()), order);
    }

    // ---- every edit copies the whole text ----

    void everyEditUpdatesTheEntry_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("typed");
        // Nothing is scored in this test, so the text need not be a full answer: tasks 16 to 18
        // get just the beginning of theirs.
        QTest::newRow("13") << 13 << "70";
        QTest::newRow("14") << 14 << "21212";
        QTest::newRow("15") << 15 << "16";
        QTest::newRow("16") << 16 << "УЖУУЖ";
        QTest::newRow("17") << 17 << "ДГЕ";
        QTest::newRow("18") << 18 << "ВБ";
    }
    void everyEditUpdatesTheEntry() {
        QFETCH(int, task);
        QFETCH(QString, typed);
        harness::Run run;
        Module1::StartAttempt(2);
        run.screens.setVisible(task <= 15 ? "Form20" : "Form21", true);
        QLineEdit *box = boxOf(task);
        QVERIFY(box);
        box->setFocus();
        for (int i = 1; i <= typed.size(); ++i) {
            harness::type(box, typed.mid(i - 1, 1));
            QCOMPARE(Module1::AnswerSheet[task], typed.left(i));
        }
        for (int i = typed.size() - 1; i >= 0; --i) {
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(Module1::AnswerSheet[task], typed.left(i));
        }
        QCOMPARE(Module1::AnswerSheet[task], QStringLiteral(""));
        // The box is empty by now, so the paste becomes its whole text. The leading blank and the
        // lower case show that the entry is neither trimmed nor changed in case.
        QGuiApplication::clipboard()->setText(" " + typed.toLower());
        box->paste();
        QCOMPARE(Module1::AnswerSheet[task], " " + typed.toLower());
        // No other task's entry moved.
        for (int t = 1; t <= 18; ++t)
            if (t != task)
                QCOMPARE(Module1::AnswerSheet[t], QStringLiteral(""));
    }

    // ---- stored unchanged, judged by the results screen ----

    void scoredOnTheResultsScreen_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("13 right") << 13 << "70"
                                  << "ДА";
        QTest::newRow("13 blank before") << 13 << " 70"
                                         << "НЕТ";
        QTest::newRow("14 right") << 14 << "21212"
                                  << "ДА";
        // A program that works but is too long, such as 12121212 (3, 2, 4, 3, 6, 5, 10, 9, 18),
        // must be refused. value(0) gives an empty string when the search finds none, which the
        // test checks for first.
        QTest::newRow("14 over-long algorithm")
            << 14 << solve::programs(commands(), 3, 18, 6, 8).value(0) << "НЕТ";
        QTest::newRow("15 right") << 15 << "16"
                                  << "ДА";
        QTest::newRow("15 blank after") << 15 << "16 "
                                        << "НЕТ";
        QTest::newRow("15 unit") << 15 << "16 с"
                                 << "НЕТ";
        QTest::newRow("15 unit attached") << 15 << "16с"
                                          << "НЕТ";
        QTest::newRow("16 right") << 16 << "УЖУУЖУУЖУУЖ"
                                  << "ДА";
        QTest::newRow("16 one application") << 16 << "УЖУУЖ"
                                            << "НЕТ";
        QTest::newRow("16 lower case") << 16 << "ужуужуужууж"
                                       << "НЕТ";
        QTest::newRow("17 right") << 17 << "ДГЕБВАЖ"
                                  << "ДА";
        // In the Latin rows the letter looks the same as the Cyrillic one but has another
        // character code, so the answer differs from the key.
        QTest::newRow("17 Latin A") << 17 << "ДГЕБВAЖ"
                                    << "НЕТ";
        QTest::newRow("17 Latin B") << 17 << "ДГЕБBАЖ"
                                    << "НЕТ";
        QTest::newRow("17 Latin E") << 17 << "ДГEБВАЖ"
                                    << "НЕТ";
        QTest::newRow("18 right") << 18 << "ВБАГ"
                                  << "ДА";
        QTest::newRow("18 Latin B") << 18 << "BБАГ"
                                    << "НЕТ";
        QTest::newRow("18 Latin A") << 18 << "ВБAГ"
                                    << "НЕТ";
    }
    void scoredOnTheResultsScreen() {
        QFETCH(int, task);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        // Guards the row whose text is computed: an empty answer would get НЕТ for the wrong
        // reason.
        QVERIFY(!typed.isEmpty());
        harness::Run run;
        Module1::StartAttempt(2);
        run.screens.setVisible("Form20", true); // as Form19's ДАЛЕЕ does
        // Both pages are passed through whatever the task, because Command1 on Form20 is what
        // brings up Form21. The answer is typed while its own page is up: before the click for 13
        // to 15, after it for 16 to 18.
        if (task <= 15)
            harness::type(boxOf(task), typed);
        harness::click(harness::control<QPushButton>("Form20", "Command1"));
        if (task >= 16)
            harness::type(boxOf(task), typed);
        QCOMPARE(Module1::AnswerSheet[task], typed);
        harness::click(harness::control<QPushButton>("Form21", "Command1"));
        QCOMPARE(run.visible(), QStringList{"Form12"});
        harness::score();
        // With a single answer given, the other five must read НЕТ, so a verdict that lands in the
        // wrong row shows up even when the total is right.
        for (int t = 13; t <= 18; ++t)
            QCOMPARE(harness::verdict(t), t == task ? verdict : QStringLiteral("НЕТ"));
        QCOMPARE(harness::count(), verdict == "ДА" ? "1" : "0");
        // The hidden page keeps what was typed.
        QCOMPARE(boxOf(task)->text(), typed);
    }

    // ---- the chain ----

    void nextShowsForm21ThenHidesForm20() {
        harness::Run run;
        Module1::StartAttempt(2);
        run.screens.setVisible("Form20", true);
        run.log.clear();
        harness::click(harness::control<QPushButton>("Form20", "Command1"));
        // The next page appears before the old one goes, the reverse of the results button on
        // Form21, which hides first.
        QCOMPARE(run.log.events, (QStringList{"show Form21", "hide Form20"}));
        QCOMPARE(run.visible(), QStringList{"Form21"});
        for (int t = 13; t <= 15; ++t)
            QCOMPARE(Module1::AnswerSheet[t], QStringLiteral(""));
    }

    void resultsHideForm21ThenShowForm12() {
        harness::Run run;
        Module1::StartAttempt(2);
        run.screens.setVisible("Form21", true);
        run.log.clear();
        QPushButton *results = harness::control<QPushButton>("Form21", "Command1");
        QCOMPARE(results->text(), QStringLiteral("ИТОГИ  ТЕСТА"));
        harness::click(results);
        QCOMPARE(run.log.events, (QStringList{"hide Form21", "show Form12"}));
        QCOMPARE(run.visible(), QStringList{"Form12"});
        // Opening the results page fills none of its boxes; the scoring test reads verdicts after
        // harness::score().
        for (int i = 1; i <= 19; ++i) {
            const QString box = QStringLiteral("Text%1").arg(i);
            QCOMPARE(harness::control<QLineEdit>("Form12", qPrintable(box))->text(), QString());
        }
        for (int t = 16; t <= 18; ++t)
            QCOMPARE(Module1::AnswerSheet[t], QStringLiteral(""));
    }

    void keysPressTheFocusedPageButton_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("press");
        QTest::addColumn<QStringList>("events");
        const QStringList next{"show Form21", "hide Form20"}, results{"hide Form21", "show Form12"};
        // The number counts the Tab steps from the page's first focus to Command1: three on Form20
        // (Text2, Text1, Command1), five on Form21. The key is cast to int because a row value
        // must have its column's exact type.
        QTest::newRow("Form20 Return") << "Form20" << 3 << int(Qt::Key_Return) << next;
        QTest::newRow("Form20 Space") << "Form20" << 3 << int(Qt::Key_Space) << next;
        QTest::newRow("Form21 Return") << "Form21" << 5 << int(Qt::Key_Return) << results;
        QTest::newRow("Form21 Space") << "Form21" << 5 << int(Qt::Key_Space) << results;
    }
    void keysPressTheFocusedPageButton() {
        QFETCH(QString, form);
        QFETCH(int, tabs);
        QFETCH(int, press);
        QFETCH(QStringList, events);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show(form));
        harness::tabWalk(tabs);
        // A wrong number of Tabs fails here, before the key goes to some other widget.
        QCOMPARE(harness::focused(), harness::control<QPushButton>(qPrintable(form), "Command1"));
        run.log.clear();
        harness::key(Qt::Key(press));
        QCOMPARE(run.log.events, events);
    }

    void focusOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("tabs");
        // The list ends with the first control again, so it proves that Tab comes full circle with
        // no extra stop.
        QTest::newRow("Form20") << "Form20"
                                << "Text3" << QStringList{"Text2", "Text1", "Command1", "Text3"};
        QTest::newRow("Form21") << "Form21"
                                << "Picture3"
                                << QStringList{"Text3", "Text2", "Picture2", "Text1", "Command1", "Picture3"};
    }
    void focusOrder() {
        QFETCH(QString, form);
        QFETCH(QString, first);
        QFETCH(QStringList, tabs);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show(form));
        vb::Form *f = run.form(qPrintable(form));
        QCOMPARE(f->windowTitle(), form);
        QCOMPARE(f->style(), vb::WindowStyle::Sizable);
        QVERIFY(harness::focused());
        QCOMPARE(harness::focused()->objectName(), first);
        QCOMPARE(harness::tabWalk(int(tabs.size())), tabs);
    }

    // ---- layout ----

    void frameCaptions() {
        harness::Run run;
        QStringList captions;
        for (const char *form : {"Form20", "Form21"}) {
            run.screens.form(form);
            for (const char *frame : {"Frame1", "Frame2", "Frame3"})
                captions << harness::control<QGroupBox>(form, frame)->title();
        }
        QCOMPARE(captions, (QStringList{"В13.", "В14.", "В15.", "В16.", "В17.", "В18."}));
    }

    // Where boxes overlap, the statements are worded short enough that no
    // text runs under another control.
    void noTextRunsUnderAnotherControl_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form20") << "Form20";
        QTest::newRow("Form21") << "Form21";
    }
    void noTextRunsUnderAnotherControl() {
        QFETCH(QString, form);
        harness::Run run;
        vb::Form &f = run.screens.form(form);
        for (QGroupBox *frame : f.findChildren<QGroupBox *>()) {
            // Direct children are the siblings that share one frame; a nested control would
            // naturally overlap its own parent. Starting j at i + 1 takes each pair once and never
            // a control with itself.
            QList<QWidget *> kids = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (int i = 0; i < kids.size(); ++i)
                for (int j = i + 1; j < kids.size(); ++j)
                    QVERIFY2(!occupied(kids[i]).intersects(occupied(kids[j])),
                             qPrintable(frame->objectName() + ": " + kids[i]->objectName() + " and " +
                                        kids[j]->objectName()));
        }
    }

    // Task 15's "ОТВЕТ:" is created after the statement it overlaps, so it
    // lies in front of it.
    void answerLabelLiesInFrontOfStatement() {
        harness::Run run;
        run.screens.form("Form20");
        const QObjectList &stack = harness::control<QGroupBox>("Form20", "Frame3")->children();
        // indexOf() gives -1 for a widget that is not in the list, so both are checked first;
        // otherwise a missing statement would count as lying behind. Sibling widgets later in the
        // list are drawn on top.
        const qsizetype statement = stack.indexOf(harness::control<QLabel>("Form20", "Label4"));
        const qsizetype answer = stack.indexOf(harness::control<QLabel>("Form20", "Label5"));
        QVERIFY(statement >= 0 && answer >= 0);
        QVERIFY(answer > statement);
    }
};

QTEST_MAIN(Variant2Tasks13To18Test)
#include "tst_variant2_tasks13_18.moc"
