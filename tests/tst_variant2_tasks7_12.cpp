// Variant 2, tasks 7 to 12 (Form16 to Form19): the keys follow from the data
// the pages show, every edit of a box lands in its own task's entry, and the
// pages lead on in order.
#include "harness.h"
#include "pascal.h"
#include "solve.h"

#include "assets/form17_picture2.h"
#include "assets/form18_picture1.h"
#include "assets/form19_picture1.h"
#include "assets/form19_picture2.h"
#include "assets/form6_picture1.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// Takes the task number as it stands, 7 to 12 here. form16KeyOnFocusedButtonMovesOn() has a local
// variable of the same name that hides this function, so it cannot be called there by its plain
// name.
const QString &key(int task) {
    return Module1::KeyTable(2)[task];
}

// Looks up a control that must be there. qFatal() ends the whole test program, not just the
// running test, so callers use the result without a null check.
template <class T> T *need(const char *form, const char *name) {
    T *w = harness::control<T>(form, name);
    if (!w)
        qFatal("%s has no %s", form, name);
    return w;
}

QString labelText(const char *form, const char *name) {
    return need<QLabel>(form, name)->text();
}

// Types text as keystrokes into the focused widget, Cyrillic included.
void type(const QString &text) {
    // The text goes to whatever holds the focus at that moment, so a test must put the focus on
    // the right box first; nothing here checks it.
    harness::type(harness::focused(), text);
}

} // namespace

// The key tests recompute the answers from label texts or from the tables in the asset headers and
// hold them against the stored key. The page tests then check layout, focus, navigation, editing
// and scoring on Form16 to Form19. Those that type or move between pages call StartAttempt(2)
// before showing one, so that they begin with blank entries in Module1::AnswerSheet.
class Variant2Tasks7To12Test : public QObject {
    Q_OBJECT

  private slots:
    // ---- the keys, proven from what the pages show ----

    void task7OnlyOneCodeReadsOneWay() {
        harness::Run run;
        run.screens.form("Form16");
        QStringList lines = labelText("Form16", "Label3").split(u'\n');
        QCOMPARE(lines.takeFirst(), QString("Даны четыре шифровки:"));
        QCOMPARE(lines.size(), 4);
        std::map<QString, qsizetype> ways;
        QStringList single;
        for (const QString &line : lines) {
            // toInt() returns 0 for text that is no number, so a code with a stray letter stops
            // here instead of being decoded.
            QVERIFY2(line.startsWith("  ") && line.mid(2).toInt() > 0, qPrintable(line));
            // A letter is written as its place in the alphabet, and a code may be cut into such
            // numbers in several ways. 120105 has one reading, 1 20 10 5, because a 0 cannot begin
            // a number; 102015 has two, 10 20 15 and 10 20 1 5.
            const QStringList r = solve::readings(line.mid(2), art::Alphabet);
            ways[line.mid(2)] = r.size();
            if (r.size() == 1)
                single << r;
        }
        QCOMPARE(single, QStringList{key(7)});
        QCOMPARE(key(7), QString("АТИД"));
        // The counts of the other codes are fixed too, not just the winner's. 122015 has four
        // readings: 12 or 1 2, then 20, then 15 or 1 5. A repeated code would also show as a
        // difference, since the map holds one entry per code.
        const std::map<QString, qsizetype> expected = {
            {"102015", 2}, {"122015", 4}, {"120105", 1}, {"102115", 5}};
        QCOMPARE(ways, expected);
    }

    void task7ExampleReadingsAreReadings() {
        harness::Run run;
        run.screens.form("Form16");
        const QString text = labelText("Form16", "Label2");
        QVERIFY(text.contains("311333"));
        static const QRegularExpression quoted(QStringLiteral("«([^»]+)»"));
        QStringList named;
        for (const QRegularExpressionMatch &m : quoted.globalMatch(text))
            named << m.captured(1);
        QCOMPARE(named, (QStringList{"ВАЛЯ", "ЭЛЯ", "ВААВВВ"}));
        const QStringList all = solve::readings("311333", art::Alphabet);
        // Checked in both directions: the word is among the readings, and encoding it returns the
        // digits. ВАЛЯ is 3 1 13 33, ЭЛЯ is 31 13 33 and ВААВВВ is 3 1 1 3 3 3.
        for (const QString &word : named) {
            QVERIFY2(all.contains(word), qPrintable(word));
            QCOMPARE(solve::encode(word, art::Alphabet), QString("311333"));
        }
        QVERIFY(all.size() > 1);
    }

    void task8ByRunningTheAssignments() {
        harness::Run run;
        run.screens.form("Form17");
        const QString text = labelText("Form17", "Label4");
        QCOMPARE(text, QString("a := 7\nb := a*3 - 15\na := a  + b/2"));
        // Carries the values from line to line, so the order of the lines matters: a is 7, b
        // becomes 7*3 - 15 = 6, and the third line reads the old a before replacing it with 7 +
        // 6/2 = 10.
        std::map<QString, double> vars;
        for (const QString &line : text.split(u'\n')) {
            const QStringList parts = line.split(" := ");
            QCOMPARE(parts.size(), 2);
            QString why;
            const std::optional<double> value = solve::evaluate(parts[1], vars, &why);
            QVERIFY2(value, qPrintable(why));
            vars[parts[0].trimmed()] = *value;
        }
        QCOMPARE(vars["b"], 6.0);
        // number() writes a double without trailing zeros, so the value 10.0 turns into "10" and
        // can be compared with the key as text.
        QCOMPARE(QString::number(vars["a"]), key(8));
        QCOMPARE(key(8), QString("10"));
    }

    // Needs no page, as the listing is read from the asset header. A mistake in one column fails
    // the test even when the other columns give the key.
    void task9EveryColumnPrintsTheKey() {
        for (const art::Listing::Column &column : art::Form17Listing.columns())
            QCOMPARE(pascal::outputOf(column), key(9));
    }

    void task10EveryColumnPrintsTheKey() {
        for (const art::Listing::Column &column : art::Form18Listing.columns())
            QCOMPARE(pascal::outputOf(column), key(10));
    }

    void task11ByCountingPaths() {
        using namespace art::form19;
        std::set<char16_t> names;
        for (const Town &t : towns)
            names.insert(t.name);
        QCOMPARE(names, (std::set<char16_t>{u'А', u'Б', u'В', u'Г', u'Д', u'Е', u'К'}));
        std::set<std::pair<char16_t, char16_t>> distinct;
        for (const Road &r : roads) {
            // A road must join two different towns from the table. One with a mistyped end, such
            // as a Latin letter for a Cyrillic one, would otherwise lead nowhere and quietly
            // change the number of paths.
            QVERIFY(names.count(r.from) && names.count(r.to) && r.from != r.to);
            // The pair is ordered, so a road and its opposite count as two, while a repeated road
            // counts once.
            distinct.insert({r.from, r.to});
        }
        QCOMPARE(distinct.size(), size_t(11));

        // Counts the different ways from А to К along the direction of the roads. There is no
        // value when the roads form a circle, since a walk could then go round without end.
        const std::optional<int> paths = solve::paths(solve::roadsOf(roads), u'А', u'К');
        QVERIFY2(paths, "the roads run in a circle");
        QCOMPARE(QString::number(*paths), key(11));
        QCOMPARE(key(11), QString("8"));
    }

    void task12ByFilteringTheTable() {
        harness::Run run;
        run.screens.form("Form19");
        const QString condition = labelText("Form19", "Label5");
        QCOMPARE(condition, QString("\"Год рождения\" = 1997  И   Плавание < 56?"));
        // Takes the condition apart: groups 1 and 3 name columns, 2 is the year to equal and 4 the
        // bound to stay under. The filter below is built from these groups, so it follows the
        // condition as the page words it.
        static const QRegularExpression form(QStringLiteral("^\"(.+)\" = (\\d+)  И   (\\S+) < (\\d+)\\?$"));
        const QRegularExpressionMatch m = form.match(condition);
        QVERIFY(m.hasMatch());

        using namespace art::form19;
        // Gives the place of a heading in the table, or -1 if there is none. The two comparisons
        // after it must come before cell() is used, because -1 would index outside its array.
        const auto column = [](const QString &name) {
            for (size_t i = 0; i < columns.size(); ++i)
                if (QString::fromUtf8(columns[i]) == name)
                    return int(i);
            return -1;
        };
        QCOMPARE(column(m.captured(1)), 2);
        QCOMPARE(column(m.captured(3)), 4);
        // The fields must stand in the same order as the headings in columns, because one index
        // serves both: 2 is the year of birth, 4 the swimming result.
        const auto cell = [](const Record &r, int c) {
            const char *cells[] = {r.surname, r.sex, r.born, r.run, r.swim, r.cycle};
            return QString::fromUtf8(cells[c]);
        };
        int count = 0;
        QStringList surnames;
        for (const Record &r : records) {
            surnames << QString::fromUtf8(r.surname);
            QVERIFY(cell(r, 1) == "ж" || cell(r, 1) == "м");
            bool ok = false;
            // ok tells a real 0 from text that is no number; without it an unreadable cell would
            // count as 0 and meet the condition of being less than 56.
            const double swim = cell(r, column(m.captured(3))).toDouble(&ok);
            QVERIFY(ok);
            // The year is compared as text but the swimming result as a number, since as text
            // "100" would come before "56". The bound is strict: a result of exactly 56 does not
            // count.
            if (cell(r, column(m.captured(1))) == m.captured(2) && swim < m.captured(4).toDouble())
                ++count;
        }
        QCOMPARE(QString::number(count), key(12));
        QCOMPARE(key(12), QString("2"));

        // Six distinct surnames in alphabetical order.
        QStringList sorted = surnames;
        // Equality with the sorted copy freed of duplicates proves both order and distinctness: a
        // repeated surname would make the copy shorter.
        sorted.sort();
        sorted.removeDuplicates();
        QCOMPARE(surnames.size(), 6);
        QCOMPARE(surnames, sorted);
    }

    // ---- the pages as built ----

    void windows_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("client");
        // The rectangles hold left, top, width and height in twips, not pixels; windows() converts
        // them before it compares.
        QTest::newRow("Form16") << "Form16"
                                << "Вариант 2. Часть 2." << QRect(1200, 1215, 13095, 9585);
        QTest::newRow("Form17") << "Form17"
                                << "Form17" << QRect(1200, 825, 13050, 8700);
        QTest::newRow("Form18") << "Form18"
                                << "Form18" << QRect(825, 825, 12300, 7365);
        QTest::newRow("Form19") << "Form19"
                                << "Form19" << QRect(825, 825, 12330, 10155);
    }
    void windows() {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QRect, client);
        harness::Run run;
        vb::Form &f = run.screens.form(form);
        QCOMPARE(f.style(), vb::WindowStyle::Sizable);
        QCOMPARE(f.windowTitle(), caption);
        QCOMPARE(f.storedGeometry(),
                 (vb::Twips{client.x(), client.y(), client.width(), client.height()}.toPixels()));
    }

    void controls_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QRect>("place"); // twips
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font"); // family/points/b/i, empty for pictures
        // A font is four fields split by slashes, so an upright font of normal weight still needs
        // both trailing slashes, as in "MS Sans Serif/12//". controls() compares the joined text
        // and would take a missing slash for another font.
        const QString sans = "MS Sans Serif/9.75//", bold = "MS Sans Serif/9.75/b/",
                      box = "MS Sans Serif/12//";
        const QString answer = "ОТВЕТ:", next = "ДАЛЕЕ", page = "Candara/14.25/b/i";
        struct Row {
            const char *form, *name, *in;
            QRect place;
            QString text, font;
        };
        // The third column names the direct parent, so the place of a control inside a frame is
        // relative to that frame. Picture rows leave both text and font empty.
        const Row rows[] = {
            {"Form16", "Label5", "Form16", {5640, 0, 1695, 495}, "ЧАСТЬ 2.", "MS Sans Serif/13.5/b/"},
            {"Form16", "Label4", "Form16", {120, 600, 12375, 855}, "*", "MS Sans Serif/12//"},
            {"Form16", "Frame1", "Form16", {120, 1680, 12495, 6735}, "В7.", "MS Sans Serif/12//"},
            {"Form16", "Label9", "Frame1", {360, 480, 11775, 615}, "*", sans},
            {"Form16", "Picture1", "Frame1", {1680, 840, 7335, 2055}, "", ""},
            {"Form16", "Label2", "Frame1", {360, 3000, 11775, 615}, "*", sans},
            {"Form16", "Label3", "Frame1", {600, 3600, 3255, 1335}, "*", bold},
            {"Form16", "Label6", "Frame1", {240, 5160, 11775, 615}, "*", sans},
            {"Form16", "Label1", "Frame1", {3480, 6120, 1215, 375}, answer, bold},
            {"Form16", "Text1", "Frame1", {4440, 5880, 1815, 615}, "", box},
            {"Form16", "Command1", "Form16", {9120, 8520, 2175, 615}, next, page},
            {"Form17", "Frame1", "Form17", {240, 240, 12015, 2895}, "В8.", "MS Sans Serif/12//"},
            {"Form17", "Label6", "Frame1", {240, 480, 11535, 1095}, "*", sans},
            {"Form17", "Label4", "Frame1", {1320, 1560, 3255, 855}, "*", bold},
            {"Form17", "Label5", "Frame1", {360, 2400, 7815, 375}, "*", sans},
            {"Form17", "Label1", "Frame1", {8280, 2160, 1215, 375}, answer, bold},
            {"Form17", "Text1", "Frame1", {9240, 2040, 1815, 615}, "", box},
            {"Form17", "Frame2", "Form17", {240, 3360, 12015, 3975}, "В9.", "MS Sans Serif/12//"},
            {"Form17", "Label3", "Frame2", {480, 480, 10935, 735}, "*", sans},
            {"Form17", "Picture2", "Frame2", {360, 1080, 7695, 2655}, "", ""},
            {"Form17", "Label2", "Frame2", {8160, 1920, 1215, 375}, answer, bold},
            {"Form17", "Text2", "Frame2", {9480, 1800, 1815, 615}, "", box},
            {"Form17", "Command1", "Form17", {8880, 7680, 2175, 615}, next, "Candara/12/b/i"},
            {"Form18", "Frame1", "Form18", {240, 240, 11775, 5895}, "В10.", "MS Sans Serif/12//"},
            {"Form18", "Label3", "Frame1", {120, 480, 10935, 735}, "*", sans},
            {"Form18", "Picture1", "Frame1", {240, 1440, 7815, 4215}, "", ""},
            {"Form18", "Label1", "Frame1", {8520, 4920, 1215, 375}, answer, bold},
            {"Form18", "Text1", "Frame1", {9480, 4680, 1815, 615}, "", box},
            {"Form18", "Command1", "Form18", {8640, 6360, 2175, 615}, next, page},
            {"Form19", "Frame1", "Form19", {120, 120, 12015, 2655}, "В11.", "MS Sans Serif/12//"},
            {"Form19", "Label2", "Frame1", {360, 480, 8535, 1215}, "*", sans},
            {"Form19", "Picture1", "Frame1", {8760, 240, 2895, 2295}, "", ""},
            {"Form19", "Label1", "Frame1", {1800, 1920, 1215, 375}, answer, bold},
            {"Form19", "Text1", "Frame1", {3000, 1800, 1815, 615}, "", box},
            {"Form19", "Frame2", "Form19", {120, 3000, 12015, 5895}, "В12.", "MS Sans Serif/12//"},
            {"Form19", "Label4", "Frame2", {600, 360, 10935, 855}, "*", sans},
            {"Form19", "Picture2", "Frame2", {1320, 1200, 7695, 2415}, "", ""},
            {"Form19", "Label7", "Frame2", {720, 3720, 9375, 375}, "*", sans},
            {"Form19", "Label5", "Frame2", {600, 4080, 8535, 375}, "*", bold},
            {"Form19", "Label6", "Frame2", {480, 4440, 9735, 375}, "*", sans},
            {"Form19", "Label3", "Frame2", {1800, 5040, 1215, 375}, answer, bold},
            {"Form19", "Text2", "Frame2", {3000, 4920, 1815, 615}, "", box},
            {"Form19", "Command1", "Form19", {8400, 9120, 2175, 615}, next, page},
        };
        for (const Row &r : rows)
            QTest::newRow(qPrintable(QString("%1.%2").arg(r.form, r.name)))
                << r.form << r.name << r.in << r.place << r.text << r.font;
    }
    // Each control's name, container, place, caption and font
    // ("*": a statement whose words are checked elsewhere or by eye).
    void controls() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, in);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, font);
        harness::Run run;
        vb::Form &f = run.screens.form(form);
        // The search goes down through the whole page, frames included, so the parent is checked
        // separately. A name must be unique on its page for this to find the intended control.
        QWidget *w = f.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), in);
        QCOMPARE(w->geometry(), (vb::Twips{place.x(), place.y(), place.width(), place.height()}.toPixels()));
        // Stays empty for a widget of none of these four kinds; a picture label has no text
        // either, so its row expects "".
        QString shown;
        if (auto *l = qobject_cast<QLabel *>(w))
            shown = l->text();
        else if (auto *b = qobject_cast<QPushButton *>(w))
            shown = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            shown = g->title();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            shown = e->text();
        if (text == "*")
            QVERIFY(!shown.isEmpty());
        else
            QCOMPARE(shown, text);
        if (font.isEmpty()) {
            auto *l = qobject_cast<QLabel *>(w);
            QVERIFY(l && !l->pixmap().isNull());
        } else {
            const QFont &fn = w->font();
            QStringList named = font.split('/'); // the family as the named one shows here
            // Another family may stand in for the one asked for on this machine. Passing the row's
            // name through vb::Font gives the name to expect; the size 10 has no bearing, as
            // family() is all that is read.
            named[0] = vb::Font(qPrintable(named[0]), 10).family();
            font = named.join('/');
            QCOMPARE(QString("%1/%2/%3/%4")
                         .arg(fn.family())
                         .arg(fn.pointSizeF())
                         .arg(fn.bold() ? "b" : "")
                         .arg(fn.italic() ? "i" : ""),
                     font);
        }
    }

    void quotedTexts() {
        harness::Run run;
        run.screens.form("Form16");
        run.screens.form("Form19");
        QCOMPARE(
            labelText("Form16", "Label4"),
            QString("Ответом к заданиям этой части (7-18) является набор символов (букв или цифр), которые "
                    "следует записывать в специальном поле. После выполнения заданий нажмите кнопку ДАЛЕЕ"));
        QCOMPARE(labelText("Form16", "Label3"),
                 QString("Даны четыре шифровки:\n  102015\n  122015\n  120105\n  102115"));
        QVERIFY(labelText("Form16", "Label6").endsWith("(Ответ вводите ПРОПИСНЫМИ буквами)"));
        // alignment() is a set of flags that may carry a vertical part too, so the horizontal flag
        // is tested with & and not by equality.
        QVERIFY(need<QLabel>("Form16", "Label5")->alignment() & Qt::AlignHCenter);
        QVERIFY(need<QLabel>("Form16", "Label4")->alignment() & Qt::AlignHCenter);
        QVERIFY(need<QLabel>("Form19", "Label5")->alignment() & Qt::AlignHCenter);
        QVERIFY(need<QLabel>("Form16", "Label9")->alignment() & Qt::AlignLeft);
    }

    // Each picture box shows its picture at the stated pixel size.
    void pictures_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("Form16.Picture1") << "Form16"
                                         << "Picture1" << QSize(484, 129);
        QTest::newRow("Form17.Picture2") << "Form17"
                                         << "Picture2" << QSize(512, 165);
        QTest::newRow("Form18.Picture1") << "Form18"
                                         << "Picture1" << QSize(515, 277);
        QTest::newRow("Form19.Picture1") << "Form19"
                                         << "Picture1" << QSize(183, 142);
        QTest::newRow("Form19.Picture2") << "Form19"
                                         << "Picture2" << QSize(496, 152);
    }
    void pictures() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QSize, pixels);
        harness::Run run;
        run.screens.form(form);
        auto *l = need<QLabel>(qPrintable(form), qPrintable(name));
        // The size in logical pixels holds on a screen with a scale factor as well; size() would
        // count device pixels there.
        QCOMPARE(l->pixmap().deviceIndependentSize().toSize(), pixels);
        // StrongFocus means focus by Tab and by click, which is why the picture boxes turn up as
        // stops in the tab orders below.
        QCOMPARE(l->focusPolicy(), Qt::StrongFocus);
    }

    // ---- behaviour ----

    void firstFocusAndTabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // The first name is the control that has the focus when the page opens; the rest follow in
        // Tab order. On Form16 it is the button itself.
        QTest::newRow("Form16") << "Form16" << QStringList{"Command1", "Text1", "Picture1"};
        QTest::newRow("Form17") << "Form17" << QStringList{"Picture2", "Text2", "Command1", "Text1"};
        QTest::newRow("Form18") << "Form18" << QStringList{"Text1", "Picture1", "Command1"};
        QTest::newRow("Form19") << "Form19"
                                << QStringList{"Picture2", "Text2", "Command1", "Text1", "Picture1"};
    }
    void firstFocusAndTabOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show(form));
        QVERIFY(harness::focused());
        QCOMPARE(harness::focused()->objectName(), order.first());
        QCOMPARE(harness::focused()->window()->objectName(), form);
        // Turns the row by one place: Command1, Text1, Picture1 becomes Text1, Picture1, Command1,
        // the stops Tab makes from the starting control back to itself.
        QStringList expected = order.mid(1);
        expected << order.first(); // and round again
        QCOMPARE(harness::tabWalk(int(expected.size())), expected);
    }

    void chainShowsNextThenHides_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("next");
        QTest::newRow("Form16") << "Form16"
                                << "Form17";
        QTest::newRow("Form17") << "Form17"
                                << "Form18";
        QTest::newRow("Form18") << "Form18"
                                << "Form19";
        QTest::newRow("Form19") << "Form19"
                                << "Form20";
    }
    void chainShowsNextThenHides() {
        QFETCH(QString, form);
        QFETCH(QString, next);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show(form));
        run.log.clear();
        harness::click(need<QPushButton>(qPrintable(form), "Command1"));
        // The order is part of the check: the next page is up before the old one goes. The loop at
        // the end makes sure that leaving a page unanswered writes nothing.
        QCOMPARE(run.log.events, (QStringList{"show " + next, "hide " + form}));
        QCOMPARE(run.visible(), QStringList{next});
        for (int t = 7; t <= 12; ++t)
            QCOMPARE(Module1::AnswerSheet[t], QString(""));
    }

    // The whole stretch walked with the buttons, one page after another.
    void chainInOrder() {
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show("Form16"));
        run.log.clear();
        // Each click must bring up the page whose button the next round presses. A click logs one
        // show and one hide, so four clicks give eight events.
        for (const char *form : {"Form16", "Form17", "Form18", "Form19"})
            harness::click(need<QPushButton>(form, "Command1"));
        QCOMPARE(run.log.events, (QStringList{"show Form17", "hide Form16", "show Form18", "hide Form17",
                                              "show Form19", "hide Form18", "show Form20", "hide Form19"}));
    }

    void form16KeyOnFocusedButtonMovesOn_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // Form16 opens with the focus on its button, so Return or Space pressed at once leaves the
    // page with task 7 unanswered. The test holds that behaviour fixed, along with the НЕТ it
    // earns.
    void form16KeyOnFocusedButtonMovesOn() {
        QFETCH(int, key);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show("Form16"));
        run.log.clear();
        QCOMPARE(harness::focused(), need<QPushButton>("Form16", "Command1"));
        harness::key(Qt::Key(key));
        QCOMPARE(run.log.events, (QStringList{"show Form17", "hide Form16"}));
        QCOMPARE(run.visible(), QStringList{"Form17"});
        QCOMPARE(Module1::AnswerSheet[7], QString(""));
        harness::score();
        QCOMPARE(harness::verdict(7), QString("НЕТ"));
    }

    // Text1 has the focus from the start on Form18, so the keystroke goes in without a click or a
    // Tab.
    void form18TypingAtOnce() {
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show("Form18"));
        QCOMPARE(harness::focused(), need<QLineEdit>("Form18", "Text1"));
        type("5");
        QCOMPARE(Module1::AnswerSheet[10], QString("5"));
        QCOMPARE(need<QLineEdit>("Form18", "Text1")->text(), QString("5"));
    }

    // Tab reaches the later task's box first; each box still writes only its
    // own task, and the page keeps both after it is left.
    void eachBoxItsOwnTask_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("firstTask");  // the box Tab reaches first (Text2)
        QTest::addColumn<int>("secondTask"); // Text1
        QTest::newRow("Form17") << "Form17" << 9 << 8;
        QTest::newRow("Form19") << "Form19" << 12 << 11;
    }
    void eachBoxItsOwnTask() {
        QFETCH(QString, form);
        QFETCH(int, firstTask);
        QFETCH(int, secondTask);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show(form));
        // True when the entries outside the given list are all blank. It runs after each of the
        // two answers, so a box that also wrote to another task would be caught at that step.
        const auto others = [&](std::initializer_list<int> written) {
            for (int t = 1; t <= 18; ++t)
                if (std::find(written.begin(), written.end(), t) == written.end() &&
                    Module1::AnswerSheet[t] != "")
                    return false;
            return true;
        };

        // From Picture2, the first focus on both pages, one Tab leads to Text2. Two more, past
        // Command1, lead to Text1.
        harness::key(Qt::Key_Tab);
        QCOMPARE(harness::focused()->objectName(), QString("Text2"));
        type(key(firstTask));
        QCOMPARE(Module1::AnswerSheet[firstTask], key(firstTask));
        QVERIFY(others({firstTask}));

        harness::tabWalk(2);
        QCOMPARE(harness::focused()->objectName(), QString("Text1"));
        type(key(secondTask));
        QCOMPARE(Module1::AnswerSheet[secondTask], key(secondTask));
        QCOMPARE(Module1::AnswerSheet[firstTask], key(firstTask));
        QVERIFY(others({firstTask, secondTask}));

        harness::click(need<QPushButton>(qPrintable(form), "Command1"));
        QVERIFY(!run.form(qPrintable(form))->isVisible());
        QCOMPARE(need<QLineEdit>(qPrintable(form), "Text2")->text(), key(firstTask));
        QCOMPARE(need<QLineEdit>(qPrintable(form), "Text1")->text(), key(secondTask));
        QCOMPARE(Module1::AnswerSheet[firstTask], key(firstTask));
        QCOMPARE(Module1::AnswerSheet[secondTask], key(secondTask));
    }

    // Each keystroke, each Backspace and a paste copy the box's whole text.
    void everyEditCopiesTheText_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("typed");
        QTest::newRow("7") << "Form16"
                           << "Text1" << 7 << "АТИД";
        QTest::newRow("8") << "Form17"
                           << "Text1" << 8 << "10";
        QTest::newRow("9") << "Form17"
                           << "Text2" << 9 << "84";
        QTest::newRow("10") << "Form18"
                            << "Text1" << 10 << "5";
        QTest::newRow("11") << "Form19"
                            << "Text1" << 11 << "8";
        QTest::newRow("12") << "Form19"
                            << "Text2" << 12 << "2";
    }
    void everyEditCopiesTheText() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(int, task);
        QFETCH(QString, typed);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show(form));
        auto *edit = need<QLineEdit>(qPrintable(form), qPrintable(box));
        // Apart from Text1 on Form18, none of these boxes has the focus when its page opens, so
        // the click puts it there before type() sends keys to the focused widget.
        harness::click(edit);
        QCOMPARE(harness::focused(), edit);
        QCOMPARE(Module1::AnswerSheet[task], QString(""));

        for (int i = 1; i <= typed.size(); ++i) {
            type(typed.mid(i - 1, 1));
            QCOMPARE(Module1::AnswerSheet[task], typed.left(i));
        }
        // Runs down to 0, so the last Backspace must leave an empty entry: for "10" the entry goes
        // to "1", then to "".
        for (int i = int(typed.size()) - 1; i >= 0; --i) {
            harness::key(Qt::Key_Backspace);
            QCOMPARE(Module1::AnswerSheet[task], typed.left(i));
        }
        QCOMPARE(Module1::AnswerSheet[task], QString(""));
        // Null and empty strings compare equal in Qt, so the line above would accept either. This
        // one asks for an entry that is empty but not null.
        QVERIFY(!Module1::AnswerSheet[task].isNull());

        // The box is empty here, so the paste becomes its whole text, and the leading blank has to
        // arrive untrimmed.
        const QString pasted = " " + typed;
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Module1::AnswerSheet[task], pasted);
        // An edit at the front of the text: deleting the blank turns " 10" back into "10", and the
        // entry must follow although nothing changed at the end.
        harness::key(Qt::Key_Home);
        harness::key(Qt::Key_Delete);
        QCOMPARE(Module1::AnswerSheet[task], typed);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        harness::key(Qt::Key_Backspace);
        QCOMPARE(Module1::AnswerSheet[task], QString(""));
        for (int t = 1; t <= 18; ++t)
            if (t != task)
                QCOMPARE(Module1::AnswerSheet[t], QString(""));
    }

    // Stored exactly as typed, and scored on the real results screen: only
    // the key itself counts.
    void storedAsTypedAndScored_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        struct Row {
            const char *name, *form, *box;
            int task;
            QString typed;
            const char *verdict;
        };
        // Next to each key stand near misses that must get НЕТ. Numbers are judged as text, so
        // "010" and "10.0" fail though they equal 10. Latin letters that look like Cyrillic ones
        // fail as well. ИТАД encodes to 102015, one of the codes on the page that can be read in
        // more than one way.
        const Row rows[] = {
            {"7 key", "Form16", "Text1", 7, "АТИД", "ДА"},
            {"7 lower case", "Form16", "Text1", 7, "атид", "НЕТ"},
            {"7 Latin A", "Form16", "Text1", 7, "AТИД", "НЕТ"},
            {"7 Latin T", "Form16", "Text1", 7, "АTИД", "НЕТ"},
            {"7 trailing blank", "Form16", "Text1", 7, "АТИД ", "НЕТ"},
            {"7 other reading", "Form16", "Text1", 7, "ИТАД", "НЕТ"},
            {"8 key", "Form17", "Text1", 8, "10", "ДА"},
            {"8 leading blank", "Form17", "Text1", 8, " 10", "НЕТ"},
            {"8 leading zero", "Form17", "Text1", 8, "010", "НЕТ"},
            {"8 decimal point", "Form17", "Text1", 8, "10.0", "НЕТ"},
            {"9 key", "Form17", "Text2", 9, "84", "ДА"},
            {"9 trailing blank", "Form17", "Text2", 9, "84 ", "НЕТ"},
            {"9 leading zero", "Form17", "Text2", 9, "084", "НЕТ"},
            {"9 decimal comma", "Form17", "Text2", 9, "84,0", "НЕТ"},
            {"10 key", "Form18", "Text1", 10, "5", "ДА"},
            {"10 decimal point", "Form18", "Text1", 10, "5.0", "НЕТ"},
            {"10 leading zero", "Form18", "Text1", 10, "05", "НЕТ"},
            {"11 key", "Form19", "Text1", 11, "8", "ДА"},
            {"11 leading blank", "Form19", "Text1", 11, " 8", "НЕТ"},
            {"11 decimal point", "Form19", "Text1", 11, "8.0", "НЕТ"},
            {"11 leading zero", "Form19", "Text1", 11, "08", "НЕТ"},
            {"12 key", "Form19", "Text2", 12, "2", "ДА"},
            {"12 trailing blank", "Form19", "Text2", 12, "2 ", "НЕТ"},
            {"12 leading zero", "Form19", "Text2", 12, "02", "НЕТ"},
            {"12 decimal comma", "Form19", "Text2", 12, "2,0", "НЕТ"},
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.form << r.box << r.task << r.typed << r.verdict;
    }
    void storedAsTypedAndScored() {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(int, task);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        harness::Run run;
        Module1::StartAttempt(2);
        QVERIFY(run.show(form));
        auto *edit = need<QLineEdit>(qPrintable(form), qPrintable(box));
        harness::click(edit);
        type(typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(Module1::AnswerSheet[task], typed);

        // The page is put away before scoring, so the stored answer has to outlast it.
        run.screens.setVisible(form, false);
        harness::score();
        QCOMPARE(harness::verdict(task), verdict);
        // One answer was typed, so the total can be 1 or 0; a 2 would mean that a blank task was
        // scored as right.
        QCOMPARE(harness::count(), QString(verdict == "ДА" ? "1" : "0"));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(Variant2Tasks7To12Test)
#include "tst_variant2_tasks7_12.moc"
