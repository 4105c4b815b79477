// Variant 1, tasks 7 to 12 (Form6 … Form9): the keys follow from what the
// pages show, every edit of an answer box reaches the answer sheet as typed,
// and the pages lead on in their order.
#include "harness.h"
#include "pascal.h"
#include "solve.h"

#include "assets/form6_picture1.h"
#include "assets/form7_picture2.h"
#include "assets/form8_picture1.h"
#include "assets/form9_picture1.h"
#include "assets/form9_picture2.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <map>
#include <optional>

namespace {

// The index is the task number itself, so key(7) is the answer to task 7, with no shift to a
// zero-based position.
const QString &key(int task) {
    return Module1::KeyTable(1)[task];
}

// A label that isn't found gives an empty string instead of a null dereference, so the caller's
// own check on the text is what fails.
QString labelText(const char *form, const char *name) {
    auto *l = harness::control<QLabel>(form, name);
    return l ? l->text() : QString();
}

// Types into a box the way a pupil does, after giving it the focus.
QLineEdit *typeInto(const char *form, const char *box, const QString &text) {
    auto *t = harness::control<QLineEdit>(form, box);
    // The null is handed on, so callers wrap the result in QVERIFY before they use the box.
    if (!t)
        return nullptr;
    t->setFocus();
    // Typing adds to what the box already holds, since nothing is cleared here. A box that must
    // start empty needs a fresh page.
    harness::type(t, text);
    return t;
}

// Scores the sheet on the results screen and returns task t's verdict.
QString verdict(int task) {
    // Scoring has to come before the verdict is read. It runs again on each call, so a test that
    // asks for several verdicts scores the same sheet several times.
    harness::score();
    return harness::verdict(task);
}

// Call this before the first row is added. Rows must then stream form, box and task in this order,
// and columns that a test adds afterwards follow these three.
void addBoxes() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("task");
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, running it once per row. Tests that need pages build their own harness::Run, and those
// that fill in answers call StartAttempt(1) before the page is shown.
class Variant1Tasks7to12Test : public QObject {
    Q_OBJECT
  private slots:
    // ---- keys from the shown data ----------------------------------------

    void letterTableNumbersTheAlphabet() {
        // The codes count from 1 while indexOf counts from 0, hence the + 1 below. Ё has its own
        // place at 7, which moves every later letter up by one: without it Й would be 10 and Т 19.
        QCOMPARE(art::Alphabet.size(), 33);
        QCOMPARE(art::Alphabet.indexOf(u'Ё') + 1, 7);
        QCOMPARE(art::Alphabet.indexOf(u'Й') + 1, 11);
        QCOMPARE(art::Alphabet.indexOf(u'Т') + 1, 20);
        // The grid needs at least one cell per letter, and spare cells are allowed.
        QVERIFY(art::LetterCodeRows * art::LetterCodeColumns >= art::Alphabet.size());
    }

    // Splits each shown code into letters in every possible way and keeps those with a single
    // result. For 51201 that is 5-1-20-1, ДАТА: 51 lies beyond the 33 letters, and 0 stands for no
    // letter, so 20 can't be split.
    void task7OnlyOneCodeReadsOneWay() {
        harness::Run run;
        run.screens.form("Form6");
        const QString text = labelText("Form6", "Label3");
        QVERIFY(text.endsWith(u'\n')); // the codes end with a line break
        // Dropping the final line break first keeps split from returning a sixth, empty line.
        const QStringList lines = text.chopped(1).split(u'\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("Даны четыре шифровки:"));
        QStringList once;
        for (const QString &line : lines.mid(1)) {
            // Two blanks of indent and then a digit are required because mid(2) below cuts exactly
            // those two characters off before decoding.
            QVERIFY2(line.startsWith("  ") && line[2].isDigit(), qPrintable(line));
            const QStringList all = solve::readings(line.mid(2), art::Alphabet);
            QVERIFY2(!all.isEmpty(), qPrintable(line));
            if (all.size() == 1)
                once << all;
        }
        // Comparing whole lists also fails when two codes read one way or when none does, not just
        // when the word is wrong.
        QCOMPARE(once, QStringList{key(7)});
    }

    // The statement's example: the readings it names are real readings of
    // its code, and there are still others.
    void task7ExampleNamesRealReadings() {
        harness::Run run;
        run.screens.form("Form6");
        const QString text = labelText("Form6", "Label2");
        // The first run of digits that stands alone as a word is taken for the example code.
        const QRegularExpressionMatch code = QRegularExpression(QStringLiteral("\\b(\\d+)\\b")).match(text);
        QVERIFY(code.hasMatch());
        QCOMPARE(code.captured(1), QStringLiteral("12112"));
        QStringList named;
        // Without UseUnicodePropertiesOption \w matches ASCII letters only, and the Cyrillic words
        // between the quotation marks would not be found.
        for (const auto &m :
             QRegularExpression(QStringLiteral("«(\\w+)»"), QRegularExpression::UseUnicodePropertiesOption)
                 .globalMatch(text))
            named << m.captured(1);
        QCOMPARE(named, (QStringList{"АБАК", "КАК", "АБААБ"}));
        // The three words split 12112 as 1-2-1-12, 12-1-12 and 1-2-1-1-2.
        const QStringList all = solve::readings(code.captured(1), art::Alphabet);
        for (const QString &word : named)
            QVERIFY2(all.contains(word), qPrintable(word));
        // Strictly greater: at least one reading must exist that the text doesn't name, such as
        // 12-11-2.
        QVERIFY(all.size() > named.size());
    }

    // The other codes have several readings, among them these.
    void task7OtherCodesAreAmbiguous_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("some");
        QTest::addColumn<int>("count"); // -1: not counted
        // 20-3-3-5 and 20-33-5. There is no third way, since 35 is past the last letter and the 0
        // can't stand alone.
        QTest::newRow("20335") << "20335" << QStringList{"ТВВД", "ТЯД"} << 2;
        // The closing 20 is fixed because of its 0, so only the leading 211 can vary: 2-1-1, 21-1
        // or 2-11.
        QTest::newRow("21120") << "21120" << QStringList{"БААТ", "УАТ", "БЙТ"} << 3;
        // Every neighbouring pair here (31, 13, 32, 21) is a letter too, so there are more
        // readings than the three named: 3-1-3-2-1, 31-32-1 and 3-13-21.
        QTest::newRow("31321") << "31321" << QStringList{"ВАВБА", "ЭЮА", "ВЛУ"} << -1;
        // This is the code that task 7 asks for, so its count is exactly one.
        QTest::newRow("51201") << "51201" << QStringList{"ДАТА"} << 1;
    }
    void task7OtherCodesAreAmbiguous() {
        QFETCH(QString, code);
        QFETCH(QStringList, some);
        QFETCH(int, count);
        const QStringList all = solve::readings(code, art::Alphabet);
        for (const QString &word : some)
            QVERIFY2(all.contains(word), qPrintable(word + " in " + all.join(' ')));
        // With a count the total must match exactly. With -1 it is enough that there are more
        // readings than the named ones.
        if (count >= 0)
            QCOMPARE(all.size(), count);
        else
            QVERIFY(all.size() > some.size());
    }

    // Runs the label's text as a small program, line by line, with the variables kept in a map.
    // The values go a = 5, b = 4, b = 100 - 5*4 = 80, a = 80/16*5 = 25.
    void task8RunsTheShownAssignments() {
        harness::Run run;
        run.screens.form("Form7");
        const QString text = labelText("Form7", "Label4");
        QVERIFY(text.endsWith(u'\n'));
        std::map<QString, double> vars;
        int statements = 0;
        // The label ends with a line break, and SkipEmptyParts drops the empty piece after it,
        // which would otherwise fail the check for two sides.
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList sides = line.split(QStringLiteral(" := "));
            QCOMPARE(sides.size(), 2);
            QString why;
            // The right side is worked out before the variable is stored, so a line such as b :=
            // 100 - a*b reads the old b.
            const std::optional<double> value = solve::evaluate(sides[1], vars, &why);
            QVERIFY2(value, qPrintable(why));
            vars[sides[0]] = *value;
            ++statements;
        }
        QCOMPARE(statements, 4);
        QCOMPARE(vars.at("b"), 80.0);
        // The key is text, so the number is turned into text first. A whole value such as 25.0
        // becomes "25", without a decimal part.
        QCOMPARE(QString::number(vars.at("a")), key(8));
    }

    // Each column of the listing is run separately and its printed text compared with the key, so
    // changing one column alone breaks the test.
    void task9EveryColumnPrintsTheKey() {
        for (const art::Listing::Column &column : art::Form7Listing.columns())
            QCOMPARE(pascal::outputOf(column), key(9));
    }

    // Same rule as for task 9: the columns must agree with one another as well as with the key.
    void task10EveryColumnPrintsTheKey() {
        for (const art::Listing::Column &column : art::Form8Listing.columns())
            QCOMPARE(pascal::outputOf(column), key(10));
    }

    // Checks that statement and scheme describe the same map before counting the ways from From to
    // To. The count is compared as text, because the key table holds strings.
    void task11CountsThePaths() {
        harness::Run run;
        run.screens.form("Form9");
        // The towns of the statement are the towns of the scheme.
        const QString statement = labelText("Form9", "Label2");
        for (const art::form9::Town &t : art::form9::Towns)
            QVERIFY(statement.contains(QChar(t.name)));
        for (const art::form9::Road &r : art::form9::Roads) {
            int ends = 0;
            // Each comparison adds 0 or 1, so a road scores 2 when both its ends are known towns.
            // A misspelt end gives less than 2, and a town listed twice gives more.
            for (const art::form9::Town &t : art::form9::Towns)
                ends += (t.name == r.from) + (t.name == r.to);
            QCOMPARE(ends, 2);
        }
        QCOMPARE(std::size(art::form9::Roads), size_t(10));
        // The result is optional: an empty one means the roads loop back on themselves, so no
        // number of paths can be given.
        const std::optional<int> paths =
            solve::paths(solve::roadsOf(art::form9::Roads), art::form9::From, art::form9::To);
        QVERIFY2(paths, "the roads run in a circle");
        QCOMPARE(QString::number(*paths), key(11));
    }

    // Reads the filter from the label itself and applies it to the table rows, so a change to the
    // wording, the table or the key alone shows up here.
    void task12FiltersTheTable() {
        harness::Run run;
        run.screens.form("Form9");
        // The groups are field, value, field, whole part and the single digit after the comma. The
        // Unicode option lets \w match the Cyrillic names, and the underscore in Часть_света
        // counts as a word character anyway.
        const QRegularExpression form(
            QStringLiteral("^\\((\\w+) = \"(\\w+)\"\\) ИЛИ \\((\\w+) > (\\d+),(\\d)\\)\\?$"),
            QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch c = form.match(labelText("Form9", "Label5"));
        QVERIFY(c.hasMatch());
        // The condition's fields are columns of the table.
        QCOMPARE(c.captured(1), QString::fromUtf16(art::form9::Fields[1]));
        // This heading holds more than the field name, so only its first line, up to the line
        // break, has to match.
        QVERIFY(QString::fromUtf16(art::form9::Fields[3]).startsWith(c.captured(3) + "\n"));
        const QString part = c.captured(2);
        // Populations are held in tenths, so the limit becomes a whole number too: 50,0 gives 50 *
        // 10 + 0 = 500. The comparison is then exact, with no rounding.
        const int above = c.captured(4).toInt() * 10 + c.captured(5).toInt();
        int count = 0;
        // A country that meets both halves of the condition still counts once. The limit is
        // strict, so a population of exactly 500 tenths doesn't qualify by itself.
        for (const art::form9::Country &country : art::form9::Countries)
            if (QString::fromUtf16(country.partOfWorld) == part || country.populationTenths > above)
                ++count;
        QCOMPARE(std::size(art::form9::Countries), size_t(9));
        QCOMPARE(QString::number(count), key(12));
    }

    // The argument is in tenths. The three values cover a zero before the comma (4), a zero after
    // it that must be kept (620) and three digits in front (1083).
    void task12TableWritesDecimalCommas() {
        QCOMPARE(art::form9::population(4), QStringLiteral("0,4"));
        QCOMPARE(art::form9::population(620), QStringLiteral("62,0"));
        QCOMPARE(art::form9::population(1083), QStringLiteral("108,3"));
    }

    // ---- answer boxes ----------------------------------------------------

    void everyEditCopiesTheWholeText_data() {
        // The box name alone doesn't tell the task: Text1 serves tasks 7, 8, 10 and 11 on
        // different forms, so each row gives form, box and task together.
        addBoxes();
        QTest::newRow("task 7") << "Form6"
                                << "Text1" << 7;
        QTest::newRow("task 8") << "Form7"
                                << "Text1" << 8;
        QTest::newRow("task 9") << "Form7"
                                << "Text2" << 9;
        QTest::newRow("task 10") << "Form8"
                                 << "Text1" << 10;
        QTest::newRow("task 11") << "Form9"
                                 << "Text1" << 11;
        QTest::newRow("task 12") << "Form9"
                                 << "Text2" << 12;
    }
    // Changes one box by typing, deleting, pasting and replacing, and reads the sheet after each
    // change. No step leaves the box or scores, so the copy has to happen on the edit itself.
    void everyEditCopiesTheWholeText() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(int, task);
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show(form));
        // These arrays own the bytes that constData() points to, so they must outlive the call
        // that uses the pointers.
        const QByteArray f = form.toUtf8(), b = box.toUtf8();
        // A reference, so each check below reads the live sheet and not a snapshot.
        auto &sheet = Module1::AnswerSheet;

        QLineEdit *t = typeInto(f.constData(), b.constData(), "2");
        QVERIFY(t);
        QCOMPARE(sheet[task], QStringLiteral("2"));
        harness::type(t, "5");
        QCOMPARE(sheet[task], QStringLiteral("25"));
        QTest::keyClick(t, Qt::Key_Backspace);
        QCOMPARE(sheet[task], QStringLiteral("2"));
        QTest::keyClick(t, Qt::Key_Backspace);
        QCOMPARE(sheet[task], QStringLiteral(""));

        // The box is empty at this point, so the sheet must show the pasted text alone, including
        // its leading blank.
        QApplication::clipboard()->setText(" 25");
        t->paste();
        QCOMPARE(sheet[task], QStringLiteral(" 25"));
        // Home puts the cursor in front of the blank, so the digit goes in at the start and gives
        // "1 25". Copying only the last character typed would fail here.
        QTest::keyClick(t, Qt::Key_Home);
        harness::type(t, "1");
        QCOMPARE(sheet[task], QStringLiteral("1 25"));
        // With everything selected, the paste replaces "1 25" in one edit instead of adding to it.
        t->selectAll();
        QApplication::clipboard()->setText("ДАТА");
        t->paste();
        QCOMPARE(sheet[task], QStringLiteral("ДАТА"));
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(sheet[task], QStringLiteral(""));

        // Only the box's own task was written.
        for (int other = 1; other <= 18; ++other)
            if (other != task)
                QCOMPARE(sheet[other], QStringLiteral(""));
    }

    // Pairs near misses with each key. The verdict compares text exactly, so blanks, letter case
    // and other spellings of the same number all count as wrong.
    void storedAsTypedAndScored_data() {
        addBoxes();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // The values are streamed in column order: the three from addBoxes first, then typed and
        // expected.
        auto row = [](const char *name, const char *form, const char *box, int task, const QString &typed,
                      const char *verdict) {
            QTest::newRow(name) << form << box << task << typed << verdict;
        };
        row("7 key", "Form6", "Text1", 7, "ДАТА", "ДА");
        row("7 lower case", "Form6", "Text1", 7, "дата", "НЕТ");
        // The two vowels are Latin, so the word looks like the key on screen but differs in its
        // characters.
        row("7 Latin A", "Form6", "Text1", 7,
            "Д"
            "A"
            "Т"
            "A",
            "НЕТ");
        row("7 leading blank", "Form6", "Text1", 7, " ДАТА", "НЕТ");
        // ТЯД is a true reading of 20335, but that code can also be read as ТВВД, so it isn't the
        // answer.
        row("7 another code", "Form6", "Text1", 7, "ТЯД", "НЕТ");
        row("8 key", "Form7", "Text1", 8, "25", "ДА");
        row("8 leading blank", "Form7", "Text1", 8, " 25", "НЕТ");
        row("8 trailing blank", "Form7", "Text1", 8, "25 ", "НЕТ");
        // 025 and 25,0 equal 25 as numbers and still score НЕТ.
        row("8 leading zero", "Form7", "Text1", 8, "025", "НЕТ");
        row("8 decimal comma", "Form7", "Text1", 8, "25,0", "НЕТ");
        row("9 key", "Form7", "Text2", 9, "14", "ДА");
        row("9 blank inside", "Form7", "Text2", 9, "1 4", "НЕТ");
        row("10 key", "Form8", "Text1", 10, "5", "ДА");
        row("10 trailing blank", "Form8", "Text1", 10, "5 ", "НЕТ");
        row("11 key", "Form9", "Text1", 11, "7", "ДА");
        row("11 in words", "Form9", "Text1", 11, "семь", "НЕТ");
        row("12 key", "Form9", "Text2", 12, "6", "ДА");
        row("12 full stop", "Form9", "Text2", 12, "6.", "НЕТ");
    }
    void storedAsTypedAndScored() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(int, task);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show(form));
        QVERIFY(typeInto(qPrintable(form), qPrintable(box), typed));
        // Checked before scoring, so a wrong verdict can be told apart from an answer that was
        // altered on its way into the sheet.
        QCOMPARE(Module1::AnswerSheet[task], typed);
        QCOMPARE(verdict(task), expected);
    }

    // ---- the chain and the focus -----------------------------------------

    void focusOrder_data() {
        // The first name in each list is the control that has the focus when the page appears, and
        // the rest follow in Tab order.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Form6") << "Form6" << QStringList{"Command1", "Picture1", "Text1"};
        QTest::newRow("Form7") << "Form7" << QStringList{"Command1", "Text1", "Text2", "Picture2"};
        QTest::newRow("Form8") << "Form8" << QStringList{"Command1", "Picture1", "Text1"};
        // Form9 is the one page here that opens on a picture instead of its button.
        QTest::newRow("Form9") << "Form9"
                               << QStringList{"Picture1", "Command1", "Text1", "Text2", "Picture2"};
    }
    void focusOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show(form));
        // Must come before the next line, which calls window() on the result.
        QVERIFY(harness::focused());
        QCOMPARE(harness::focused()->window(), run.form(qPrintable(form)));
        QCOMPARE(harness::focused()->objectName(), order[0]);
        // The first control already has the focus, so a list of three needs two Tab presses,
        // compared with the list from its second name on.
        QCOMPARE(harness::tabWalk(int(order.size()) - 1), order.mid(1));
        QCOMPARE(harness::focused()->window(), run.form(qPrintable(form)));
    }

    void pageButtonShowsNextThenHidesOwn_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("next");
        QTest::newRow("Form6") << "Form6"
                               << "Form7";
        QTest::newRow("Form7") << "Form7"
                               << "Form8";
        QTest::newRow("Form8") << "Form8"
                               << "Form9";
        QTest::newRow("Form9") << "Form9"
                               << "Form10";
    }
    void pageButtonShowsNextThenHidesOwn() {
        QFETCH(QString, form);
        QFETCH(QString, next);
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show(form));
        // Drops the events from opening the page, so the log holds just what the click causes.
        run.log.clear();
        harness::click(harness::control<QPushButton>(qPrintable(form), "Command1"));
        // The order is part of the check: the next page appears before the old one goes, so there
        // is no moment without a visible page.
        QCOMPARE(run.log.events, (QStringList{"show " + next, "hide " + form}));
        QCOMPARE(run.visible(), QStringList{next});
    }

    // Return or Space on the focused page button moves on with nothing
    // answered; on Form9 the button is one Tab away from the picture.
    void keyOnPageButtonMovesOn_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QList<int>>("tasks");
        // Each key is tried on each of the four pages, which gives eight rows. The task list names
        // the answers that must still be empty afterwards.
        for (int k : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
            const char *name = k == Qt::Key_Return ? "Return" : "Space";
            QTest::addRow("Form6 %s", name) << "Form6"
                                            << "Form7" << k << 0 << QList<int>{7};
            QTest::addRow("Form7 %s", name) << "Form7"
                                            << "Form8" << k << 0 << QList<int>{8, 9};
            QTest::addRow("Form8 %s", name) << "Form8"
                                            << "Form9" << k << 0 << QList<int>{10};
            QTest::addRow("Form9 %s", name) << "Form9"
                                            << "Form10" << k << 1 << QList<int>{11, 12};
        }
    }
    void keyOnPageButtonMovesOn() {
        QFETCH(QString, form);
        QFETCH(QString, next);
        QFETCH(int, key);
        QFETCH(int, tabs);
        QFETCH(QList<int>, tasks);
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show(form));
        harness::tabWalk(tabs);
        // The key press below names no target, so this makes sure that the page button is the one
        // to receive it.
        QCOMPARE(harness::focused(), harness::control<QWidget>(qPrintable(form), "Command1"));
        run.log.clear();
        harness::key(Qt::Key(key));
        QCOMPARE(run.log.events, (QStringList{"show " + next, "hide " + form}));
        for (int t : tasks)
            QCOMPARE(Module1::AnswerSheet[t], QStringLiteral(""));
    }

    // The picture has the focus when Form9 opens, so stray keys land there. The blank in "7 6",
    // Return and Space would press a focused button, so the empty log shows that none of them
    // reached it.
    void typingOnTheRoadSchemeChangesNothing() {
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show("Form9"));
        QWidget *picture = harness::control<QWidget>("Form9", "Picture1");
        QCOMPARE(harness::focused(), picture);
        run.log.clear();
        harness::type(picture, "7 6");
        for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Space, Qt::Key_Delete})
            harness::key(k);
        QCOMPARE(harness::focused(), picture);
        QCOMPARE(harness::control<QLineEdit>("Form9", "Text1")->text(), QString());
        QCOMPARE(harness::control<QLineEdit>("Form9", "Text2")->text(), QString());
        QCOMPARE(Module1::AnswerSheet[11], QStringLiteral(""));
        QCOMPARE(Module1::AnswerSheet[12], QStringLiteral(""));
        QCOMPARE(run.log.events, QStringList());
        QCOMPARE(run.visible(), QStringList{"Form9"});
    }

    // A hidden page keeps what was typed, and the sheet keeps the answers
    // until scoring: the whole road through the four pages.
    void answersSurviveTheRoadToScoring() {
        harness::Run run;
        Module1::StartAttempt(1);
        QVERIFY(run.show("Form6"));
        struct Step {
            const char *form, *box;
            int task;
        };
        // The steps must stay in page order, because a change of form is made by pressing the
        // button of the page before.
        const Step steps[] = {{"Form6", "Text1", 7},  {"Form7", "Text1", 8},  {"Form7", "Text2", 9},
                              {"Form8", "Text1", 10}, {"Form9", "Text1", 11}, {"Form9", "Text2", 12}};
        const char *previous = "Form6";
        for (const Step &s : steps) {
            // Compares the characters, since two equal string literals need not share one address.
            if (qstrcmp(s.form, previous) != 0) {
                harness::click(harness::control<QPushButton>(previous, "Command1"));
                previous = s.form;
            }
            QVERIFY(typeInto(s.form, s.box, key(s.task)));
        }
        // Leaves the last page, so all four have been passed before the checks.
        harness::click(harness::control<QPushButton>("Form9", "Command1"));
        QCOMPARE(harness::control<QLineEdit>("Form6", "Text1")->text(), key(7));
        QVERIFY(!run.form("Form6")->isVisible());
        // verdict() scores anew for each step, so this also requires that repeated scoring leaves
        // the answers as they were.
        for (const Step &s : steps)
            QCOMPARE(verdict(s.task), QStringLiteral("ДА"));
    }

    // ---- texts that must stand exactly -----------------------------------

    void exactTexts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control"); // empty: the window's caption
        QTest::addColumn<QString>("text");
        // An empty control name would leave the row's title incomplete, so the word caption stands
        // in for it there. The column itself still gets the empty string.
        auto row = [](const char *form, const char *control, const QString &text) {
            QTest::addRow("%s %s", form, *control ? control : "caption") << form << control << text;
        };
        row("Form6", "", "Вариант 1. Часть 2.");
        row("Form6", "Label5", "ЧАСТЬ 2.");
        row("Form6", "Label4",
            "Ответом к заданиям этой части (7-18) является набор символов (букв или цифр), которые следует "
            "записывать в специальном поле. После выполнения заданий нажмите кнопку ДАЛЕЕ");
        row("Form6", "Frame1", "В7.");
        // The closing line break belongs to the expected text. The task 7 test relies on it when
        // it cuts the last character off.
        row("Form6", "Label3", "Даны четыре шифровки:\n  20335\n  21120\n  31321\n  51201\n");
        row("Form6", "Label1", "ОТВЕТ:");
        row("Form6", "Command1", "ДАЛЕЕ");
        row("Form7", "Frame1", "В8.");
        row("Form7", "Label4", "a := 5\nb := 4\nb := 100 - a*b\na := b/16*a\n");
        row("Form7", "Label1", "ОТВЕТ:");
        row("Form7", "Frame2", "В9.");
        row("Form7", "Label2", "ОТВЕТ:");
        row("Form7", "Command1", "ДАЛЕЕ");
        row("Form8", "Frame1", "В10.");
        row("Form8", "Label1", "ОТВЕТ:");
        row("Form8", "Command1", "ДАЛЕЕ");
        row("Form9", "Frame1", "В11.");
        row("Form9", "Label1", "ОТВЕТ:");
        row("Form9", "Frame2", "В12.");
        // The task 12 test takes its condition from this same label, so its pattern has to follow
        // a change of this text.
        row("Form9", "Label5", "(Часть_света = \"Африка\") ИЛИ (Население > 50,0)?");
        row("Form9", "Label3", "ОТВЕТ:");
        row("Form9", "Command1", "ДАЛЕЕ");
    }
    void exactTexts() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, text);
        harness::Run run;
        // The page is fetched without being shown and no attempt is started, as the texts don't
        // depend on either.
        vb::Form &f = run.screens.form(form);
        if (control.isEmpty()) {
            QCOMPARE(f.windowTitle(), text);
            return;
        }
        QObject *o = f.findChild<QObject *>(control);
        QVERIFY(o);
        // Stays empty for a control that is neither label, button nor group box. All the texts
        // listed are non-empty, so such a control fails the comparison instead of passing
        // unnoticed.
        QString shown;
        if (auto *l = qobject_cast<QLabel *>(o))
            shown = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(o))
            shown = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(o))
            shown = g->title();
        QCOMPARE(shown, text);
    }

    void pageButtonFont_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qreal>("points");
        QTest::newRow("Form6") << "Form6" << 14.25;
        // Form7 has the smaller button text, 12 points against 14.25 on the other three.
        QTest::newRow("Form7") << "Form7" << 12.0;
        QTest::newRow("Form8") << "Form8" << 14.25;
        QTest::newRow("Form9") << "Form9" << 14.25;
    }
    void pageButtonFont() {
        QFETCH(QString, form);
        QFETCH(qreal, points);
        harness::Run run;
        const QFont font = run.screens.form(form).findChild<QPushButton *>("Command1")->font();
        // The expected family comes from a font built the same way, so the check also holds on a
        // system that shows another family in place of Candara.
        QCOMPARE(font.family(), vb::Font("Candara", points).family()); // as the named family shows here
        QCOMPARE(font.pointSizeF(), points);
        QVERIFY(font.bold() && font.italic());
    }
};

// Supplies main(), which creates the application object and runs the tests. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Variant1Tasks7to12Test)
#include "tst_variant1_tasks7_12.moc"
