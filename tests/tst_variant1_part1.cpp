// Variant 1, tasks 1 to 6 (Form3, Form4, Form5): each key follows from the
// data the page shows, each option records its number by position, the
// groups keep to their own task, and the pages lead on in order.
#include "harness.h"

#include "assets/form3_picture1.h"
#include "assets/form4_picture1.h"
#include "assets/form4_picture2.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

namespace {

// A task of these pages: its screen, its container and its buttons in the
// order of their numbers (left to right, or top to bottom in a column).
struct Task {
    const char *form;
    int number;
    // The parent of the option buttons. For task 2 this is the form itself, because its buttons
    // are not children of a frame.
    const char *container;
    std::array<const char *, 4> buttons;
    // True for task 4 alone. It decides whether the layout checks compare tops and bottoms or left
    // and right edges.
    bool column;
};

// Must stay in the order of the task numbers, because task() looks entries up by index. The button
// names do not follow that order: on Form4 task 4 has Option5 to Option8 and task 5 has Option1 to
// Option4.
const Task tasks[] = {
    {"Form3", 1, "Frame1", {"Option1", "Option2", "Option3", "Option4"}, false},
    {"Form3", 2, "Form3", {"Option5", "Option6", "Option7", "Option8"}, false},
    {"Form3", 3, "Frame3", {"Option9", "Option10", "Option11", "Option12"}, false},
    {"Form4", 4, "Frame2", {"Option5", "Option6", "Option7", "Option8"}, true},
    {"Form4", 5, "Frame1", {"Option1", "Option2", "Option3", "Option4"}, false},
    {"Form5", 6, "Frame1", {"Option5", "Option6", "Option7", "Option8"}, false},
};

// Takes 1 to 6; task 4 is at index 3.
const Task &task(int number) {
    return tasks[number - 1];
}

// Brings a widget's place into window coordinates. Buttons and labels may have different parents,
// and their own positions could not be compared directly.
QRect inWindow(const QWidget *w) {
    return {w->mapTo(w->window(), QPoint()), w->size()};
}

// Shows a page as its predecessor would, and lets it become the active
// window that holds the focus.
void showPage(harness::Run &run, const QString &page) {
    QVERIFY(run.show(page));
}

// Shows the task's page and finds its buttons.
std::array<QRadioButton *, 4> buttonsOf(harness::Run &run, const Task &t) {
    // Leaves a page that is already on show alone, so a test can call this repeatedly without
    // disturbing the focus or the choices made. The first condition covers a page that has not
    // been created.
    if (!run.form(t.form) || !run.form(t.form)->isVisible())
        showPage(run, t.form);
    std::array<QRadioButton *, 4> found{};
    for (size_t i = 0; i < 4; ++i) {
        found[i] = harness::control<QRadioButton>(t.form, t.buttons[i]);
        // QVERIFY would not compile here, as it expands to a bare return and this function returns
        // a value. The assertion stops the run instead.
        QTEST_ASSERT(found[i]);
    }
    return found;
}

// The option text standing just right of a button: the nearest text label
// on its line.
QLabel *textBeside(const QRadioButton *b) {
    const QRect own = inWindow(b);
    QLabel *best = nullptr;
    int bestGap = INT_MAX;
    for (QLabel *l : b->window()->findChildren<QLabel *>()) {
        // A label without text, such as one that shows a picture, must not be taken for an option.
        if (l->text().isEmpty())
            continue;
        const QRect r = inWindow(l);
        // A candidate has to start to the right of the button and share some height with it.
        // Labels of other containers count as well, since the search covers the whole window.
        if (r.left() <= own.right() || r.bottom() < own.top() || r.top() > own.bottom())
            continue;
        // Nearest to the right; of labels as near, the one level with the button.
        const int gap = r.left() - own.right();
        // `best` is set whenever the second condition is reached with equal gaps, because a tie
        // needs an earlier label. Of two labels 5 pixels away whose tops differ from the button's
        // by 2 and 9, the first wins.
        if (gap < bestGap ||
            (gap == bestGap && qAbs(r.top() - own.top()) < qAbs(inWindow(best).top() - own.top()))) {
            bestGap = gap;
            best = l;
        }
    }
    return best;
}

QStringList optionTexts(const std::array<QRadioButton *, 4> &buttons) {
    QStringList texts;
    for (QRadioButton *b : buttons) {
        QLabel *l = textBeside(b);
        // A button without a text gives an empty string instead of being skipped. Otherwise the
        // later texts would move up and no longer match their positions.
        texts << (l ? l->text() : QString());
    }
    return texts;
}

// The statement of a task: the labels of its frame that are not option texts.
QString statementOf(QWidget *frame, const std::array<QRadioButton *, 4> &buttons) {
    QStringList parts;
    // Looks at direct children only and leaves out a label when textBeside picks it for one of the
    // buttons. The rest are joined in child order, with a newline between labels that the search
    // patterns then run across.
    for (QLabel *l : frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (std::none_of(buttons.begin(), buttons.end(), [l](QRadioButton *b) { return textBeside(b) == l; }))
            parts << l->text();
    }
    return parts.join('\n');
}

// Serves tasks whose container is a group box. It is not meant for task 2, whose container is the
// form.
QWidget *frameOf(const Task &t) {
    return harness::control<QGroupBox>(t.form, t.container);
}

// The key's button position, 1 to 4.
int keyOf(int task) {
    // The table holds text, here a single digit from 1 to 4. Positions count from 1, so an index
    // into a list of options is keyOf(n) - 1.
    return Module1::KeyTable(1)[task].toInt();
}

int captured(const QString &text, const QString &pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    // A number missing from the page stops the run, so a statement that lost it cannot be read as
    // 0.
    QTEST_ASSERT(m.hasMatch());
    return m.captured(1).toInt();
}

// The positions whose option satisfies the test; the key must be the only one.
template <class Pred> QList<int> positionsWhere(const QStringList &texts, Pred pred) {
    // Collects all matching positions, counted from 1. Comparing the list with QList{key} then
    // checks two things at once: the key's option is right, and no other option is.
    QList<int> found;
    for (int i = 0; i < texts.size(); ++i)
        if (pred(texts[i]))
            found << i + 1;
    return found;
}

// A click through the window, as the pupil's mouse lands: whatever control
// stands topmost at that point receives it.
void clickInWindow(QWidget *window, QPoint at) {
    // Sent to the window and not to a widget, so Qt itself finds the control under the point. A
    // label that covered a button would take the click, as it would for the pupil. The page must
    // have been shown, or it has no window handle.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// Written as code points because these letters look the same as Latin A, B and C in the source.
const QString Cyrillic_A = QStringLiteral("\u0410"), Cyrillic_Ve = QStringLiteral("\u0412"),
              Cyrillic_Es = QStringLiteral("\u0421");

} // namespace

// Every test makes its own harness::Run, so none relies on a page another has opened. The Module1
// state is global, though, which is why tests that check the answer sheet begin with
// StartAttempt(1).
class Variant1Part1Test : public QObject {
    Q_OBJECT
  private slots:
    // ---- the keys, from the data each page shows ----

    void task1VolumeFromStatement() {
        harness::Run run;
        const auto buttons = buttonsOf(run, task(1));
        const QString statement = statementOf(frameOf(task(1)), buttons);
        const qint64 pages = captured(statement, "(\\d+) страниц"),
                     lines = captured(statement, "(\\d+) строк"),
                     characters = captured(statement, "(\\d+) символ"),
                     bits = captured(statement, "(\\d+) бит");
        QCOMPARE(pages * lines * characters * bits, 819200); // 16 × 50 × 64 × 16
        // 819200 bits are 102400 bytes, which is 100 × 1024, hence "100 Кбайт". The numbers are
        // read from the page, so the key is tied to what the pupil sees.
        const qint64 bytes = pages * lines * characters * bits / 8;
        // Gives -1 for a text it cannot read, which the loop below turns into a failure. The blank
        // is optional because one option reads "1Мбайт". "128 Кбайт" gives 131072.
        const auto inBytes = [](const QString &option) -> qint64 {
            const auto m = QRegularExpression("^(\\d+) ?(байт|Кбайт|Мбайт)$").match(option);
            if (!m.hasMatch())
                return -1;
            const qint64 unit = m.captured(2) == "байт" ? 1 : m.captured(2) == "Кбайт" ? 1024 : 1024 * 1024;
            return m.captured(1).toLongLong() * unit;
        };
        const QStringList texts = optionTexts(buttons);
        for (const QString &text : texts)
            QVERIFY2(inBytes(text) > 0, qPrintable(text));
        QCOMPARE(positionsWhere(texts, [&](const QString &o) { return inBytes(o) == bytes; }),
                 QList{keyOf(1)});
        QCOMPARE(texts[keyOf(1) - 1], QStringLiteral("100 Кбайт"));
    }

    void task2NamesAgainstCondition() {
        harness::Run run;
        const auto buttons = buttonsOf(run, task(2));
        auto *Label10 = harness::control<QLabel>("Form3", "Label10");
        QVERIFY(Label10);
        QCOMPARE(Label10->text(),
                 QStringLiteral("НЕ (Первая буква Гласная) И НЕ (Последняя буква согласная)?"));
        QVERIFY(Label10->alignment() & Qt::AlignHCenter);
        const QString vowels = QStringLiteral("АЕЁИОУЫЭЮЯ"), signs = QStringLiteral("ЪЬ");
        const auto vowel = [&](QChar c) { return vowels.contains(c.toUpper()); };
        // The signs Ъ and Ь are neither vowels nor consonants, so a name ending in one would
        // satisfy the second half of the condition.
        const auto consonant = [&](QChar c) {
            const QChar u = c.toUpper();
            return u >= QChar(0x0410) && u <= QChar(0x042F) && !vowel(u) && !signs.contains(u);
        };
        // Инна and Иван begin with a vowel and Потап ends in a consonant, so they fail. Нелли
        // begins with Н and ends in и: position 2.
        const auto holds = [&](const QString &name) {
            return !vowel(name.front()) && !consonant(name.back());
        };
        const QStringList names = optionTexts(buttons);
        QCOMPARE(names, (QStringList{"Инна", "Нелли", "Иван", "Потап"}));
        QCOMPARE(positionsWhere(names, holds), QList{keyOf(2)});
    }

    void task3ShortestRoad() {
        using namespace art::form3;
        std::map<char, std::map<char, int>> roads;
        for (const Road &r : Roads) {
            // Each road is entered in both directions, so this check also refuses one listed a
            // second time with its ends swapped.
            QVERIFY(!roads[r.from].count(r.to));
            roads[r.from][r.to] = roads[r.to][r.from] = r.length;
        }
        // Dijkstra from the start.
        std::map<char, int> distance;
        // INT_MAX means "not reached yet". The search below skips such points, which also keeps a
        // length from being added to INT_MAX and overflowing.
        for (char p : Points)
            distance[p] = INT_MAX;
        distance[From] = 0;
        std::map<char, bool> done;
        for (size_t round = 0; round < std::size(Points); ++round) {
            // 0 stands for "none found". If it is still 0 after the search, the points left cannot
            // be reached and the rounds end early.
            char next = 0;
            for (char p : Points)
                if (!done[p] && distance[p] != INT_MAX && (!next || distance[p] < distance[next]))
                    next = p;
            if (!next)
                break;
            done[next] = true;
            // A settled point is never opened again, which is right as long as no road has a
            // negative length.
            for (auto [to, length] : roads[next])
                distance[to] = std::min(distance[to], distance[next] + length);
        }
        // Every simple road, as the statement allows.
        QList<int> lengths;
        // A std::function, because the lambda calls itself. `passed` is taken by value: each
        // branch keeps its own trail, no point is entered twice, and so the walk ends.
        std::function<void(char, int, QString)> walk = [&](char at, int length, QString passed) {
            if (at == To) {
                lengths << length;
                return;
            }
            for (auto [to, step] : roads[at])
                if (!passed.contains(QChar(to)))
                    walk(to, length + step, passed + QChar(to));
        };
        walk(From, 0, QString(QChar(From)));
        std::sort(lengths.begin(), lengths.end());
        QCOMPARE(distance[To], 5);
        // Two independent methods have to agree: the shortest of all simple roads and the distance
        // from the search above.
        QCOMPARE(lengths.front(), distance[To]);

        harness::Run run;
        const QStringList texts = optionTexts(buttonsOf(run, task(3)));
        QCOMPARE(texts, (QStringList{"5", "6", "7", "4"}));
        // The options are compared by value and reported by position: 5 is the first text, so the
        // list is {1}.
        QCOMPARE(positionsWhere(texts, [&](const QString &o) { return o.toInt() == distance[To]; }),
                 QList{keyOf(3)});
        // The statement asks for the road the table defines.
        const QString statement = statementOf(frameOf(task(3)), buttonsOf(run, task(3)));
        QVERIFY(statement.contains(QStringLiteral("между пунктами %1 и %2").arg(From).arg(To)));
    }

    void task4UndoTheMoves() {
        harness::Run run;
        const auto buttons = buttonsOf(run, task(4));
        const QString statement = statementOf(frameOf(task(4)), buttons);
        const auto found = QRegularExpression(QStringLiteral("оказался в каталоге (\\S+)")).match(statement);
        QVERIFY(found.hasMatch());
        // The pattern takes as much as it can and then gives back the full stop, so the folder
        // name comes out without it.
        const QString start =
            QRegularExpression("работал с каталогом (\\S+)\\.").match(statement).captured(1);
        QCOMPARE(start, QStringLiteral("Автомобили"));
        // One level up, then two levels down.
        QVERIFY(statement.contains("поднялся на один уровень вверх"));
        QCOMPARE(statement.count("спустился на один уровень вниз"), 2);
        // The moves are undone in reverse order from the folder where the user ended up. Taking
        // off two parts leaves С:\Транспорт\Сухопутный, the parent the user had climbed to, and
        // the start folder lay directly in it.
        QStringList path = found.captured(1).split('\\');
        path.removeLast(); // undo the second step down
        path.removeLast(); // undo the first step down
        path << start;     // undo the step up: the start lay right under here
        const QString answer = path.join('\\');

        const QStringList texts = optionTexts(buttons);
        // The drive letter on the page is the Cyrillic one. Options are compared as whole strings,
        // so a Latin C in a single place would make the right answer unequal.
        for (const QString &t : texts + QStringList{found.captured(1)})
            QVERIFY2(t.startsWith(Cyrillic_Es + ":\\"), qPrintable(t));
        QCOMPARE(positionsWhere(texts, [&](const QString &o) { return o == answer; }), QList{keyOf(4)});
        QCOMPARE(answer, QStringLiteral("С:\\Транспорт\\Сухопутный\\Автомобили"));
    }

    void task5FormulaForTheChart() {
        using namespace art::form4;
        // The pupil reads А, В, С in the options as the column letters.
        const auto latin = [](QString f) {
            return f.replace(Cyrillic_A, "A").replace(Cyrillic_Ve, "B").replace(Cyrillic_Es, "C");
        };
        // Declared ahead of evaluate because the two call each other: a formula reads cells, and a
        // cell of row 2 is itself a formula. It gets its body further down, before the first
        // formula is worked out.
        std::function<int(const QString &)> cell;
        const auto evaluate = [&](const QString &formula) -> std::optional<int> {
            static const QRegularExpression token("([A-D][12]|\\d+|[-+*])");
            QList<QString> tokens;
            QString rest = formula.mid(1);
            for (auto it = token.globalMatch(rest); it.hasNext();)
                tokens << it.next().captured(1);
            // The tokens put together must give the whole text again. The pattern search skips
            // characters it does not know, so this is what turns an unknown one into "no value"
            // instead of a wrong result.
            if (!formula.startsWith('=') || tokens.join(QString()) != rest)
                return std::nullopt;
            auto operand = [&](const QString &t) { return t.front().isDigit() ? t.toInt() : cell(t); };
            // Products first, then sums and differences, left to right.
            QList<int> terms{operand(tokens[0])};
            // signs[i] belongs to terms[i], and the first term counts as added. A product changes
            // the last term in place, which gives it precedence: "=C1*3" with C1 = 3 stays one
            // term, 9.
            QList<QChar> signs{'+'};
            for (qsizetype i = 1; i + 1 < tokens.size(); i += 2) {
                if (tokens[i] == "*")
                    terms.back() *= operand(tokens[i + 1]);
                else {
                    terms << operand(tokens[i + 1]);
                    signs << tokens[i].front();
                }
            }
            int value = 0;
            for (qsizetype i = 0; i < terms.size(); ++i)
                value += signs[i] == '-' ? -terms[i] : terms[i];
            return value;
        };
        // The second character is the row: row 1 holds plain numbers, row 2 formulas that are
        // evaluated on demand. The letter gives the column, 'A' being 0. value() throws if a
        // formula of the table cannot be read.
        cell = [&](const QString &name) {
            const int column = name[0].toLatin1() - 'A';
            return name[1] == '1' ? Row1[column] : evaluate(QString::fromLatin1(Row2[column])).value();
        };
        QCOMPARE(QString::fromLatin1(Row2[3]), QString()); // D2 is the cell asked for
        const int a2 = cell("A2"), b2 = cell("B2"), c2 = cell("C2");
        QCOMPARE((QList{a2, b2, c2}), (QList{3, 3, 3}));

        // The chart's shares fix D2: every value stands to the total as its
        // sector to the whole.
        const int whole = std::accumulate(std::begin(PieSixths), std::end(PieSixths), 0);
        QCOMPARE(whole, 6);
        // Multiplies crosswise to avoid fractions. With D2 = 9 the total is 18: each 3 fits one
        // sixth, as 3 × 6 = 1 × 18, and the 9 fits three sixths, as 9 × 6 = 3 × 18.
        const auto matchesChart = [&](int d2) {
            const int values[] = {a2, b2, c2, d2};
            const int total = a2 + b2 + c2 + d2;
            for (size_t i = 0; i < 4; ++i)
                if (values[i] * whole != PieSixths[i] * total)
                    return false;
            return true;
        };

        harness::Run run;
        const QStringList texts = optionTexts(buttonsOf(run, task(5)));
        QList<int> values;
        for (const QString &t : texts) {
            const auto v = evaluate(latin(t));
            // Settles that every option can be evaluated, which the dereference in the comparison
            // further down depends on.
            QVERIFY2(v, qPrintable(t));
            values << *v;
        }
        // Row 1 holds 1, 2, 3 and 4, so the options give 1 + 2, 2 + 2, 3 × 3 and 4 + 2.
        QCOMPARE(values, (QList{3, 4, 9, 6}));
        QCOMPARE(positionsWhere(texts, [&](const QString &o) { return matchesChart(*evaluate(latin(o))); }),
                 QList{keyOf(5)});
    }

    void task6RunTheLoop() {
        harness::Run run;
        const auto buttons = buttonsOf(run, task(6));
        // Found by how its text begins, not by its name, so the check follows the listing wherever
        // it stands in the frame.
        QLabel *listing = nullptr;
        for (QLabel *l : frameOf(task(6))->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (QRegularExpression("^Повтори \\d+ раз").match(l->text()).hasMatch())
                listing = l;
        QVERIFY(listing);
        QVERIFY(listing->font().bold());
        const QStringList lines = listing->text().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[2], QStringLiteral("конец"));
        const int passes = captured(lines[0], "^Повтори (\\d+) раз");
        static const QRegularExpression move("Сместиться на \\((-?\\d+), (-?\\d+)\\)");
        QList<QPoint> commands;
        for (auto it = move.globalMatch(lines[1]); it.hasNext();) {
            const auto m = it.next();
            commands << QPoint(m.captured(1).toInt(), m.captured(2).toInt());
        }
        QCOMPARE(passes, 4);
        QCOMPARE(commands, (QList{QPoint(-1, -1), QPoint(2, 2), QPoint(3, -3)}));
        // One pass moves by (-1 + 2 + 3, -1 + 2 - 3) = (4, -2), four passes by (16, -8). The move
        // that leads back is (-16, 8), the fourth option.
        QPoint at(0, 0);
        for (int pass = 0; pass < passes; ++pass)
            for (QPoint step : commands)
                at += step;
        QCOMPARE(at, QPoint(16, -8));

        const QStringList texts = optionTexts(buttons);
        QCOMPARE(positionsWhere(texts,
                                [&](const QString &o) {
                                    const auto m = move.match(o);
                                    // The option must be one move and nothing else. The length
                                    // check rejects a text with something before or after it.
                                    QTEST_ASSERT(m.hasMatch() && m.capturedLength() == o.size());
                                    return at + QPoint(m.captured(1).toInt(), m.captured(2).toInt()) ==
                                           QPoint();
                                }),
                 QList{keyOf(6)});
    }

    // ---- the pages as built ----

    void optionTextsBesideTheirButtons_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("task 1") << 1 << QStringList{"320 байт", "100 Кбайт", "128 Кбайт", "1Мбайт"};
        QTest::newRow("task 2") << 2 << QStringList{"Инна", "Нелли", "Иван", "Потап"};
        QTest::newRow("task 3") << 3 << QStringList{"5", "6", "7", "4"};
        // Spelled with the Cyrillic letter, as on the page; the comparison is exact.
        const QString drive = Cyrillic_Es + ":\\";
        QTest::newRow("task 4") << 4
                                << QStringList{drive + "Транспорт\\Сухопутный\\Автомобили",
                                               drive + "Транспорт\\Сухопутный\\Почтовый\\Автомобили",
                                               drive + "Автомобили", drive + "Автомобили\\Транспорт"};
        QTest::newRow("task 5") << 5
                                << QStringList{"=" + Cyrillic_A + "1+2", "=" + Cyrillic_Ve + "1+2",
                                               "=" + Cyrillic_Es + "1*3", "=D1+2"};
        QTest::newRow("task 6") << 6
                                << QStringList{"Сместиться на (-16, -8)", "Сместиться на (16, 8)",
                                               "Сместиться на (16, -8)", "Сместиться на (-16, 8)"};
    }
    void optionTextsBesideTheirButtons() {
        QFETCH(int, number);
        QFETCH(QStringList, texts);
        harness::Run run;
        const Task &t = task(number);
        const auto buttons = buttonsOf(run, t);
        QCOMPARE(optionTexts(buttons), texts);
        for (size_t i = 0; i < 4; ++i) {
            QRadioButton *b = buttons[i];
            // The buttons carry no caption of their own. What the pupil reads is a separate label,
            // so its place beside the right button has to be checked.
            QVERIFY(b->text().trimmed().isEmpty());
            QCOMPARE(b->parentWidget()->objectName(), QString::fromUtf8(t.container));
            // The text starts just right of its own button and ends before
            // the next one, and nothing covers the button.
            QLabel *text = textBeside(b);
            const QRect own = inWindow(b), shown = inWindow(text);
            QVERIFY2(shown.left() - own.right() <= 8, qPrintable(text->text()));
            if (i + 1 < 4 && !t.column) {
                // Measures the text and not the label, which may be wider than what it shows and
                // reach the next button without covering it visibly. In a column there is no
                // neighbour on the line, so the check is skipped.
                const int end = shown.left() + text->fontMetrics().horizontalAdvance(text->text());
                QVERIFY2(end < inWindow(buttons[i + 1]).left(), qPrintable(text->text()));
            }
            // childAt returns the topmost child at that point, so a label or frame lying over the
            // button would turn up here instead.
            QCOMPARE(b->window()->childAt(own.center()), b);
        }
        // Buttons run by position: left to right, or top to bottom.
        for (size_t i = 1; i < 4; ++i) {
            const QRect a = inWindow(buttons[i - 1]), b = inWindow(buttons[i]);
            QVERIFY(t.column ? a.bottom() < b.top() : a.right() < b.left());
        }
    }

    void task2ButtonsStandOverTheirFrame() {
        harness::Run run;
        const auto buttons = buttonsOf(run, task(2));
        auto *Frame2 = harness::control<QGroupBox>("Form3", "Frame2");
        auto *Form3 = run.form("Form3");
        // Qt keeps sibling widgets in stacking order in this list, the later ones on top. A button
        // listed before Frame2 would be hidden beneath it and could not be clicked.
        const QList<QObject *> kids = Form3->children();
        for (QRadioButton *b : buttons) {
            QCOMPARE(b->parentWidget(), static_cast<QWidget *>(Form3));
            QVERIFY(inWindow(Frame2).contains(inWindow(b)));
            QVERIFY(kids.indexOf(b) > kids.indexOf(Frame2)); // stacked above it
        }
        // The only option buttons at form level.
        int formLevel = 0;
        // The search goes through all levels, so buttons inside the frames turn up as well and are
        // dropped by the parent check. Buttons directly on the form form one group, and a fifth
        // would join task 2.
        for (QRadioButton *b : Form3->findChildren<QRadioButton *>())
            formLevel += b->parentWidget() == Form3;
        QCOMPARE(formLevel, 4);
    }

    // ---- recording ----

    void recordsByPosition_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("position");
        // Gives 24 rows, four positions for each of the six tasks.
        for (const Task &t : tasks)
            for (int p = 1; p <= 4; ++p)
                QTest::addRow("task %d, %s", t.number, t.buttons[p - 1]) << t.number << p;
    }
    void recordsByPosition() {
        QFETCH(int, number);
        QFETCH(int, position);
        harness::Run run;
        Module1::StartAttempt(1);
        const auto buttons = buttonsOf(run, task(number));
        harness::click(buttons[position - 1]);
        QVERIFY(buttons[position - 1]->isChecked());
        // Checks all 18 entries: the clicked task holds the position as text and the others stay
        // empty, so a button that wrote to another task's entry would fail.
        for (int t = 1; t <= 18; ++t)
            QCOMPARE(Module1::AnswerSheet[t], t == number ? QString::number(position) : QString());
    }

    // Arrow keys move the selection inside a group, each step recorded.
    void arrowKeysInsideAGroup_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // The rows start at an end of the group and step inward, or move within it, so none
        // depends on what happens past the last button. Task 4 stands in a column and uses Up and
        // Down.
        QTest::newRow("task 1 right") << 1 << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("task 2 right") << 2 << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("task 2 left") << 2 << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("task 3 left") << 3 << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("task 4 down") << 4 << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("task 4 up") << 4 << 4 << int(Qt::Key_Up) << 3;
        QTest::newRow("task 5 left") << 5 << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("task 5 right") << 5 << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("task 6 right") << 6 << 2 << int(Qt::Key_Right) << 3;
    }
    void arrowKeysInsideAGroup() {
        QFETCH(int, number);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        harness::Run run;
        Module1::StartAttempt(1);
        const auto buttons = buttonsOf(run, task(number));
        // The click sets both the start position and the focus, which the arrow key needs.
        harness::click(buttons[from - 1]);
        QCOMPARE(harness::focused(), buttons[from - 1]);
        QCOMPARE(Module1::AnswerSheet[number], QString::number(from));
        harness::key(Qt::Key(key));
        QCOMPARE(harness::focused(), buttons[to - 1]);
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(buttons[p - 1]->isChecked(), p == to);
        // An arrow key selects without a click, so the entry has to be written for a selection
        // made from the keyboard too.
        QCOMPARE(Module1::AnswerSheet[number], QString::number(to));
    }

    void lastSelectionDecides() {
        harness::Run run;
        Module1::StartAttempt(1);
        const auto task1 = buttonsOf(run, task(1));
        harness::click(task1[1]);
        QCOMPARE(Module1::AnswerSheet[1], QStringLiteral("2"));
        harness::click(task1[3]);
        QCOMPARE(Module1::AnswerSheet[1], QStringLiteral("4"));
        harness::click(task1[3]); // again: still selected, still "4"
        QVERIFY(task1[3]->isChecked());
        QCOMPARE(Module1::AnswerSheet[1], QStringLiteral("4"));

        const auto task3 = buttonsOf(run, task(3));
        harness::click(task3[0]); // "5", the key
        // The sheet stores the position and not the text: the option reading "5" is the first and
        // is recorded as "1". The option reading "4" is the fourth, so there the two happen to
        // agree.
        QCOMPARE(Module1::AnswerSheet[3], Module1::AnswerKey[3]);
        harness::click(task3[3]); // then "4"
        QCOMPARE(Module1::AnswerSheet[3], QStringLiteral("4"));
        QVERIFY(Module1::AnswerSheet[3] != Module1::AnswerKey[3]);
    }

    // Each task is a group of its own: a choice in one never clears another,
    // task 2's form-level buttons included.
    void groupsKeepToTheirTask_data() {
        QTest::addColumn<QString>("form");
        // Form5 has no row because it holds a single task.
        QTest::newRow("Form3") << "Form3";
        QTest::newRow("Form4") << "Form4";
    }
    void groupsKeepToTheirTask() {
        QFETCH(QString, form);
        harness::Run run;
        Module1::StartAttempt(1);
        QList<const Task *> onPage;
        for (const Task &t : tasks)
            if (form == t.form)
                onPage << &t;
        // Every order of choosing, each choice then changed once.
        for (const Task *changed : onPage) {
            // The index number % 4 gives neighbouring tasks different buttons: 1, 2 and 3 on
            // Form3, 0 and 1 on Form4. Each round clicks them all again, which undoes the change
            // of the round before.
            for (const Task *t : onPage)
                harness::click(buttonsOf(run, *t)[t->number % 4]);
            // Moves one task to its next button, wrapping at the end: task 3 goes from index 3 to
            // 0. The other tasks must keep both their button and their entry.
            harness::click(buttonsOf(run, *changed)[(changed->number + 1) % 4]);
            for (const Task *t : onPage) {
                const int expected = t == changed ? (t->number + 1) % 4 : t->number % 4;
                const auto buttons = buttonsOf(run, *t);
                for (int p = 0; p < 4; ++p)
                    QCOMPARE(buttons[p]->isChecked(), p == expected);
                // Indexes count from 0 and recorded positions from 1.
                QCOMPARE(Module1::AnswerSheet[t->number], QString::number(expected + 1));
            }
        }
    }

    // The texts beside the buttons and the statements are not buttons: a
    // click on them, through the window as the mouse lands, selects nothing.
    void clickOnTextSelectsNothing_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form3") << "Form3";
        QTest::newRow("Form4") << "Form4";
        QTest::newRow("Form5") << "Form5";
    }
    void clickOnTextSelectsNothing() {
        QFETCH(QString, form);
        harness::Run run;
        Module1::StartAttempt(1);
        showPage(run, form);
        vb::Form *page = run.form(qPrintable(form));
        int clicked = 0;
        for (QLabel *l : page->findChildren<QLabel *>()) {
            if (l->text().isEmpty())
                continue;
            // Aims at the middle of the drawn text, worked out with the label's own alignment and
            // wrapping. The middle of the label could be empty space when the label is larger than
            // its text.
            const QRect room = l->contentsRect();
            const QRect text =
                l->fontMetrics().boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text());
            clickInWindow(page, l->mapTo(page, text.center()));
            ++clicked;
        }
        // Makes sure the loop had labels to click; with none found, the checks below would pass
        // without testing anything.
        QVERIFY(clicked >= 10);
        for (QRadioButton *b : page->findChildren<QRadioButton *>())
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        for (int t = 1; t <= 18; ++t)
            QCOMPARE(Module1::AnswerSheet[t], QString());
        QVERIFY(page->isVisible());

        // The same click on a button does select it.
        QRadioButton *any = page->findChildren<QRadioButton *>().first();
        clickInWindow(page, inWindow(any).center());
        QVERIFY(any->isChecked());
    }

    // ---- the chain ----

    void chainThroughThePages() {
        harness::Run run;
        Module1::StartAttempt(1);
        // A page, the control that has the focus when it opens, the button that leads on, the page
        // it leads to, and the tasks left blank on the way.
        struct Step {
            const char *page, *firstFocus, *button, *next;
            QList<int> tasks;
        };
        const Step steps[] = {
            {"Form3", "Command1", "Command1", "Form4", {1, 2, 3}},
            {"Form4", "Picture1", "Command1", "Form5", {4, 5}},
            {"Form5", "Command2", "Command2", "Form6", {6}},
        };
        // Only the first page is opened by hand; each later one has to come from the button of the
        // page before.
        showPage(run, "Form3");
        for (const Step &s : steps) {
            QCOMPARE(run.visible(), QStringList{s.page});
            QCOMPARE(harness::focused(), harness::control<QWidget>(s.page, s.firstFocus));
            auto *button = harness::control<QPushButton>(s.page, s.button);
            QCOMPARE(button->text(), QStringLiteral("ДАЛЕЕ"));
            run.log.clear();
            harness::click(button);
            // The next page is shown before the old one is hidden, so at no moment is the program
            // without a visible window.
            QCOMPARE(run.log.events,
                     (QStringList{QStringLiteral("show ") + s.next, QStringLiteral("hide ") + s.page}));
            QCOMPARE(run.visible(), QStringList{s.next});
            // A page can be left without an answer, and passing through it must not record one.
            for (int t : s.tasks) // left with nothing chosen
                QCOMPARE(Module1::AnswerSheet[t], QString());
        }
    }

    // The pages keep their choices once hidden.
    void hiddenPageKeepsItsChoices() {
        harness::Run run;
        Module1::StartAttempt(1);
        const auto task2 = buttonsOf(run, task(2));
        harness::click(task2[1]);
        harness::click(harness::control<QPushButton>("Form3", "Command1"));
        // The page is hidden, not destroyed, so the button pointers taken before the click are
        // still valid in the next check.
        QVERIFY(!run.form("Form3")->isVisible());
        QVERIFY(task2[1]->isChecked());
        QCOMPARE(Module1::AnswerSheet[2], QStringLiteral("2"));
    }

    void pageButtonByKeyboard_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("key");
        for (auto [page, button, next] : {std::array<const char *, 3>{"Form3", "Command1", "Form4"},
                                          {"Form4", "Command1", "Form5"},
                                          {"Form5", "Command2", "Form6"}}) {
            QTest::addRow("%s Return", page) << page << button << next << int(Qt::Key_Return);
            QTest::addRow("%s Space", page) << page << button << next << int(Qt::Key_Space);
        }
    }
    void pageButtonByKeyboard() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, next);
        QFETCH(int, key);
        harness::Run run;
        Module1::StartAttempt(1);
        showPage(run, page);
        auto *target = harness::control<QPushButton>(qPrintable(page), qPrintable(button));
        // The limit keeps the test from hanging: if Tab never reaches the button, the loop ends
        // and the comparison after it fails. Where the button has the focus from the start, no Tab
        // is sent.
        for (int i = 0; i < 10 && harness::focused() != target; ++i)
            harness::key(Qt::Key_Tab);
        QCOMPARE(harness::focused(), target);
        run.log.clear();
        harness::key(Qt::Key(key));
        QCOMPARE(run.log.events, (QStringList{"show " + next, "hide " + page}));
    }

    // Tab visits the controls in the page's order, each option group once:
    // at its first button in that order, or at its selected one.
    void focusOrder_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QStringList>("walk");
        // The first name is where the focus starts and the others are one Tab each. Rows with
        // nothing chosen repeat the first name at the end to show that the ring closes; the
        // "chosen" rows stop just before that.
        QTest::newRow("Form3") << "Form3" << QString() << QStringList{"Command1", "Option1",  "Option5",
                                                                      "Option9",  "Picture1", "Command1"};
        QTest::newRow("Form3 chosen")
            << "Form3"
            << "Option7" << QStringList{"Command1", "Option1", "Option7", "Option9", "Picture1"};
        QTest::newRow("Form4") << "Form4" << QString() << QStringList{"Picture1", "Option4",  "Command1",
                                                                      "Option5",  "Picture2", "Picture1"};
        QTest::newRow("Form4 chosen")
            << "Form4"
            << "Option2" << QStringList{"Picture1", "Option2", "Command1", "Option5", "Picture2"};
        QTest::newRow("Form5") << "Form5" << QString() << QStringList{"Command2", "Option5", "Command2"};
    }
    void focusOrder() {
        QFETCH(QString, page);
        QFETCH(QString, select);
        QFETCH(QStringList, walk);
        harness::Run run;
        Module1::StartAttempt(1);
        showPage(run, page);
        if (!select.isEmpty()) {
            // The click also moves the focus to the chosen button, so it is put back on the page's
            // first control. Otherwise the walk would start in the middle of the ring.
            auto *chosen = harness::control<QRadioButton>(qPrintable(page), qPrintable(select));
            harness::click(chosen);
            // Back to the page's first control.
            run.form(qPrintable(page))->firstFocus()->setFocus(Qt::TabFocusReason);
        }
        QCOMPARE(harness::focused()->objectName(), walk.front());
        // One step fewer than there are names, since the first name has just been checked as the
        // starting point.
        QCOMPARE(harness::tabWalk(walk.size() - 1), walk.mid(1));
    }

    void picturesHaveTheirSizes() {
        // These are the sizes of the drawings; the boxes on the page checked below are somewhat
        // larger, such as 193 × 145 for the drawing of 189 × 135.
        QCOMPARE(art::Form3Picture1.size, QSize(189, 135));
        QCOMPARE(art::Form4Picture1.size, QSize(391, 72));
        QCOMPARE(art::Form4Picture2.size, QSize(135, 148));
        harness::Run run;
        for (auto [form, name, box] : {std::tuple{"Form3", "Picture1", QSize(193, 145)},
                                       {"Form4", "Picture1", QSize(401, 73)},
                                       {"Form4", "Picture2", QSize(137, 153)}}) {
            showPage(run, form);
            auto *p = harness::control<QLabel>(form, name);
            QVERIFY(p);
            QCOMPARE(p->size(), box);
            // The pictures are labels, which take no focus by default, yet focusOrder expects them
            // as stops of the walk.
            QVERIFY(p->focusPolicy() & Qt::TabFocus);
        }
    }
};

QTEST_MAIN(Variant1Part1Test)
#include "tst_variant1_part1.moc"
