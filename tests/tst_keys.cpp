// Each task's key is worked out from what its page shows: the data from the
// statement and the pictures, and the question from the statement's own words.
#include "harness.h"
#include "pascal.h"
#include "solve.h"

#include "assets/pictures.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

using harness::statementOf;

namespace {

// The captures of each place where the pattern occurs. A text that no longer
// says what a proof relies on fails the test.
QList<QStringList> readAll(const QString &text, const QString &pattern) {
    // Unicode properties let \w match Cyrillic letters, and multiline mode lets ^ and $ match at
    // each line of a statement. A dot still stops at a line break, which several patterns below
    // rely on.
    const QRegularExpression regex(pattern, QRegularExpression::UseUnicodePropertiesOption |
                                                QRegularExpression::MultilineOption);
    const auto captures = [&](const QRegularExpressionMatch &match) {
        QStringList texts;
        for (int i = 1; i <= regex.captureCount(); ++i)
            texts << match.captured(i);
        return texts;
    };
    QList<QStringList> found;
    for (const QRegularExpressionMatch &match : regex.globalMatch(text))
        found << captures(match);
    // qFail records the failure but does not leave the function. The row of "?" has one entry per
    // capture group, so callers can go on indexing their captures without running off the list.
    if (found.isEmpty()) {
        QTest::qFail(qUtf8Printable("The page does not say: " + pattern), __FILE__, __LINE__);
        found << QStringList(regex.captureCount(), "?");
    }
    return found;
}

// Gives the captures of the first occurrence. Called with a pattern that has no groups, it serves
// as a plain check that the page still asks the question being proved.
QStringList read(const Task &task, const QString &pattern) {
    return readAll(statementOf(task), pattern).first();
}

// The pattern needs at least one group, since first() is taken from the list of captures.
QString word(const Task &task, const QString &pattern) {
    return read(task, pattern).first();
}

// Text that is not a number, such as the "?" left by a failed read, becomes 0.
qint64 number(const Task &task, const QString &pattern) {
    return word(task, pattern).toLongLong();
}

// A picture's data, once a box of the task's frame is seen to show its drawing.
template <class Kind> const Kind &shown(const Task &task, const Kind &data) {
    // The data is drawn afresh and compared pixel for pixel with what the labels in the frame
    // show, so a proof cannot rest on data that differs from the page. A mismatch fails the test,
    // yet the data is still returned for the caller to use.
    const QImage drawing = art::render(data, 1).toImage();
    const QList<QLabel *> boxes = harness::control(task.screen, task.frame)->findChildren<QLabel *>();
    if (std::ranges::none_of(boxes, [&](const QLabel *box) { return harness::shownPicture(box) == drawing; }))
        QTest::qFail("The page does not show the picture that proves the key", __FILE__, __LINE__);
    return data;
}

// Picks the picture by the task's variant, for tests whose rows cover both variants.
template <class Kind> const Kind &shown(const Task &task, const Kind &variant1, const Kind &variant2) {
    return shown(task, task.variant() == 1 ? variant1 : variant2);
}

// The numbers of all the options whose text is right. Equal to the key only if
// just one is.
template <class IsRight> QString optionsWhere(const Task &task, IsRight isRight) {
    const QStringList texts = harness::optionTexts(task);
    // Options count from 1. If the second and the fourth were both right the result would be "24",
    // and if none were it would be empty, so neither case can pass for a one-digit key.
    QString numbers;
    for (int i = 0; i < texts.size(); ++i)
        if (isRight(texts[i]))
            numbers += QString::number(i + 1);
    return numbers;
}

QString optionsSaying(const Task &task, const QString &text) {
    return optionsWhere(task, [&](const QString &option) { return option == text; });
}

// The drawing that an option such as "2)" names.
template <class Drawing> const Drawing &numbered(const QList<Drawing> &drawings, const QString &option) {
    // "2)" loses its bracket, becomes 2 and picks index 1. The option must end in exactly one
    // character after its number.
    return drawings.at(option.chopped(1).toInt() - 1);
}

qint64 bitsIn(const QString &amount) {
    // The pattern is tied to the start but not to the end, so an inflected unit such as "байта"
    // still reads as "байт". An amount that cannot be read fails the test and counts as 0 bits.
    const QStringList parts = readAll(amount, R"(^(\d+) ?(бит|байт|Кбайт|Мбайт))").first();
    // Everything is brought to bits, so amounts in different units compare exactly: "2 Кбайт" is 2
    // * 8192 = 16384.
    const QMap<QString, qint64> bits = {{"бит", 1}, {"байт", 8}, {"Кбайт", 8 << 10}, {"Мбайт", 8 << 20}};
    return parts[0].toLongLong() * bits[parts[1]];
}

bool compares(double left, const QString &sign, double right) {
    // Whatever is neither "<" nor ">" is taken as equality, so callers must let through no other
    // sign.
    return sign == "<" ? left < right : sign == ">" ? left > right : left == right;
}

bool joins(const QList<bool> &parts, const QString &conjunction) {
    // Anything but "И" is joined as "ИЛИ"; the callers' patterns capture just these two words.
    return conjunction == "И" ? !parts.contains(false) : parts.contains(true);
}

// The values of the range that the statement names, such as A2:D2.
QList<double> chartedValues(const Task &task, const std::map<QString, double> &cells) {
    // The \2 makes both ends lie in the same row. A2:D2 gives the captures A, 2 and D, which is
    // why the last column is range[2].
    const QStringList range = read(task, R"(([A-D])(\d):([A-D])\2)");
    QList<double> values;
    // A cell without a value is left out, so the list can be shorter than the range.
    for (char16_t column = range[0][0].unicode(); column <= range[2][0].unicode(); ++column)
        if (const auto cell = cells.find(QChar(column) + range[1]); cell != cells.end())
            values << cell->second;
    return values;
}

bool inProportion(const QList<double> &values, const QList<int> &shares) {
    // Cross-multiplying compares ratios without dividing: values 2 and 4 fit shares 1 and 2
    // because 4 * 1 == 2 * 2. Lists of different lengths are unequal, so a missing cell cannot be
    // overlooked.
    return std::ranges::equal(
        values, shares, [&](double value, int share) { return value * shares[0] == share * values[0]; });
}

void everyColumnPrintsTheKey(const Task &task, const art::Listing &listing) {
    read(task, "Определите, что (будет напечатано|выведет)");
    QStringList languages;
    for (const art::Listing::Column &column : listing.columns()) {
        // The language stands on both sides so that a failure names its column. QCOMPARE returns
        // from this helper alone; the calling test goes on, already marked as failed.
        QCOMPARE(column.language + ": " + pascal::outputOf(column), column.language + ": " + task.key());
        languages << column.language;
    }
    // Pins the number and order of the columns, so a listing that lost one cannot pass on the
    // strength of the others.
    QCOMPARE(languages, (QStringList{"Алгоритмический язык", "Бейсик", "Паскаль"}));
}

// Task 16: the worked examples hold, and the question's chain gives the key.
template <class Algorithm>
void chainsFollow(const Task &task, Algorithm algorithm, const QStringList &examples) {
    QStringList worked;
    for (const QStringList &example :
         readAll(statementOf(task), R"(была цепочка (\w+), то [^.,]* цепочка (\w+))")) {
        // A worked example in the statement shows one application of the algorithm, unlike the
        // question, which applies it two or three times.
        QCOMPARE(algorithm(example[0]), example[1]);
        worked << example[0];
    }
    // Without this list an example that the pattern no longer matched would go unchecked in
    // silence.
    QCOMPARE(worked, examples);
    QString chain = word(task, R"(Дана цепочка [а-я ]+ (\w+)\.)");
    // The result of each pass is the input of the next, and the pattern admits no count besides
    // these two words.
    for (int times = word(task, "алгоритм (дважды|трижды)") == "дважды" ? 2 : 3; times > 0; --times)
        chain = algorithm(chain);
    QCOMPARE(chain, task.key());
}

} // namespace

// The proofs read the open pages through harness, so each test needs a living Run. Those for a
// single variant name their task directly; those with a _data partner take one row per task.
class KeysTest : public QObject {
    Q_OBJECT
    std::optional<harness::Run> run_;

  private slots:
    // Qt Test calls init and cleanup around every data row, so no row sees pages left over from
    // another. The _data functions run before init and therefore without a Run.
    void init() { run_.emplace(); }
    void cleanup() { run_.reset(); }

    void task1Variant1() {
        const Task &task = course::task(1, 1);
        read(task, "Определите информационный объём реферата");
        // Pages times lines times characters times bits per character; each factor comes from its
        // own phrase, so a reworded statement fails on the phrase concerned.
        const qint64 bits = number(task, R"((\d+) страниц,)") * number(task, R"(странице (\d+) строк)") *
                            number(task, R"(строке (\d+) символ)") *
                            bitsIn(word(task, R"(кодируется (\d+ \w+))"));
        // The options are turned into bits as well, so the right one is found whatever unit it is
        // written in.
        QCOMPARE(optionsWhere(task, [&](const QString &o) { return bitsIn(o) == bits; }), task.key());
    }

    void task1Variant2() {
        const Task &task = course::task(2, 1);
        const qint64 bits = number(task, R"(объём сообщения из (\d+) символ)") *
                            bitsIn(word(task, R"(символ занимает (\d+ \w+))"));
        QCOMPARE(optionsWhere(task, [&](const QString &o) { return bitsIn(o) == bits; }), task.key());
    }

    void task2Variant1() {
        const Task &task = course::task(1, 2);
        const auto holds = [&](const QString &name) {
            QList<bool> parts;
            for (const QStringList &part :
                 readAll(statementOf(task), R"((НЕ )?\((Первая|Последняя) буква (\w+)\))")) {
                // Any last or first letter outside this list counts as a consonant, including ь
                // and ъ.
                const bool vowel =
                    QString("АЕЁИОУЫЭЮЯ")
                        .contains(part[1] == "Первая" ? name.left(1) : name.right(1), Qt::CaseInsensitive);
                // The inner comparison tells whether the bare claim is true, and the outer one
                // flips it when "НЕ " was captured. For "НЕ (Первая буква Гласная)" and a name in
                // М: vowel is false, the claim is false, and false == false gives true. Lower case
                // is needed because the statement capitalises some of these words.
                parts << ((vowel == (part[2].toLower() == "гласная")) == part[0].isEmpty());
            }
            // The joined claim must equal what the question asks for, so "ложно" selects the names
            // for which it fails.
            return joins(parts, word(task, R"(\) (И|ИЛИ) )")) ==
                   (word(task, "имён (истинно|ложно)") == "истинно");
        };
        QCOMPARE(optionsWhere(task, holds), task.key());
    }

    void task2Variant2() {
        const Task &task = course::task(2, 2);
        const auto holds = [&](const QString &x) {
            QList<bool> parts;
            // For (X > 4) И (X < 7) И (X < 6) the value 5 passes all three parts, while 6 fails
            // the last. One conjunction is read and applied to all the parts.
            for (const QStringList &part : readAll(statementOf(task), R"(\(X ([<>]) (\d+)\))"))
                parts << compares(x.toInt(), part[0], part[1].toInt());
            return joins(parts, word(task, R"(\) (И|ИЛИ) )")) ==
                   (word(task, "значений X (истинно|ложно)") == "истинно");
        };
        QCOMPARE(optionsWhere(task, holds), task.key());
    }

    void task3Variant1() {
        const Task &task = course::task(1, 3);
        const art::RoadTable &table = shown(task, art::Form3Picture1);
        const QStringList ends = read(task, R"(длину кратчайшего пути между пунктами (\w) и (\w))");
        QList<int> lengths = solve::wayLengths(table.roads, ends[0][0], ends[1][0]);
        std::ranges::sort(lengths);
        // Pinning the five shortest shows that length 5 occurs once and that the next ways are
        // close behind it.
        QCOMPARE(lengths.mid(0, 5), (QList{5, 6, 6, 7, 8}));
        QCOMPARE(optionsSaying(task, QString::number(lengths.first())), task.key());
    }

    void task3Variant2() {
        const Task &task = course::task(2, 3);
        const art::SchemeChoice &picture = shown(task, art::Form13Picture1);
        const auto links = [](const QList<art::Road> &roads) {
            // The ends are put in order and the roads go into a set, so B to A with length 3
            // equals A to B with length 3, and a road listed from both sides counts once.
            std::set<std::tuple<QChar, QChar, int>> all;
            for (const art::Road &road : roads)
                all.emplace(std::min(road.from, road.to), std::max(road.from, road.to), road.length);
            return all;
        };
        QCOMPARE(links(picture.table.roads).size(), 7u);
        // The group is empty when the question has no "не ", so wanted is true when the matching
        // scheme is asked for and false when the odd one out is.
        const bool wanted = word(task, "Какая схема (не )?соответствует таблице").isEmpty();
        const auto fits = [&](const QString &o) {
            return (links(numbered(picture.schemes, o).roads) == links(picture.table.roads)) == wanted;
        };
        QCOMPARE(optionsWhere(task, fits), task.key());
    }

    void task4Variant1() {
        const Task &task = course::task(1, 4);
        read(task, "путь каталога, с которым пользователь начинал работу");
        const QList<QStringList> moves = readAll(statementOf(task), "на один уровень (вверх|вниз)");
        // The walk is undone from its end, which works if the single step up comes first; this
        // check and the count below hold the statement to that.
        QCOMPARE(moves.first().first(), "вверх"); // out of the directory asked for
        QStringList path = word(task, R"(оказался в каталоге (\S+))").split(u'\\');
        // Each step down added one directory to the final path, so as many are cut from its end.
        // From C:\X\Y with one step down this leaves C:\X, and adding the first directory D gives
        // C:\X\D.
        path = path.mid(0, path.size() - moves.count({"вниз"}));
        QCOMPARE(moves.count({"вверх"}), 1);
        path << word(task, R"(работал с каталогом (\w+))");
        QCOMPARE(optionsSaying(task, path.join(u'\\')), task.key());
    }

    void task4Variant2() {
        const Task &task = course::task(2, 4);
        read(task, "путь каталога, в котором оказался пользователь");
        QStringList path = word(task, R"(работал с каталогом (\S+)\.)").split(u'\\');
        // The position in the list plus one is the number of levels: "два" is at index 1 and gives
        // 2. An unknown word gives 0.
        const qsizetype up =
            QStringList{"один", "два", "три"}.indexOf(word(task, R"(поднялся на (\w+) уров\w+ вверх)")) + 1;
        // The levels climbed must be cut before the directories entered afterwards are added.
        path = path.mid(0, path.size() - up);
        for (const QStringList &directory : readAll(statementOf(task), R"(спустился в каталог (\w+))"))
            path << directory;
        QCOMPARE(optionsSaying(task, path.join(u'\\')), task.key());
    }

    void task5Variant1() {
        const Task &task = course::task(1, 5);
        const std::map<QString, double> given = solve::cellValues(shown(task, art::Form4Picture1));
        const QList<int> shares = shown(task, art::Form4Picture2).shares;
        const QString empty = word(task, R"(записана в ячейке (\w\d))");
        // The formula's cell must be blank in the table, or the option's result would replace a
        // given number.
        QVERIFY(!given.contains(empty));
        const auto fits = [&](QString formula) {
            // The table's cells are keyed by Latin letters, and the look-alike Cyrillic ones would
            // not be found.
            formula.replace(u'А', u'A').replace(u'В', u'B').replace(u'С', u'C'); // Cyrillic, read as Latin
            std::map<QString, double> cells = given;
            // The option's first character is dropped before evaluation. Each option works on its
            // own copy of the cells, so one result does not leak into the next; value() throws if
            // the formula cannot be evaluated.
            cells[empty] = solve::evaluate(formula.mid(1), given).value();
            return inProportion(chartedValues(task, cells), shares);
        };
        QCOMPARE(optionsWhere(task, fits), task.key());
    }

    void task5Variant2() {
        const Task &task = course::task(2, 5);
        const QList<double> values = chartedValues(task, solve::cellValues(shown(task, art::Form14Picture1)));
        const art::ChartChoice &picture = shown(task, art::Form14Picture2);
        read(task, "Укажите получившуюся диаграмму");
        const auto fits = [&](const QString &o) {
            // Shape and shares are copied, so turning the shares below leaves the picture's data
            // as it was.
            auto [shape, shares] = numbered(picture.charts, o);
            // A pie may be read from any of its sectors.
            for (qsizetype turns = shape == art::ChartChoice::Pie ? shares.size() : 1; turns > 0; --turns) {
                if (inProportion(values, shares))
                    return true;
                // Moves the first sector to the end: 1, 2, 3 becomes 2, 3, 1 and then 3, 1, 2.
                // Other shapes get a single try, as their order is fixed.
                shares.append(shares.takeFirst());
            }
            return false;
        };
        QCOMPARE(optionsWhere(task, fits), task.key());
    }

    void task6_data() { course::addTaskRows(6, 6); }
    void task6() {
        QFETCH(Task, task);
        read(task, "Какую команду надо выполнить Чертёжнику, чтобы вернуться в исходную точку");
        // The loop's body has to be one line, because the dot does not cross a line break.
        const QStringList loop = read(task, R"(^Повтори (\d+) раза?\n(.+)\nконец$)");
        QPoint at;
        // One pass of (-1, -1), (2, 2), (3, -3) moves by (4, -2), so four passes end at (16, -8),
        // and the way back is (-16, 8). Multiplying each shift by the count gives the same sum as
        // repeating the loop.
        for (const QStringList &shift : readAll(loop[1], R"(Сместиться на \((-?\d+), (-?\d+)\))"))
            at += QPoint(shift[0].toInt(), shift[1].toInt()) * loop[0].toInt();
        QCOMPARE(optionsSaying(task, QString("Сместиться на (%1, %2)").arg(-at.x()).arg(-at.y())),
                 task.key());
    }

    void task7_data() { course::addTaskRows(7, 7); }
    void task7() {
        QFETCH(Task, task);
        const QString letters = shown(task, art::Form6Picture1).letters;
        // A letter's code is its place in this row, so a letter missing or moved would change the
        // codes after it.
        QCOMPARE(letters, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        const QString example = word(task, R"(Например, (\d+) может означать)");
        QCOMPARE(example, task.variant() == 1 ? "12112" : "311333");
        const QList<QStringList> named = readAll(statementOf(task), R"(«(\w+)»)");
        // The statement may name a reading more than once, so repeats are removed before counting
        // the three.
        QCOMPARE(QSet(named.begin(), named.end()).size(), 3);
        for (const QStringList &reading : named)
            QCOMPARE(solve::encode(reading[0], letters), example);

        read(task, "Только одна из них расшифровывается единственным способом. Найдите её и расшифруйте");
        QList<qsizetype> ways;
        QStringList unambiguous;
        // The ciphers are the lines that hold two blanks and digits alone, which keeps other
        // numbers in the statement out.
        for (const QStringList &code : readAll(statementOf(task), R"(^  (\d+)$)")) {
            const QStringList readings = solve::readings(code[0], letters);
            ways << readings.size();
            if (readings.size() == 1)
                unambiguous << readings;
        }
        // The counts stand in the page's order. In variant 1 the last cipher, 51201, has one
        // reading: no code starts with 0, so 20 must stay together, leaving 5, 1, 20, 1, which is
        // ДАТА.
        QCOMPARE(ways, (task.variant() == 1 ? QList<qsizetype>{2, 3, 8, 1} : QList<qsizetype>{2, 4, 1, 5}));
        QCOMPARE(unambiguous, QStringList{task.key()});
    }

    void task8_data() { course::addTaskRows(8, 8); }
    void task8() {
        QFETCH(Task, task);
        std::map<QString, double> variables;
        for (const QStringList &assignment : readAll(statementOf(task), R"(^(\w) := (.+)$)")) {
            QString why;
            // Assignments run from top to bottom, each seeing the values before it: a = 5, b = 4,
            // then b = 100 - 5 * 4 = 80 and a = 80 / 16 * 5 = 25.
            const std::optional<double> value = solve::evaluate(assignment[1], variables, &why);
            QVERIFY2(value, qPrintable(why));
            variables[assignment[0]] = *value;
        }
        // Named twice: in the question, and in the form of the answer.
        for (const QStringList &asked : readAll(statementOf(task), R"(значение переменной (\w))"))
            QCOMPARE(QString::number(variables[asked[0]]), task.key());
    }

    void task9_data() { course::addTaskRows(9, 9); }
    void task9() {
        QFETCH(Task, task);
        everyColumnPrintsTheKey(task, shown(task, art::Form7Picture2, art::Form17Picture2));
    }

    void task10_data() { course::addTaskRows(10, 10); }
    void task10() {
        QFETCH(Task, task);
        const art::Listing &listing = shown(task, art::Form8Picture1, art::Form18Picture1);
        everyColumnPrintsTheKey(task, listing);
        // A wrong element need not change what is printed.
        for (const art::Listing::Column &column : listing.columns()) {
            QStringList elements;
            // The dots around the index accept whichever bracket a language uses, and the optional
            // colon accepts both "=" and ":=". Dat[1]:=7 and Dat(1)=7 both become "1:7".
            for (const QStringList &element : readAll(column.lines.join(u'\n'), R"(Dat.(\d).:?=(-?\d+))"))
                elements << element.join(u':');
            QCOMPARE(elements.join(u' '), task.variant() == 1 ? "1:7 2:7 3:6 4:8 5:4 6:5 7:4 8:7"
                                                              : "1:3 2:-1 3:2 4:0 5:0 6:4 7:-2");
        }
    }

    void aListingLineThatNoRuleKnowsFails() {
        // An unknown line becomes the output itself, which cannot equal a numeric key, so a
        // listing that is only partly understood does not pass.
        QCOMPARE(pascal::outputOf({"Бейсик", {"PRINT 5", "GOTO 10"}}), "no rule knows the line: GOTO 10");
    }

    void task11_data() { course::addTaskRows(11, 11); }
    void task11() {
        QFETCH(Task, task);
        const art::RoadScheme &scheme = shown(task, art::Form9Picture1, art::Form19Picture1);
        QString towns;
        for (const art::Town &town : scheme.towns)
            towns += town.name;
        // Commas, blanks and the small "и" are taken out of the statement's list, leaving the
        // names run together in the order the scheme must have.
        QCOMPARE(word(task, R"(связывающих города ([^.]+)\.)").remove(QRegularExpression("[, и]")), towns);
        std::set<std::pair<QChar, QChar>> roads;
        // The ends keep their order here, unlike in task 3, because these roads lead one way. A
        // road entered twice would lower the count checked below.
        for (const art::Road &road : scheme.roads)
            roads.emplace(road.from, road.to);
        QCOMPARE(roads.size(), task.variant() == 1 ? 10u : 11u);

        const QStringList ends = read(task, R"(различных путей из города (\w) в город (\w))");
        // The result is empty when the roads form a circle, so it must be checked before it is
        // read.
        const std::optional<int> paths = solve::paths(scheme.roads, ends[0][0], ends[1][0]);
        QVERIFY2(paths, "the roads run in a circle");
        QCOMPARE(QString::number(*paths), task.key());
    }

    void task12_data() { course::addTaskRows(12, 12); }
    void task12() {
        QFETCH(Task, task);
        const art::RecordTable &table = shown(task, art::Form9Picture2, art::Form19Picture2);
        const QStringList question =
            read(task,
                 R"(Сколько записей в данном фрагменте (не )?удовлетворяют условию\n(.+?) +(И|ИЛИ) +(.+)\?)");
        const auto meets = [&](const QStringList &record, QString condition) {
            // Brackets and quotation marks go first: (Часть_света = "Африка") becomes Часть_света
            // = Африка, which splits at the sign between blanks.
            condition.remove(u'(').remove(u')').remove(u'"');
            const QStringList parts = readAll(condition, "^(.+) ([=<>]) (.+)$").first();
            // A field's heading may give its unit on a second line.
            const QString cell = record.value(table.fields.indexOf(QRegularExpression(parts[0] + "(\n.*)?")));
            const auto value = [](QString text) { return text.replace(u',', u'.').toDouble(); };
            // Equality compares the cell as text, so it works for words; the other signs compare
            // numbers.
            return parts[1] == "=" ? cell == parts[2] : compares(value(cell), parts[1], value(parts[2]));
        };
        const auto count = std::ranges::count_if(table.records, [&](const QStringList &record) {
            // A record counts when the outcome agrees with the question: true if there is no "не
            // ", false if there is.
            return joins({meets(record, question[1]), meets(record, question[3])}, question[2]) ==
                   question[0].isEmpty();
        });
        QCOMPARE(QString::number(count), task.key());

        // The records write their fractions as the page does, and name nobody twice.
        QStringList names;
        for (const QStringList &record : table.records) {
            QVERIFY(record.last().contains(
                QRegularExpression(task.variant() == 1 ? R"(^\d+,\d$)" : R"(^\d\d\.\d\d$)")));
            names << record.first();
        }
        // removeDuplicates returns how many names it took out, so 0 means that all were different.
        QCOMPARE(names.removeDuplicates(), 0);
        QCOMPARE(names.size(), task.variant() == 1 ? 9 : 6);
        QVERIFY(task.variant() == 1 || std::ranges::is_sorted(names));
    }

    void task13_data() { course::addTaskRows(13, 13); }
    void task13() {
        QFETCH(Task, task);
        const QStringList given =
            read(task, R"(число (\d+) из (двоич|десятич)ной системы счисления в (двоич|десятич)ную)");
        const auto base = [](const QString &system) { return system == "двоич" ? 2 : 10; };
        // Reads the digits in one base and writes them in the other: 111 in decimal gives 1101111
        // in binary.
        QString answer = QString::number(given[0].toInt(nullptr, base(given[1])), base(given[2]));
        if (task.variant() == 1) {
            QCOMPARE(answer, "1101111");
            // The \1 demands the same word in the question and in the form of the answer on that
            // line, so the two cannot disagree. 1101111 has six ones and one zero.
            const QString digit = word(task, R"(Сколько (единиц|нулей) содержит.* количество \1)");
            answer = QString::number(answer.count(digit == "единиц" ? u'1' : u'0'));
        }
        QCOMPARE(answer, task.key());
    }

    void task14_data() { course::addTaskRows(14, 14); }
    void task14() {
        QFETCH(Task, task);
        solve::Commands commands;
        QMap<QString, QString> digits; // by the command's name
        // Each row is taken by value because the next line edits it.
        for (QStringList listed : readAll(statementOf(task), R"(^ +(\d)\. (умножь на|вычти) (\w+)$)")) {
            // The replacement changes listed[2] itself, so the name stored below reads "умножь на
            // 2" even where the page writes "два".
            const int k = listed[2].replace("два", "2").toInt();
            const bool multiplies = listed[1] == "умножь на";
            // Captured by value, since k and multiplies are gone after this turn of the loop while
            // the command is kept.
            commands.push_back({listed[0][0], [=](int x) { return multiplies ? x * k : x - k; }});
            digits[listed[1] + u' ' + listed[2]] = listed[0];
        }
        QCOMPARE(commands.size(), 2u);

        const QStringList example = read(
            task, R"(Например, (\d+) . это алгоритм:\n([^,]+),\nкоторый преобразует число (\d+) в (\d+))");
        QString spelled;
        // Every line of the example is looked up by its full name; one that is not a listed
        // command becomes "?" and spoils the comparison.
        for (const QString &name : example[1].split(u'\n'))
            spelled += digits.value(name, "?");
        QCOMPARE(spelled, example[0]);
        QCOMPARE(solve::perform(spelled, commands, example[2].toInt()), std::optional(example[3].toInt()));

        const QStringList goal =
            read(task, R"(из числа (\d+) числа (\d+), содержащем не более (\d+) команд)");
        // Comparing with a list of one also proves that no second program of 1 to the allowed
        // number of commands reaches the goal.
        QCOMPARE(solve::programs(commands, goal[0].toInt(), goal[1].toInt(), 1, goal[2].toInt()),
                 QStringList{task.key()});
    }

    void task15Variant1() {
        const Task &task = course::task(1, 15);
        // The conversion to double comes before the division, so a time that is not a whole number
        // of seconds keeps its fraction.
        const double seconds = double(bitsIn(word(task, R"(размером (\d+ \w+))"))) /
                               bitsIn(word(task, R"(некоторое соединение со скоростью (\d+ \w+) в секунду)"));
        const double bits =
            seconds *
            bitsIn(word(task, R"(за то же время через другое соединение со скоростью (\d+ \w+) в секунду)"));
        // The ending "ах" stays outside the group, so "Кбайтах" gives "Кбайт", and "1 Кбайт" is
        // the divisor. Every mention of the unit must lead to the same key.
        for (const QStringList &unit : readAll(statementOf(task), R"(размер файла \(?в (\w+)ах)"))
            QCOMPARE(QString::number(bits / bitsIn("1 " + unit[0])), task.key());
    }

    void task15Variant2() {
        const Task &task = course::task(2, 15);
        const double seconds =
            double(bitsIn(word(task, R"(размером (\d+ \w+))"))) / bitsIn(word(task, R"((\d+ \w+)/с)"));
        const int unit = word(task, "время передачи файла в (секундах|минутах)") == "секундах" ? 1 : 60;
        QCOMPARE(QString::number(seconds / unit), task.key());
    }

    void task16Variant1() {
        const Task &task = course::task(1, 16);
        const QString alphabet = word(task, R"(Русский алфавит: (\w+))");
        const QStringList added = read(
            task,
            R"(цепочки чётна, то в её середину .* символ (\w), а если нечётна, то в начало .*? символ (\w)\.)");
        // Going back one letter is written as going forward by the alphabet's size less one, 32
        // for 33 letters, so the remainder below never has to deal with a negative index.
        const qsizetype step = word(task, "заменяется буквой, (следующей|предшествующей)") == "следующей"
                                   ? 1
                                   : alphabet.size() - 1;
        const auto algorithm = [&](QString chain) {
            const bool even = chain.size() % 2 == 0;
            // The symbol goes in before the letters are shifted, so it is shifted too. ПД is even
            // and takes it at index 1; ВРМ is odd and takes it at the start.
            chain.insert(even ? chain.size() / 2 : 0, added[even ? 0 : 1]);
            // The remainder closes the alphabet into a ring: with a step of 1, Я at index 32
            // becomes index 0, А.
            for (QChar &letter : chain)
                letter = alphabet[(alphabet.indexOf(letter) + step) % alphabet.size()];
            return chain;
        };
        chainsFollow(task, algorithm, {"ВРМ", "ПД"});
    }

    void task16Variant2() {
        const Task &task = course::task(2, 16);
        // The pieces are kept in the order in which the statement writes them down, and the
        // algorithm joins them in that order.
        const QList<QStringList> parts =
            readAll(statementOf(task), "записывается (исходная цепочка|первый символ|последний символ)");
        const auto algorithm = [&](const QString &chain) {
            QString result;
            for (const QStringList &part : parts)
                result += part[0] == "первый символ"      ? chain.left(1)
                          : part[0] == "последний символ" ? chain.right(1)
                                                          : chain;
            return result;
        };
        chainsFollow(task, algorithm, {"ЛЕС"});
    }

    void task17_data() { course::addTaskRows(17, 17); }
    void task17() {
        QFETCH(Task, task);
        const solve::Fragments &fragments = shown(task, art::Form11Picture2, art::Form21Picture2).fragments;
        read(task, "последовательность этих букв, кодирующую адрес указанного файла");
        const QStringList named =
            read(task, R"(к файлу (\S+), находящемуся на сервере (\S+), осуществляется по протоколу (\w+))");
        const QString address = named[2] + "://" + named[1] + "/" + named[0];
        // A single spelling is required, so fragments that could build the address in another way
        // would fail here.
        QCOMPARE(solve::spellings(address, fragments), QStringList{task.key()});

        // The key takes each fragment once.
        QString letters, used = task.key();
        for (const art::Lettered &fragment : fragments)
            letters += fragment.letter;
        // Sorting drops the order of the key, leaving just which letters it uses and how often.
        std::ranges::sort(used);
        QCOMPARE(letters, "АБВГДЕЖ");
        QCOMPARE(used, letters);
    }

    void task18_data() { course::addTaskRows(18, 18); }
    void task18() {
        QFETCH(Task, task);
        read(task, R"(знак \| означает «ИЛИ», знак & — «И»)");
        QMap<QChar, solve::Query> queries;
        QStringList words;
        for (const auto &[letter, text] : shown(task, art::Form11Picture3, art::Form21Picture3).queries) {
            const std::optional<solve::Query> query = solve::Query::parse(text);
            QVERIFY2(query, qUtf8Printable(text));
            // A sign that touches a word or a bracket is rejected, even though the query has been
            // parsed by then.
            QVERIFY2(!text.contains(QRegularExpression(R"(\S[&|]|[&|]\S)")),
                     "a sign has a blank on either side");
            queries[letter] = *query;
            words << query->words();
        }
        words.removeDuplicates();
        QCOMPARE(words.size(), task.variant() == 1 ? 4 : 3);

        QString fewestFirst = task.key();
        // The key is turned round when the question asks for falling numbers, so the loop below
        // can go from the narrowest query to the widest.
        if (word(task, "в порядке (возрастания|убывания) числа найденных страниц") == "убывания")
            std::ranges::reverse(fewestFirst);
        QVERIFY(std::ranges::is_permutation(fewestFirst, queries.keys()));
        // Each query finds all that the one before finds, and some page more,
        // so the order holds whatever pages there are.
        for (qsizetype i = 1; i < fewestFirst.size(); ++i) {
            bool findsMore = false;
            for (const QStringList &page : solve::pageKinds(words)) {
                const bool before = queries[fewestFirst[i - 1]].finds(page),
                           here = queries[fewestFirst[i]].finds(page);
                // Being found by the earlier query must imply being found by this one; a single
                // counterexample breaks the order.
                QVERIFY(here || !before);
                findsMore |= here && !before;
            }
            // Two queries that find the same pages would pass the check above, but their order
            // would then be undecided.
            QVERIFY(findsMore);
        }
    }
};

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
