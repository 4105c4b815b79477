// Variant 2, tasks 1 to 6 (Form13, Form14, Form15): the keys follow from the
// data the pupil sees, each button records its place, the tasks of a page do
// not disturb each other, the chain moves on, and the windows are ordinary
// sizable windows whose controls stay where they were put.
#include "harness.h"

#include "assets/form13_picture1.h"
#include "assets/form14_picture1.h"
#include "assets/form14_picture2.h"
#include "shell/taskpage.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

using vb::TextSide;

namespace {

// A page opened as the pupil reaches it: the menu has started variant 2.
vb::Form *open(harness::Run &run, const char *page) {
    // The attempt is started before the page is shown, so the keys and the answer sheet the tests
    // read afterwards belong to variant 2. The page is shown directly, without walking through the
    // pages before it.
    Module1::StartAttempt(2);
    run.screens.setVisible(page, true);
    QCoreApplication::processEvents();
    return run.form(page);
}

// Maps to the top-level window, so rectangles of controls nested in different frames can be
// compared with each other. The window's own position on the screen does not enter into it.
QRect inWindow(const QWidget *w) {
    return {w->mapTo(w->window(), QPoint()), w->size()};
}

// Where a label's text lands, in window coordinates.
QRect textRect(const QLabel *l) {
    // The label's own alignment and wrapping are handed to the font metrics, so the result is the
    // area the words cover, which can be much smaller than the label. The overlap and distance
    // checks depend on that difference.
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
    return {l->mapTo(l->window(), text.topLeft()), text.size()};
}

// Every label with text under a container, the container included.
QList<QLabel *> textLabels(QWidget *in) {
    // findChildren leaves out the widget it is called on, so a container that is itself a label
    // has to be added by hand.
    QList<QLabel *> all = in->findChildren<QLabel *>();
    if (auto *self = qobject_cast<QLabel *>(in))
        all.prepend(self);
    // Labels that carry a pixmap and labels without text are dropped, so pictures never count as
    // option texts.
    QList<QLabel *> texts;
    for (QLabel *l : all)
        if (l->pixmap().isNull() && !l->text().isEmpty())
            texts << l;
    return texts;
}

// A click where the pupil's pointer would land, delivered to whatever
// control the window finds at that point.
void clickAt(vb::Form *form, QPoint inForm) {
    // The click goes to the native window, not to a chosen widget, so stacking and overlap decide
    // who receives it. harness::click is given its target control instead, so it cannot answer
    // that question.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, inForm);
    QCoreApplication::processEvents();
}

// One part-1 task: its page, its buttons (named in any order), whether they
// stand in a column, where their texts are and on which side.
struct Task {
    const char *page;
    int task;
    QStringList buttons;
    bool column;
    const char *texts;
    TextSide side;
};

// Rows must stay in task order, because taskNumber finds a task by its index. The order of the
// button names within a row does not matter, since byPlace sorts them by position.
const Task tasks[] = {
    {"Form13", 1, {"Option1", "Option2", "Option3", "Option4"}, false, "Label3", TextSide::Right},
    {"Form13", 2, {"Option13", "Option14", "Option15", "Option16"}, false, "Label11", TextSide::Right},
    {"Form13", 3, {"Option9", "Option10", "Option11", "Option12"}, false, "Label14", TextSide::Left},
    {"Form14", 4, {"Option5", "Option6", "Option7", "Option8"}, true, "Frame2", TextSide::Right},
    {"Form14", 5, {"Option1", "Option2", "Option3", "Option4"}, false, "Label10", TextSide::Left},
    {"Form15", 6, {"Option5", "Option6", "Option7", "Option8"}, false, "Label2", TextSide::Right},
};

// Valid for t from 1 to 6; task 1 is row 0.
const Task &taskNumber(int t) {
    return tasks[t - 1];
}

// The task's buttons as the pupil sees them: left to right along the row,
// top to bottom down the column.
QList<QRadioButton *> byPlace(const Task &t) {
    QList<QRadioButton *> buttons;
    for (const QString &name : t.buttons) {
        auto *b = harness::control<QRadioButton>(t.page, qPrintable(name));
        // QTEST_ASSERT stops the program on a missing button. QVERIFY would not do here: it leaves
        // with a plain return, which a function that returns a value cannot use.
        QTEST_ASSERT(b);
        buttons << b;
    }
    // Only one coordinate is compared, so small differences in height within a row do not affect
    // the order. Index 0 of the result is place 1, the number the tests expect in the answer
    // sheet.
    std::sort(buttons.begin(), buttons.end(), [&t](QRadioButton *a, QRadioButton *b) {
        return t.column ? inWindow(a).top() < inWindow(b).top() : inWindow(a).left() < inWindow(b).left();
    });
    return buttons;
}

// The option text that stands just beside a button, on the task's side, in
// the line of the button; nullptr if none does.
QLabel *textBeside(const Task &t, QRadioButton *button) {
    QWidget *in = harness::control<QWidget>(t.page, t.texts);
    QTEST_ASSERT(in);
    // Button and text are both taken in window coordinates, because the text may sit in another
    // container than the button.
    const QRect b = inWindow(button);
    QLabel *best = nullptr;
    int bestScore = 0;
    for (QLabel *l : textLabels(in)) {
        const QRect text = textRect(l);
        // The free space between button and text on the side where the text is expected. It is
        // negative when the two overlap or the text lies on the other side.
        const int gap = t.side == TextSide::Right ? text.left() - b.right() : b.left() - text.right();
        const int line = l->fontMetrics().height();
        // Measured to the middle of the text's first line, so a wrapped text is judged by where it
        // begins. With the text's top at 100, a line height of 16 and the button's centre at 110,
        // the offset is |108 - 110| = 2.
        const int offLine = std::abs(text.top() + line / 2 - b.center().y());
        // A text more than 10 pixels away, or more than one line height off the button's line,
        // belongs to another button or to none.
        if (gap < 0 || gap > 10 || offLine > line)
            continue;
        // The smallest sum of gap and line offset wins: a gap of 5 with an offset of 2 scores 7
        // and beats a gap of 3 with an offset of 6. On a tie the label found first stays.
        if (!best || gap + offLine < bestScore)
            best = l, bestScore = gap + offLine;
    }
    return best;
}

// The texts in order of place. A button without a text beside it gives an empty string, so index i
// still stands for place i + 1 and a missing text shows up in the comparison.
QStringList optionTexts(const Task &t) {
    QStringList texts;
    for (QRadioButton *b : byPlace(t)) {
        QLabel *l = textBeside(t, b);
        texts << (l ? l->text() : QString());
    }
    return texts;
}

// Reads a label the test cannot do without; a wrong name stops the program instead of giving an
// empty text.
QString labelText(const char *page, const char *name) {
    auto *l = harness::control<QLabel>(page, name);
    QTEST_ASSERT(l);
    return l->text();
}

// The position (1-based) of the one option text that satisfies `fits`, or 0
// if none or several do.
template <class Fits> int onlyOption(const QStringList &texts, Fits fits) {
    // 0 can mean "none yet" because positions start at 1. For "96 бит", "192 бита", "768 бит",
    // "1536 бит" and a test for 768 the result is 3.
    int found = 0;
    for (int i = 0; i < texts.size(); ++i)
        if (fits(texts[i])) {
            // A second match makes the question ambiguous, so it is reported like no match at all
            // and checkKey rejects it.
            if (found)
                return 0;
            found = i + 1;
        }
    return found;
}

// The key's option: the position the key expects must be the one the data
// proves, and the text beside that button must be the proven answer.
void checkKey(int task, int proven, const QString &answer) {
    // A failed check returns from checkKey only, not from the test that called it. The key tests
    // therefore call it as their last statement.
    QVERIFY2(proven > 0, "exactly one option must be the computed answer");
    const QString key = Module1::KeyTable(2)[task];
    // This comparison also protects the lookup below: the key is used as a button index only once
    // it equals the proven position.
    QCOMPARE(key, QString::number(proven));
    const Task &t = taskNumber(task);
    QLabel *beside = textBeside(t, byPlace(t)[key.toInt() - 1]);
    QVERIFY(beside);
    QCOMPARE(beside->text(), answer);
}

// Covers the options of every task on the page, in no promised order of place; use byPlace where
// the place matters.
QList<QRadioButton *> pageOptions(vb::Form *f) {
    return f->findChildren<QRadioButton *>();
}

// Where every control of a page stands, from the client area's corner.
using Places = std::map<QWidget *, QRect>;
// Takes in nested controls at every depth. The entries are keyed by widget pointer, so two results
// can be compared only while the same form and its controls exist.
Places placesOf(vb::Form *f) {
    Places places;
    for (QWidget *w : f->findChildren<QWidget *>())
        places[w] = inWindow(w);
    return places;
}

} // namespace

// QtTest runs each private slot as a test, except those whose names end in _data, which supply
// rows. Every test builds its own harness::Run and opens its page afresh, so none relies on what
// another has clicked.
class Variant2Part1Test : public QObject {
    Q_OBJECT
  private slots:
    // ---- the keys, proven from what the pages show ----

    void task1Key() {
        harness::Run run;
        open(run, "Form13");
        // The numbers are read from the statement on the page, so a changed text changes the
        // computed answer and no longer fits an unchanged key.
        const auto bytes = QRegularExpression(R"((\d+) байт)").match(labelText("Form13", "Label2"));
        const auto count = QRegularExpression(R"((\d+) символ)").match(labelText("Form13", "Label7"));
        QVERIFY(bytes.hasMatch() && count.hasMatch());
        // Characters times bytes per character gives 96 bytes, and times 8 gives 768 bits. The
        // bare 96 is also among the options, so leaving out the last factor would prove a
        // different place.
        const int bits = count.captured(1).toInt() * bytes.captured(1).toInt() * 8;
        QCOMPARE(bits, 768);
        const QStringList texts = optionTexts(taskNumber(1));
        // Accepts both "бит" and "бита", and is anchored at both ends so that an option with any
        // other unit or extra words does not match.
        const QRegularExpression inBits(R"(^(\d+) бита?$)");
        const int proven = onlyOption(texts, [&](const QString &s) {
            const auto m = inBits.match(s);
            return m.hasMatch() && m.captured(1).toInt() == bits;
        });
        // value() returns an empty string for index -1, so when nothing was proven the call is
        // still valid and checkKey reports the failure.
        checkKey(1, proven, texts.value(proven - 1));
    }

    void task2Key() {
        harness::Run run;
        open(run, "Form13");
        const QString expression = labelText("Form13", "Label6");
        // The whole label must have this form before it is taken apart. The search below would
        // otherwise skip a comparison it cannot read, and the answer would be worked out from an
        // incomplete condition.
        QVERIFY(QRegularExpression(R"(^\(X [<>] \d+\)( И \(X [<>] \d+\))*\?$)").match(expression).hasMatch());
        std::vector<std::pair<QChar, int>> comparisons;
        for (const auto &m : QRegularExpression(R"(\(X ([<>]) (\d+)\))").globalMatch(expression))
            comparisons.emplace_back(m.captured(1)[0], m.captured(2).toInt());
        QCOMPARE(comparisons.size(), size_t(3));
        // True when x meets all comparisons. For (X > 4), (X < 7), (X < 6) only 5 passes among the
        // options: 3 and 4 fail the first, 6 fails the last.
        auto holds = [&](int x) {
            return std::all_of(comparisons.begin(), comparisons.end(),
                               [x](auto c) { return c.first == u'>' ? x > c.second : x < c.second; });
        };
        const QStringList texts = optionTexts(taskNumber(2));
        const int proven = onlyOption(texts, [&](const QString &s) {
            // toInt gives 0 for text that is no number, so the flag is needed to keep such an
            // option from being tried as 0.
            bool number = false;
            const int x = s.toInt(&number);
            return number && holds(x);
        });
        checkKey(2, proven, "5");
    }

    void task3Key() {
        using namespace art::form13;
        harness::Run run;
        open(run, "Form13");
        using Link = std::tuple<char, char, int>;
        std::set<Link> table;
        for (int r = 0; r < StationCount; ++r) {
            // The cost table has to be symmetric with an empty diagonal; only then does reading
            // one half of it, as below, lose nothing.
            QCOMPARE(costs[r][r], NoConnection);
            for (int c = 0; c < StationCount; ++c) {
                QCOMPARE(costs[r][c], costs[c][r]);
                // r < c takes each road once, with the station of the lower index first. This
                // matches the drawn links, which are ordered by letter, as long as the stations
                // are listed in ascending order.
                if (r < c && costs[r][c] != NoConnection)
                    table.insert({stations[r], stations[c], costs[r][c]});
            }
        }
        QCOMPARE(table.size(), size_t(7));
        int proven = 0, matches = 0;
        for (size_t i = 0; i < schemes.size(); ++i) {
            std::set<Link> drawn;
            // A drawn road may be stored in either direction, so its ends are sorted: a road from
            // C to A costing 2 becomes (A, C, 2). Comparing sets then ignores the order of the
            // roads too.
            for (const Road &road : schemes[i])
                drawn.insert({std::min(road.from, road.to), std::max(road.from, road.to), road.cost});
            if (drawn == table)
                proven = int(i) + 1, ++matches;
        }
        // Two schemes that both fit the table would make the question ambiguous, so exactly one
        // match is required, not merely at least one.
        QCOMPARE(matches, 1);
        checkKey(3, proven, QStringLiteral("%1)").arg(proven));
    }

    void task4Key() {
        harness::Run run;
        open(run, "Form14");
        // Takes the path from "D:" up to the first space or full stop, so the punctuation of the
        // sentence does not end up in a directory name.
        const auto start = QRegularExpression(R"((D:(\\[^\\\s.]+)+))").match(labelText("Form14", "Label1"));
        QVERIFY(start.hasMatch());
        const QString moves = labelText("Form14", "Label12");
        const auto up = QRegularExpression(R"(на (\S+) уровн)").match(moves);
        QVERIFY(up.hasMatch());
        const QStringList words = {"один", "два", "три", "четыре"};
        // The position in the word list gives the number: "два" has index 1 and yields 2. An
        // unknown word has index -1, yields 0 and fails the next check.
        const int levels = words.indexOf(up.captured(1)) + 1;
        QCOMPARE(levels, 2);
        QStringList path = start.captured(1).split(u'\\');
        // There must be strictly more parts than levels to climb, so that the drive itself
        // remains.
        QVERIFY(path.size() > levels);
        path.resize(path.size() - levels);
        // The directories entered afterwards are appended in the order in which the text names
        // them; swapping two of them would lead to another of the options.
        for (const auto &m : QRegularExpression(R"(в каталог ([^\s.,]+))").globalMatch(moves))
            path << m.captured(1);
        const QString answer = path.join(u'\\');
        QCOMPARE(answer, QString("D:\\Фотографии\\Экзамен\\Сочинение"));
        const QStringList texts = optionTexts(taskNumber(4));
        for (const QString &s : texts)
            QCOMPARE(s.left(3), QString("D:\\")); // a Latin D on every drive
        checkKey(4, onlyOption(texts, [&](const QString &s) { return s == answer; }), answer);
    }

    void task5Key() {
        using namespace art::form14;
        harness::Run run;
        open(run, "Form14");
        // The spreadsheet's values, each formula a sum of signed references.
        std::function<int(char, int)> value = [&](char column, int row) {
            // Rows count from 1 and columns from the first column letter, so both are shifted to
            // array indices.
            const QString cell = QString::fromUtf8(cells[row - 1][column - columns[0]]);
            if (!cell.startsWith(u'='))
                return cell.toInt();
            // A leading plus is added unless the formula begins with a minus, so every term has
            // the form sign, column, row. "=B1-A1" becomes "+B1-A1" and gives B1 minus A1.
            QString rest = cell.mid(1);
            if (!rest.startsWith(u'-'))
                rest.prepend(u'+');
            int sum = 0, consumed = 0;
            for (const auto &m : QRegularExpression(R"(([+-])([A-D])([12]))").globalMatch(rest)) {
                const int v = value(m.captured(2)[0].toLatin1(), m.captured(3).toInt());
                sum += m.captured(1) == "+" ? v : -v;
                consumed += m.capturedLength();
            }
            // The terms read must make up the whole formula. A constant or another operator would
            // otherwise be skipped silently and give a wrong sum.
            QTEST_ASSERT(consumed == rest.size());
            return sum;
        };
        const auto range = QRegularExpression(R"(^([A-D])(\d):([A-D])(\d)$)").match(chartRange);
        QVERIFY(range.hasMatch());
        const int row = range.captured(2).toInt();
        std::vector<int> values;
        // Walks the columns of the range's row with both ends included, so the values stand in the
        // order the chart shows them.
        for (char c = range.captured(1)[0].toLatin1(); c <= range.captured(3)[0].toLatin1(); ++c)
            values.push_back(value(c, row));
        QCOMPARE(values, (std::vector<int>{1, 2, 1, 2}));

        // Compares proportions by cross-multiplying, so no division or rounding comes in. For
        // values 1, 2, 1, 2 the ratios 2, 4, 2, 4 fit at shift 0, since 2 * 2 = 4 * 1. The ratios
        // 2, 1, 2, 1 fit only when reading starts one place further on.
        auto inRatio = [&](const std::array<int, 4> &r, size_t shift) {
            for (size_t i = 0; i < 4; ++i)
                if (values[i] * r[shift] != r[(i + shift) % 4] * values[0])
                    return false;
            return true;
        };
        int proven = 0, matches = 0;
        for (size_t i = 0; i < charts.size(); ++i) {
            // Shift 0 is tried for every chart. Other kinds than a pie get no further attempt,
            // because their order is fixed by the axis.
            bool fits = inRatio(charts[i].ratios, 0);
            // A pie may be read from any of its sectors.
            for (size_t s = 1; s < 4 && charts[i].kind == ChartKind::Pie; ++s)
                fits = fits || inRatio(charts[i].ratios, s);
            if (fits)
                proven = int(i) + 1, ++matches;
        }
        QCOMPARE(matches, 1);
        checkKey(5, proven, QStringLiteral("%1)").arg(proven));
    }

    void task6Key() {
        harness::Run run;
        open(run, "Form15");
        // The program has one line for the loop, one for the commands in it and one for its end;
        // the checks below rely on these indices.
        const QStringList lines = labelText("Form15", "Label10").split(u'\n');
        QCOMPARE(lines.size(), 3);
        const auto times = QRegularExpression(R"(^Повтори (\d+) раза?$)").match(lines[0]);
        QVERIFY(times.hasMatch());
        QCOMPARE(lines[2], QString("конец"));
        // One pattern serves for the commands and for the options. It is not anchored, so that it
        // can find several commands in one line.
        const QRegularExpression shift(R"(Сместиться на \((-?\d+), (-?\d+)\))");
        int dx = 0, dy = 0, commands = 0;
        for (const auto &m : shift.globalMatch(lines[1]))
            dx += m.captured(1).toInt(), dy += m.captured(2).toInt(), ++commands;
        QCOMPARE(commands, 3);
        const int passes = times.captured(1).toInt();
        QCOMPARE(passes, 3);
        // The answer undoes the whole movement, hence the minus signs. One pass moves by (-3, 2),
        // three passes by (-9, 6), and the way back is (9, -6). The options also hold the
        // unreversed (-9, 6) and the single pass back (3, -2).
        const int backX = -dx * passes, backY = -dy * passes;
        const QStringList texts = optionTexts(taskNumber(6));
        const int proven = onlyOption(texts, [&](const QString &s) {
            const auto m = shift.match(s);
            // The match must cover the entire option, since the unanchored pattern would also
            // accept a command inside a longer text.
            return m.hasMatch() && m.capturedLength() == s.size() && m.captured(1).toInt() == backX &&
                   m.captured(2).toInt() == backY;
        });
        checkKey(6, proven, QStringLiteral("Сместиться на (%1, %2)").arg(backX).arg(backY));
    }

    // ---- the option texts and the buttons they belong to ----

    void optionTextsStandBesideTheirButtons_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QStringList>("texts");
        // The texts are listed by place, not by button name. For task 2 this shows that the
        // numbers on the page are not in ascending order.
        QTest::newRow("1") << 1 << QStringList{"96 бит", "192 бита", "768 бит", "1536 бит"};
        QTest::newRow("2") << 2 << QStringList{"5", "6", "3", "4"};
        QTest::newRow("3") << 3 << QStringList{"1)", "2)", "3)", "4)"};
        QTest::newRow("4") << 4
                           << QStringList{"D:\\Сочинение\\Экзамен", "D:\\Экзамен\\Сочинение",
                                          "D:\\Фотографии\\Экзамен\\Сочинение",
                                          "D:\\Фотографии\\Сочинение\\Экзамен"};
        QTest::newRow("5") << 5 << QStringList{"1)", "2)", "3)", "4)"};
        QTest::newRow("6") << 6
                           << QStringList{"Сместиться на (-9, 6)", "Сместиться на (3, -2)",
                                          "Сместиться на (9, -6)", "Сместиться на (-6, 9)"};
    }
    void optionTextsStandBesideTheirButtons() {
        QFETCH(int, task);
        QFETCH(QStringList, texts);
        harness::Run run;
        const Task &t = taskNumber(task);
        open(run, t.page);
        QCOMPARE(optionTexts(t), texts);
        // The buttons carry no caption of their own; the words stand in separate labels, which is
        // why textBeside has to find them by position.
        for (QRadioButton *b : byPlace(t))
            QVERIFY(b->text().trimmed().isEmpty());
    }

    // ---- recording ----

    void tasks_data() {
        // Shared rows for the tests that run once per task. QtTest looks for a function named
        // after the test plus _data, so each such test has a small one that forwards here.
        QTest::addColumn<int>("task");
        for (int t = 1; t <= 6; ++t)
            QTest::newRow(qPrintable(QStringLiteral("task %1").arg(t))) << t;
    }

    void recordsByPosition_data() { tasks_data(); }
    void recordsByPosition() {
        QFETCH(int, task);
        harness::Run run;
        const Task &t = taskNumber(task);
        open(run, t.page);
        // The entry must be empty beforehand, or a value left there could pass for the result of a
        // click.
        QCOMPARE(Module1::AnswerSheet[task], QString());
        const QList<QRadioButton *> buttons = byPlace(t);
        for (QRadioButton *b : buttons)
            QVERIFY(!b->isChecked());
        // Out of order, and one twice: each click writes its place.
        for (int place : {3, 1, 4, 2, 2}) {
            // The last two clicks hit the same button, which must stay checked and leave the entry
            // unchanged.
            harness::click(buttons[place - 1]);
            QVERIFY(buttons[place - 1]->isChecked());
            QCOMPARE(Module1::AnswerSheet[task], QString::number(place));
        }
        // Looks at all 18 entries, not just those of the same page, so a button that writes to a
        // neighbouring entry as well is noticed.
        for (int other = 1; other <= 18; ++other)
            if (other != task)
                QCOMPARE(Module1::AnswerSheet[other], QString());
    }

    // Task 2's numbers run against the buttons' names.
    void task2NumbersRunAgainstNames() {
        harness::Run run;
        open(run, "Form13");
        // The pairs are spelled out here and do not go through byPlace, so this test holds the
        // mapping from name to number independently of the sorting.
        const std::pair<const char *, const char *> expected[] = {
            {"Option16", "1"}, {"Option15", "2"}, {"Option14", "3"}, {"Option13", "4"}};
        for (auto [name, number] : expected) {
            harness::click(harness::control<QRadioButton>("Form13", name));
            QCOMPARE(Module1::AnswerSheet[2], QString(number));
        }
    }

    void arrowKeysRecordByPosition_data() { tasks_data(); }
    void arrowKeysRecordByPosition() {
        QFETCH(int, task);
        harness::Run run;
        const Task &t = taskNumber(task);
        open(run, t.page);
        const QList<QRadioButton *> buttons = byPlace(t);
        // The first option is clicked to put the focus into the group; the arrow keys then start
        // from place 1.
        harness::click(buttons[0]);
        QCOMPARE(harness::focused(), buttons[0]);
        // The keys follow the layout: Down and Up for the column of task 4, Right and Left for the
        // rows.
        const Qt::Key forward = t.column ? Qt::Key_Down : Qt::Key_Right;
        const Qt::Key back = t.column ? Qt::Key_Up : Qt::Key_Left;
        for (int place = 2; place <= 4; ++place) {
            harness::key(forward);
            QCOMPARE(harness::focused(), buttons[place - 1]);
            QVERIFY(buttons[place - 1]->isChecked());
            QCOMPARE(Module1::AnswerSheet[task], QString::number(place));
        }
        // The loop ended at place 4, so one step back leads to place 3, which is index 2.
        harness::key(back);
        QVERIFY(buttons[2]->isChecked());
        QCOMPARE(Module1::AnswerSheet[task], QString("3"));
    }

    void lastSelectionDecides() {
        harness::Run run;
        open(run, "Form13");
        const QList<QRadioButton *> buttons = byPlace(taskNumber(1));
        harness::click(buttons[1]); // "192 бита"
        QCOMPARE(Module1::AnswerSheet[1], QString("2"));
        harness::click(buttons[2]); // "768 бит"
        QCOMPARE(Module1::AnswerSheet[1], QString("3"));
        harness::click(buttons[2]);
        QCOMPARE(Module1::AnswerSheet[1], QString("3"));
        QVERIFY(!buttons[1]->isChecked());
    }

    // The pupil's whole road through the three pages, on the key's options.
    void keyOptionsGiveTheKey() {
        harness::Run run;
        open(run, "Form13");
        // The button that leads on is not called the same on every page: Form15 uses Command2.
        const std::pair<const char *, const char *> pages[] = {
            {"Form13", "Command1"}, {"Form14", "Command1"}, {"Form15", "Command2"}};
        for (auto [page, button] : pages) {
            QCOMPARE(run.visible(), QStringList{page});
            // The options are picked through the running attempt's AnswerKey, whereas the
            // comparison after the loop also spells the six values out. A change in the key
            // therefore cannot pass unnoticed.
            for (const Task &t : tasks)
                if (QString(t.page) == page)
                    harness::click(byPlace(t)[Module1::AnswerKey[t.task].toInt() - 1]);
            harness::click(harness::control<QPushButton>(page, button));
        }
        // Entries are indexed by task number, so the range begins at 1 and stops before 7.
        QCOMPARE((QStringList{Module1::AnswerSheet.begin() + 1, Module1::AnswerSheet.begin() + 7}),
                 (QStringList{"3", "1", "2", "3", "4", "3"}));
        for (int t = 1; t <= 6; ++t)
            QCOMPARE(Module1::AnswerSheet[t], Module1::AnswerKey[t]);
    }

    // ---- what a click outside the buttons does ----

    void pages_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("pageTasks");
        QTest::newRow("Form13") << "Form13" << QList<int>{1, 2, 3};
        QTest::newRow("Form14") << "Form14" << QList<int>{4, 5};
        QTest::newRow("Form15") << "Form15" << QList<int>{6};
    }

    void clicksBesideButtonsSelectNothing_data() { pages_data(); }
    void clicksBesideButtonsSelectNothing() {
        QFETCH(QString, page);
        QFETCH(QList<int>, pageTasks);
        harness::Run run;
        vb::Form *f = open(run, qPrintable(page));
        // All points are collected before the first click, so nothing a click might change can
        // influence where the next ones land.
        QList<QPoint> points;
        for (QLabel *l : textLabels(f))
            points << textRect(l).center() << textRect(l).topLeft() + QPoint(2, 2);
        // The centre of the frame and a point near its top left corner, close to the frame's
        // title.
        for (QGroupBox *g : f->findChildren<QGroupBox *>())
            points << inWindow(g).center() << inWindow(g).topLeft() + QPoint(6, 6);
        for (QLabel *l : f->findChildren<QLabel *>())
            if (!l->pixmap().isNull())
                points << inWindow(l).center();
        for (QPoint at : points)
            clickAt(f, at);
        for (QRadioButton *b : pageOptions(f))
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        for (int t : pageTasks)
            QCOMPARE(Module1::AnswerSheet[t], QString());
        // The same kind of click on a button does select it.
        QRadioButton *first = byPlace(taskNumber(pageTasks.front()))[0];
        clickAt(f, inWindow(first).center());
        QVERIFY(first->isChecked());
        QCOMPARE(Module1::AnswerSheet[pageTasks.front()], QString("1"));
    }

    // ---- the tasks of a page are apart ----

    void tasksOfAPageAreExclusiveApart_data() { pages_data(); }
    void tasksOfAPageAreExclusiveApart() {
        QFETCH(QString, page);
        QFETCH(QList<int>, pageTasks);
        harness::Run run;
        open(run, qPrintable(page));
        // Holds only the tasks clicked so far; the ones not yet clicked are skipped in the
        // comparison below.
        std::map<int, int> picked;
        // Each task in turn takes each place; the others keep theirs.
        for (int place = 1; place <= 4; ++place) {
            for (int t : pageTasks) {
                // Gives the tasks of a page different places in the same round: in round 1 task 1
                // takes place 3, task 2 place 4 and task 3 place 1. Over the four rounds each task
                // goes through all four places.
                const int mine = (place + t) % 4 + 1;
                harness::click(byPlace(taskNumber(t))[mine - 1]);
                picked[t] = mine;
                for (int u : pageTasks) {
                    if (!picked.count(u))
                        continue;
                    const QList<QRadioButton *> buttons = byPlace(taskNumber(u));
                    // Every button is compared, not only the picked one, so a second checked
                    // button in a group or a pick lost to another task is caught.
                    for (int i = 0; i < 4; ++i)
                        QCOMPARE(buttons[i]->isChecked(), i + 1 == picked[u]);
                    QCOMPARE(Module1::AnswerSheet[u], QString::number(picked[u]));
                }
            }
        }
    }

    // ---- the chain ----

    void chain_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("press"); // 0: mouse, else the key
        const std::tuple<const char *, const char *, const char *> pages[] = {
            {"Form13", "Command1", "Form14"},
            {"Form14", "Command1", "Form15"},
            {"Form15", "Command2", "Form16"}};
        // Each page gets three rows, so the mouse, Return and Space must all lead on in the same
        // way.
        for (auto [page, button, next] : pages) {
            QTest::newRow(qPrintable(QString(page) + " mouse")) << page << button << next << 0;
            QTest::newRow(qPrintable(QString(page) + " Return"))
                << page << button << next << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QString(page) + " Space"))
                << page << button << next << int(Qt::Key_Space);
        }
    }
    void chain() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, next);
        QFETCH(int, press);
        harness::Run run;
        vb::Form *f = open(run, qPrintable(page));
        auto *b = harness::control<QPushButton>(qPrintable(page), qPrintable(button));
        QVERIFY(b);
        QCOMPARE(b->text(), QString("ДАЛЕЕ"));
        // Opening the page has already logged events; clearing them leaves only those of the step
        // being tested.
        run.log.clear();
        if (press) {
            b->setFocus();
            harness::key(Qt::Key(press));
        } else {
            harness::click(b);
        }
        // The order matters: the next page is shown before the current one is hidden, so a page is
        // on screen throughout the change.
        QCOMPARE(run.log.events, (QStringList{"show " + next, "hide " + page}));
        QCOMPARE(run.visible(), QStringList{next});
        QVERIFY(!f->isVisible());
        // Nothing picked: every entry stays empty.
        for (int t = 1; t <= 18; ++t)
            QCOMPARE(Module1::AnswerSheet[t], QString());
    }

    void focus_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("stops"); // first focus, then each Tab
        // A group of options appears as a single stop, because Tab enters it at one button and
        // then leaves it. The last stop repeats the first, which shows that the walk closes into a
        // circle.
        QTest::newRow("Form13") << "Form13" << QStringList{"Picture1", "Option12", "Command1",
                                                           "Option4",  "Option13", "Picture1"};
        QTest::newRow("Form14") << "Form14" << QStringList{"Command1", "Option2", "Picture1",
                                                           "Picture2", "Option5", "Command1"};
        QTest::newRow("Form15") << "Form15" << QStringList{"Command2", "Option8", "Command2"};
    }
    void focus() {
        QFETCH(QString, page);
        QFETCH(QStringList, stops);
        harness::Run run;
        open(run, qPrintable(page));
        QVERIFY(harness::focused());
        QCOMPARE(harness::focused()->objectName(), stops.front());
        // The first stop was compared above without pressing a key, so one Tab fewer than there
        // are stops is needed.
        QCOMPARE(harness::tabWalk(int(stops.size()) - 1), stops.mid(1));
    }

    // Once an option of a group is picked, Tab enters that group at it.
    void tabEntersAGroupAtItsPick() {
        harness::Run run;
        open(run, "Form14");
        harness::click(harness::control<QRadioButton>("Form14", "Option7"));
        // Puts the focus back at the start of the page's tab order, as the click has moved it into
        // the group. Without a pick the fourth Tab would reach Option5, as the focus test shows.
        harness::control<QPushButton>("Form14", "Command1")->setFocus();
        QCOMPARE(harness::tabWalk(4), (QStringList{"Option2", "Picture1", "Picture2", "Option7"}));
    }

    // ---- the windows ----

    void windowStyle_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Form13") << "Form13";
        QTest::newRow("Form14") << "Form14";
        QTest::newRow("Form15") << "Form15";
    }
    void windowStyle() {
        QFETCH(QString, page);
        harness::Run run;
        vb::Form *f = open(run, qPrintable(page));
        QCOMPARE(f->windowTitle(), page);
        QCOMPARE(f->style(), vb::WindowStyle::Sizable);
        const Qt::WindowFlags flags = f->windowFlags();
        // The window type is a group of bits rather than a single flag, so it is masked out and
        // compared as a whole.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(!(flags & Qt::FramelessWindowHint));
        // Caption, system menu, minimise, maximise and close boxes.
        for (Qt::WindowType hint :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(flags.testFlag(hint));
        QVERIFY(f->isWindow() && f->isVisible());
        // The stored place is the client area's.
        QCOMPARE(f->geometry(), f->storedGeometry());

        // Variant 1's pages stay frameless tool windows.
        vb::Form &form3 = run.screens.form("Form3");
        QCOMPARE(form3.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(form3.windowFlags() & Qt::FramelessWindowHint);
    }

    void minimiseAndRestoreKeepChoices_data() { pages_data(); }
    void minimiseAndRestoreKeepChoices() {
        QFETCH(QString, page);
        QFETCH(QList<int>, pageTasks);
        harness::Run run;
        vb::Form *f = open(run, qPrintable(page));
        // t % 4 is used as an index and spreads the picks: task 1 takes index 1, task 4 takes
        // index 0. The loop at the end relies on the same formula.
        for (int t : pageTasks)
            harness::click(byPlace(taskNumber(t))[(t % 4)]);
        // A copy, not a reference, so that it keeps the state from before minimising.
        const Module1::Answers before = Module1::AnswerSheet;
        f->showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(f->isMinimized());
        f->showNormal();
        QCoreApplication::processEvents();
        QVERIFY(f->isVisible() && !f->isMinimized());
        QCOMPARE(Module1::AnswerSheet, before);
        for (int t : pageTasks) {
            const QList<QRadioButton *> buttons = byPlace(taskNumber(t));
            for (int i = 0; i < 4; ++i)
                QCOMPARE(buttons[i]->isChecked(), i == t % 4);
        }
        QCOMPARE(run.visible(), QStringList{page});
    }

    void resizingMovesNoControl_data() { pages_data(); }
    void resizingMovesNoControl() {
        QFETCH(QString, page);
        harness::Run run;
        vb::Form *f = open(run, qPrintable(page));
        const Places stored = placesOf(f);
        // Keeps the comparisons below from passing on an empty or nearly empty list of controls.
        QVERIFY(stored.size() > 10);
        const QSize full = f->size();
        auto *pageButton = f->findChild<QPushButton *>();

        // Both the call and the check use the same expression, so any rounding of an odd size
        // cancels out.
        f->resize(full / 2);
        QCoreApplication::processEvents();
        QCOMPARE(f->size(), full / 2);
        QCOMPARE(placesOf(f), stored);
        // What lies beyond the shrunken edge is cut off, not moved in.
        QVERIFY(!f->rect().contains(inWindow(pageButton)));

        // One and a half times the original size, a width of 600 giving 900; growing must not
        // stretch or spread the controls any more than shrinking pulled them in.
        f->resize(full * 3 / 2);
        QCoreApplication::processEvents();
        QCOMPARE(placesOf(f), stored);
        f->showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(placesOf(f), stored);
    }

    // ---- the page content ----

    // Task 2's expression, bold, on the question's line, drawn over the
    // question but clear of its words.
    void task2ExpressionFollowsTheQuestion() {
        harness::Run run;
        open(run, "Form13");
        auto *question = harness::control<QLabel>("Form13", "Label8");
        auto *expression = harness::control<QLabel>("Form13", "Label6");
        QVERIFY(question && expression);
        QCOMPARE(expression->text(), QString("(X > 4) И (X < 7) И (X < 6)?"));
        QVERIFY(expression->font().bold() && !question->font().bold());
        // The Cyrillic letter U+0425 looks just like the Latin X, so a mix-up could not be seen on
        // the page, only by its code.
        for (const QString &s : {question->text(), expression->text()})
            QVERIFY2(s.contains(u'X') && !s.contains(QChar(0x0425)), "X is the Latin capital");
        QCOMPARE(inWindow(expression).top(), inWindow(question).top());
        // The label boxes may overlap, since the expression is laid over the question; what must
        // not touch are the words themselves.
        QVERIFY(textRect(question).right() < textRect(expression).left());
        QCOMPARE(textRect(question).height(), question->fontMetrics().height()); // one line
        // Qt paints siblings in the order of this list, so the later one lies on top. Both labels
        // must share the parent: indexOf gives -1 for a stranger, and the check would fail.
        const QObjectList &order = question->parentWidget()->children();
        QVERIFY(order.indexOf(expression) > order.indexOf(question));
    }

    // No statement is hidden under a picture or a button.
    void noTextUnderAControl_data() { pages_data(); }
    void noTextUnderAControl() {
        QFETCH(QString, page);
        harness::Run run;
        vb::Form *f = open(run, qPrintable(page));
        // Controls that can take the focus stand for those that would cover a text. Group boxes
        // are left out because the texts lie inside them.
        QList<QWidget *> active;
        for (QWidget *w : f->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QGroupBox *>(w))
                active << w;
        // Form15 sets the bound with its four options and one button; with fewer, the loop below
        // would compare too little.
        QVERIFY(active.size() >= 5);
        for (QLabel *l : textLabels(f))
            for (QWidget *w : active)
                QVERIFY2(!textRect(l).intersects(inWindow(w)),
                         qPrintable(l->text().left(30) + " under " + w->objectName()));
    }

    void headings() {
        harness::Run run;
        open(run, "Form13");
        QCOMPARE(labelText("Form13", "Label1"), QString("Вариант 2"));
        QCOMPARE(labelText("Form13", "Label5"), QString("ЧАСТЬ 1."));
        QCOMPARE(labelText("Form13", "Label4"),
                 QString("При выполнении заданий с выбором ответа (1-6) выберите один из вариантов и нажмите "
                         "кнопку ДАЛЕЕ "));
        // The frame names do not follow the task numbers: on Form14, task 4 is in Frame2 and task
        // 5 in Frame1.
        const std::tuple<const char *, const char *, const char *> frames[] = {
            {"Form13", "Frame1", "А1."}, {"Form13", "Frame2", "А2."}, {"Form13", "Frame3", "А3."},
            {"Form14", "Frame2", "А4."}, {"Form14", "Frame1", "А5."}, {"Form15", "Frame1", "А6."}};
        // Only Form13 has been opened, so the other two forms are requested before their frames
        // are looked up; they need not be visible for that.
        run.screens.form("Form14");
        run.screens.form("Form15");
        for (auto [page, name, caption] : frames)
            QCOMPARE(harness::control<QGroupBox>(page, name)->title(), QString(caption));
    }
};

// Supplies main() with the application object and runs the slots. The generated moc file is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Variant2Part1Test)
#include "tst_variant2_part1.moc"
