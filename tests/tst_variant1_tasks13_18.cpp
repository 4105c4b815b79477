// The last two pages of variant 1: tasks 13 to 18 on Form10 and Form11, the
// way on to the results screen, and each key proven from what the pages show.
#include "harness.h"
#include "solve.h"

#include "assets/form11_picture2.h"
#include "assets/form11_picture3.h"
#include "assets/form6_picture1.h"
#include "shell/taskpage.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <optional>
#include <vector>

using Module1::AnswerKey;
using Module1::AnswerSheet;

namespace {

// Reads the label from the current screens, so a test that calls this first constructs its
// harness::Run. A label that is not found gives a null string, which then fails the caller's
// comparison instead of crashing it.
QString labelText(const char *form, const char *name) {
    vb::Form &f = vb::Screens::current()->form(QString::fromUtf8(form));
    auto *l = f.findChild<QLabel *>(QString::fromUtf8(name));
    return l ? l->text() : QString();
}

// The first capture of a pattern in a text, "" if it does not occur.
QString capture(const QString &text, const QString &pattern, int group = 1) {
    // With no match captured() gives an empty string, and toInt() on that gives 0. The tests that
    // read a number this way compare it with the expected literal or check the ok flag, so a
    // changed wording shows up as a failure and not as a calculation with 0.
    return QRegularExpression(pattern).match(text).captured(group);
}

// Every word of two or more Cyrillic capitals, in the order they stand.
QStringList capitalWords(const QString &text) {
    // Ё stands outside the range А-Я in Unicode and has to be listed by itself. The Unicode option
    // makes \b treat Cyrillic letters as word characters; without it the boundaries would be
    // judged by ASCII rules and the words would be missed. A single capital, such as one that
    // opens a sentence, is too short to match.
    QStringList words;
    auto it =
        QRegularExpression(QStringLiteral("\\b[А-ЯЁ]{2,}\\b"), QRegularExpression::UseUnicodePropertiesOption)
            .globalMatch(text);
    while (it.hasNext())
        words << it.next().captured();
    return words;
}

// Each widget kind keeps its visible text under a different property, so the casts are tried in
// turn: text() for labels and buttons, title() for frames. Anything else gives a null string, so a
// row in texts_data for another widget type needs a branch here.
QString shownText(QWidget *w) {
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return QString();
}

// Task t's page and answer box.
const char *pageOf(int task) {
    // Holds for tasks 13 to 18 alone; any number above 15 is taken to be on Form11.
    return task <= 15 ? "Form10" : "Form11";
}
// Each page has three boxes in task order, so the index starts again at task 16: 13 gives 0
// (Text1), 16 gives 3 % 3 = 0 (Text1 again) and 18 gives 5 % 3 = 2 (Text3). The task must be 13 or
// more, since a smaller one would give a negative index.
const char *boxOf(int task) {
    static const char *const boxes[] = {"Text1", "Text2", "Text3"};
    return boxes[(task - 13) % 3];
}

// Task 16: one pass of the algorithm over a chain of letters.
QString rewrite(const QString &chain) {
    // Even and odd lengths are told apart before anything is inserted, and the shift comes last,
    // so the inserted letter is shifted too. "ПД" has even length, becomes "ПАД" and then "РБЕ";
    // "ВРМ" is odd, becomes "БВРМ" and then "ВГСН".
    const QString &abc = art::Alphabet;
    QString s = chain;
    if (s.size() % 2 == 0)
        s.insert(s.size() / 2, abc[0]); // А into the middle
    else
        s.prepend(abc[1]); // Б in front
    // Moves each letter one place on in the alphabet, and the modulo turns the last letter, Я,
    // into А. A character outside the alphabet has index -1 and would come out as А, so the chain
    // must hold capital Russian letters only.
    for (QChar &c : s)
        c = abc[(abc.indexOf(c) + 1) % abc.size()];
    return s;
}

// Goes from the page of a task to the scored results screen by the page
// buttons, as the pupil does.
void finishAndScore(harness::Run &run) {
    // Form10 is clicked only while it is showing. A test that has already moved on to Form11 for
    // tasks 16 to 18 skips this click and goes straight to the button there.
    if (vb::Form *f = run.form("Form10"); f && f->isVisible())
        harness::click(harness::control<QPushButton>("Form10", "Command1"));
    harness::click(harness::control<QPushButton>("Form11", "Command1"));
    // Scoring needs the results screen open. A failed QVERIFY returns from this helper alone: the
    // test is marked as failed, but its caller carries on with the next line.
    QVERIFY(run.form("Form12") && run.form("Form12")->isVisible());
    harness::score();
}

// The focused control as "FormN.ControlN", "" if none.
QString focusedName() {
    // The window's object name comes first because the pages reuse control names: Command1 and
    // Text1 exist on both Form10 and Form11.
    QWidget *w = harness::focused();
    return w ? w->window()->objectName() + "." + w->objectName() : QString();
}

// The box number is one above the task number because Text1 on Form12 holds the count of correct
// answers. Task 13 is read from Text14 and task 18 from Text19. A missing box gives a text that
// equals neither verdict, so the comparison fails with a readable message.
QString verdict(int task) {
    auto *box = harness::control<QLineEdit>("Form12", qPrintable(QStringLiteral("Text%1").arg(task + 1)));
    return box ? box->text() : QStringLiteral("(missing)");
}

} // namespace

// Qt Test runs each private slot as a test and, where a slot of the same name ending in _data
// exists, runs it once for every row added there. Each test constructs its own harness::Run and
// does not build on what another test left behind.
class Variant1Tasks13To18 : public QObject {
    Q_OBJECT

  private slots:
    // ---- the controls as the pages are built

    void layout_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        // The QRect only carries four numbers, x, y, width and height in twips; layout() converts
        // them to pixels. The row for the form itself leaves the container empty, as it is not
        // compared.
        auto row = [](const char *form, const char *name, const char *in, QRect t) {
            QTest::addRow("%s %s", form, name) << form << name << in << t;
        };
        row("Form10", "Form10", "", {1230, 525, 12780, 10710});
        row("Form10", "Frame1", "Form10", {120, 120, 12375, 1815});
        row("Form10", "Frame2", "Form10", {120, 2040, 12375, 5415});
        row("Form10", "Frame3", "Form10", {120, 7560, 12375, 2055});
        row("Form10", "Text1", "Frame1", {5280, 960, 1815, 615});
        row("Form10", "Label1", "Frame1", {4200, 1080, 1215, 375});
        row("Form10", "Text2", "Frame2", {5040, 4560, 2415, 615});
        row("Form10", "Label3", "Frame2", {3960, 4680, 1215, 375});
        row("Form10", "Text3", "Frame3", {5280, 1200, 1815, 615});
        row("Form10", "Label5", "Frame3", {3960, 1320, 1215, 375});
        row("Form10", "Command1", "Form10", {9480, 9840, 2175, 615});
        row("Form11", "Form11", "", {345, 345, 13125, 10845});
        row("Form11", "Frame1", "Form11", {120, 0, 12375, 4095});
        row("Form11", "Frame2", "Form11", {120, 4200, 12375, 2415});
        row("Form11", "Frame3", "Form11", {120, 6720, 12375, 3135});
        row("Form11", "Text1", "Frame1", {9840, 3240, 1815, 615});
        row("Form11", "Label1", "Frame1", {8760, 3360, 1215, 375});
        row("Form11", "Picture2", "Frame2", {2040, 1200, 6255, 1095});
        row("Form11", "Text2", "Frame2", {9840, 1560, 1815, 615});
        row("Form11", "Label2", "Frame2", {8880, 1680, 1215, 375});
        row("Form11", "Picture3", "Frame3", {2280, 960, 5775, 2055});
        row("Form11", "Text3", "Frame3", {9960, 2280, 1815, 615});
        row("Form11", "Label5", "Frame3", {9000, 2400, 1215, 375});
        row("Form11", "Command1", "Form11", {5520, 10080, 2655, 615});
    }
    void layout() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        harness::Run run;
        vb::Form &f = run.screens.form(form);
        const QRect expected = vb::Twips{twips.x(), twips.y(), twips.width(), twips.height()}.toPixels();
        // findChild searches the descendants of the form and not the form itself, so the form's
        // own row is checked here and returns early.
        if (name == form) {
            QCOMPARE(f.storedGeometry(), expected);
            QCOMPARE(f.style(), vb::WindowStyle::Borderless);
            return;
        }
        auto *w = f.findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name + " missing"));
        // geometry() is relative to the parent widget. The numbers in the table mean something
        // only once the control is known to sit in the right frame, so the parent is compared
        // first.
        QCOMPARE(w->parentWidget()->objectName(), container);
        QCOMPARE(w->geometry(), expected);
    }

    void texts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        auto row = [](const char *form, const char *name, const QString &text) {
            QTest::addRow("%s %s", form, name) << form << name << text;
        };
        row("Form10", "Frame1", "В13.");
        row("Form10", "Frame2", "В14.");
        row("Form10", "Frame3", "В15.");
        row("Form11", "Frame1", "В16.");
        row("Form11", "Frame2", "В17.");
        row("Form11", "Frame3", "В18.");
        for (const char *name : {"Label1", "Label3", "Label5"})
            row("Form10", name, "ОТВЕТ:");
        for (const char *name : {"Label1", "Label2", "Label5"})
            row("Form11", name, "ОТВЕТ:");
        row("Form10", "Command1", "ДАЛЕЕ");
        row("Form11", "Command1", "ИТОГИ  ТЕСТА");
        // Leading blanks and line breaks are part of the expected text, as the comparison is
        // exact. The task 14 test reads its two commands out of this same label.
        row("Form10", "Label7", "       1. умножь на 3\n        2. вычти 2\n");
        // The alphabet is written out in full here, independently of art::Alphabet, which the task
        // 16 test compares with the same label.
        row("Form11", "Label9", "Русский алфавит: АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    }
    void texts() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, text);
        harness::Run run;
        auto *w = run.screens.form(form).findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name + " missing"));
        QCOMPARE(shownText(w), text);
    }

    void fonts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QFont>("font");
        auto row = [](const char *form, const char *name, const QFont &font) {
            QTest::addRow("%s %s", form, name) << form << name << font;
        };
        const QFont regular = vb::Font("MS Sans Serif", 9.75),
                    bold = vb::Font("MS Sans Serif", 9.75, vb::Bold), twelve = vb::Font("MS Sans Serif", 12),
                    candara = vb::Font("Candara", 14.25, vb::Bold | vb::Italic);
        for (const char *form : {"Form10", "Form11"}) {
            for (const char *name : {"Frame1", "Frame2", "Frame3", "Text1", "Text2", "Text3"})
                row(form, name, twelve);
            row(form, "Command1", candara);
        }
        for (const char *name : {"Label1", "Label3", "Label5", "Label7", "Label10"})
            row("Form10", name, bold);
        for (const char *name : {"Label2", "Label6", "Label8", "Label9", "Label4"})
            row("Form10", name, regular);
        for (const char *name : {"Label1", "Label2", "Label5", "Label8", "Label9"})
            row("Form11", name, bold);
        for (const char *name : {"Label6", "Label7", "Label3", "Label4"})
            row("Form11", name, regular);
    }
    void fonts() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QFont, font);
        harness::Run run;
        auto *w = run.screens.form(form).findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name + " missing"));
        // The four properties are compared one by one because two QFont objects can differ in
        // details that do not matter here. QFont::family() returns the family asked for, so the
        // test does not need the fonts to be installed.
        QCOMPARE(w->font().family(), font.family());
        QCOMPARE(w->font().pointSizeF(), font.pointSizeF());
        QCOMPARE(w->font().bold(), font.bold());
        QCOMPARE(w->font().italic(), font.italic());
    }

    void picturesAtTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("Picture2") << "Picture2" << QSize(414, 69);
        QTest::newRow("Picture3") << "Picture3" << QSize(382, 135);
    }
    void picturesAtTheirSize() {
        QFETCH(QString, name);
        QFETCH(QSize, pixels);
        harness::Run run;
        auto *p = run.screens.form("Form11").findChild<QLabel *>(name);
        QVERIFY(p);
        // The size is taken in device-independent pixels, so a pixmap with a higher device pixel
        // ratio still has to match the same numbers.
        QCOMPARE(p->pixmap().deviceIndependentSize().toSize(), pixels);
        // A plain QLabel takes no focus. The pictures must be tab stops, because focusOrder()
        // expects Picture2 and Picture3 in the Form11 walk.
        QVERIFY(p->focusPolicy() & Qt::TabFocus);
    }

    // ---- focus

    void focusOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("Form10") << "Form10" << QStringList{"Text1", "Text2", "Text3", "Command1"};
        // Picture3 comes after Text3 although Picture2 comes before Text2; the tab order does not
        // follow a single pattern within the frames.
        QTest::newRow("Form11") << "Form11"
                                << QStringList{"Text1", "Picture2", "Text2", "Text3", "Picture3", "Command1"};
    }
    void focusOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, tabs);
        harness::Run run;
        Module1::StartAttempt(1);
        run.screens.setVisible(form, true);
        // Lets the pending show and activation events run, so that the focus is settled before it
        // is read.
        QCoreApplication::processEvents();
        // The page opens with the focus on its last tab stop. The walk therefore wraps round to
        // Text1 first, and a walk as long as the list ends on Command1 again.
        QCOMPARE(focusedName(), form + ".Command1");
        QCOMPARE(harness::tabWalk(int(tabs.size())), tabs);
    }

    // ---- every edit copies the whole text

    void everyEditCopiesTheWholeText_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        // The pasted text of each row is a near miss of the key: added blanks, a unit, commas with
        // lower case, or Latin letters that look like the Cyrillic ones. A box that trimmed,
        // filtered or converted its input would fail on it.
        QTest::newRow("13") << 13 << "6"
                            << " 6";
        QTest::newRow("14") << 14 << "1122"
                            << "1 1 2 2";
        QTest::newRow("15: 4096 digit by digit") << 15 << "4096"
                                                 << "4096 байт";
        QTest::newRow("16") << 16 << "ГФБРТ"
                            << "г,ф,б,р,т";
        QTest::newRow("17") << 17 << "БВЕДАЖГ"
                            << "БBEДAЖГ";
        QTest::newRow("18") << 18 << "ГАБВ"
                            << "ГAБB";
    }
    void everyEditCopiesTheWholeText() {
        QFETCH(int, task);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        harness::Run run;
        // The tests that look at AnswerSheet start an attempt before they show a page, and then
        // expect every entry they have not typed into to be empty.
        Module1::StartAttempt(1);
        run.screens.setVisible(pageOf(task), true);
        auto *box = harness::control<QLineEdit>(pageOf(task), boxOf(task));
        QVERIFY(box);
        box->setFocus();

        QString expected;
        // Box and entry are compared after each single key, so an entry updated only when the box
        // loses the focus would fail. For "4096" the entry has to pass through "4", "40" and
        // "409".
        for (QChar c : typed) {
            harness::type(box, QString(c));
            expected += c;
            QCOMPARE(box->text(), expected);
            QCOMPARE(AnswerSheet[task], expected);
        }
        QCOMPARE(AnswerSheet[task], typed);
        // Only this task's entry moves.
        for (int t = 1; t <= 18; ++t)
            if (t != task)
                QCOMPARE(AnswerSheet[t], QString(""));

        // Deleting must reach the entry just as typing does: "1122" becomes "112" in the sheet as
        // well.
        QTest::keyClick(box, Qt::Key_Backspace);
        expected.chop(1);
        QCOMPARE(AnswerSheet[task], expected);

        // A paste over the whole text replaces it, stored as pasted.
        QGuiApplication::clipboard()->setText(pasted);
        // The box still holds the shortened answer, so without the selection the paste would be
        // inserted next to it and not replace it.
        box->selectAll();
        box->paste();
        QCOMPARE(box->text(), pasted);
        QCOMPARE(AnswerSheet[task], pasted);

        // Clearing the box empties the entry.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        // QString compares a null string and an empty one as equal, so this accepts either form of
        // an empty entry.
        QCOMPARE(AnswerSheet[task], QString(""));
    }

    // An answer is stored as typed, and only the key itself scores "ДА".
    void storedUnchangedAndScored_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        const QString yes = "ДА", no = "НЕТ";
        QTest::newRow("13 key") << 13 << "6" << yes;
        QTest::newRow("13 blank before") << 13 << " 6" << no;
        // 1101111 is the number 111 in binary, an intermediate result; the key is the count of its
        // ones, 6.
        QTest::newRow("13 in base 2") << 13 << "1101111" << no;
        QTest::newRow("14 key") << 14 << "1122" << yes;
        QTest::newRow("14 blanks") << 14 << "1 1 2 2" << no;
        QTest::newRow("14 commas") << 14 << "1,1,2,2" << no;
        QTest::newRow("15 key") << 15 << "4096" << yes;
        QTest::newRow("15 unit") << 15 << "4096 байт" << no;
        QTest::newRow("15 blank after") << 15 << "4096 " << no;
        // 4 Кбайт is the same size as the key, 4 × 1024 = 4096 bytes, but the comparison is of
        // texts and not of quantities.
        QTest::newRow("15 in Кбайт") << 15 << "4" << no;
        QTest::newRow("16 key") << 16 << "ГФБРТ" << yes;
        QTest::newRow("16 lower case") << 16 << "гфбрт" << no;
        QTest::newRow("16 blanks") << 16 << "Г Ф Б Р Т" << no;
        QTest::newRow("16 commas") << 16 << "Г,Ф,Б,Р,Т" << no;
        QTest::newRow("16 Latin P and T") << 16 << "ГФБPT" << no;
        // "ВУПС" is the chain after one pass of the algorithm, where the key needs two; here its
        // last letter is also the Latin one.
        QTest::newRow("16 one pass only, Latin C") << 16 << "ВУПC" << no;
        QTest::newRow("17 key") << 17 << "БВЕДАЖГ" << yes;
        QTest::newRow("17 Latin B, E, A") << 17 << "БBEДAЖГ" << no;
        QTest::newRow("17 commas") << 17 << "Б,В,Е,Д,А,Ж,Г" << no;
        QTest::newRow("17 lower case") << 17 << "бведажг" << no;
        QTest::newRow("18 key") << 18 << "ГАБВ" << yes;
        QTest::newRow("18 Latin A and B") << 18 << "ГAБB" << no;
        QTest::newRow("18 blanks") << 18 << "Г А Б В" << no;
        QTest::newRow("18 reversed") << 18 << "ВБАГ" << no;
    }
    void storedUnchangedAndScored() {
        QFETCH(int, task);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        harness::Run run;
        Module1::StartAttempt(1);
        run.screens.setVisible("Form10", true);
        // Tasks 16 to 18 are reached through the button on Form10, so their rows also pass through
        // the change of page before anything is typed.
        if (task >= 16)
            harness::click(harness::control<QPushButton>("Form10", "Command1"));
        auto *box = harness::control<QLineEdit>(pageOf(task), boxOf(task));
        QVERIFY(box && box->isVisible());
        box->setFocus();
        harness::type(box, typed);
        QCOMPARE(AnswerSheet[task], typed);

        finishAndScore(run);
        // Compared a second time after scoring, to show that neither the change of pages nor the
        // scoring alters the stored answer.
        QCOMPARE(AnswerSheet[task], typed);
        // The fetched column is a local variable that hides the helper of the same name, so the
        // helper needs the leading "::".
        QCOMPARE(::verdict(task), verdict);
        // One box is filled and the other tasks stay empty, so the count can only be 1 for the key
        // and 0 for anything else. It would also catch an empty answer being scored as correct.
        QCOMPARE(Module1::CorrectCount, qint16(verdict == "ДА" ? 1 : 0));
    }

    // ---- the chain

    void daleeShowsForm11ThenHidesForm10() {
        harness::Run run;
        Module1::StartAttempt(1);
        run.screens.setVisible("Form10", true);
        // Clearing the log drops the events of opening Form10, so the comparison below sees only
        // what the click causes.
        run.log.clear();
        harness::click(harness::control<QPushButton>("Form10", "Command1"));
        // The order counts: here the next page is shown before the old one is hidden, while the
        // step from Form11 to Form12 hides first. The two tests pin down each order separately.
        QCOMPARE(run.log.events, (QStringList{"show Form11", "hide Form10"}));
        QCOMPARE(run.visible(), QStringList{"Form11"});
        QCOMPARE(focusedName(), QStringLiteral("Form11.Command1"));
    }

    void resultsHideForm11ThenShowForm12() {
        harness::Run run;
        Module1::StartAttempt(1);
        run.screens.setVisible("Form11", true);
        harness::type(harness::control<QLineEdit>("Form11", "Text1"), "ГФБРТ");
        run.log.clear();
        harness::click(harness::control<QPushButton>("Form11", "Command1"));
        QCOMPARE(run.log.events, (QStringList{"hide Form11", "show Form12"}));
        QCOMPARE(run.visible(), QStringList{"Form12"});
        // The results screen opens unscored.
        for (int n = 1; n <= 19; ++n)
            QCOMPARE(
                harness::control<QLineEdit>("Form12", qPrintable(QStringLiteral("Text%1").arg(n)))->text(),
                QString());
        // The hidden page keeps its box and the entry.
        QCOMPARE(harness::control<QLineEdit>("Form11", "Text1")->text(), QStringLiteral("ГФБРТ"));
        QCOMPARE(AnswerSheet[16], QStringLiteral("ГФБРТ"));
    }

    void keyOnPageButtonMovesOn_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("next");
        QTest::newRow("Form10 Return") << "Form10" << int(Qt::Key_Return) << "Form11";
        QTest::newRow("Form10 Space") << "Form10" << int(Qt::Key_Space) << "Form11";
        QTest::newRow("Form11 Return") << "Form11" << int(Qt::Key_Return) << "Form12";
        QTest::newRow("Form11 Space") << "Form11" << int(Qt::Key_Space) << "Form12";
    }
    void keyOnPageButtonMovesOn() {
        QFETCH(QString, form);
        QFETCH(int, key);
        QFETCH(QString, next);
        harness::Run run;
        Module1::StartAttempt(1);
        run.screens.setVisible(form, true);
        QCoreApplication::processEvents();
        // The key goes to the focused control, so the focus is confirmed first. Otherwise a key
        // that landed in an answer box would look like a button that does not react.
        QCOMPARE(focusedName(), form + ".Command1");
        harness::key(Qt::Key(key));
        QCOMPARE(run.visible(), QStringList{next});
    }

    void emptyBoxesLeaveEntriesEmptyAndScoreNo() {
        harness::Run run;
        Module1::StartAttempt(1);
        run.screens.setVisible("Form10", true);
        finishAndScore(run);
        // An empty entry has to score "НЕТ" and not be passed over, so the verdict boxes are
        // filled even when nothing was typed.
        for (int t = 13; t <= 18; ++t) {
            QCOMPARE(AnswerSheet[t], QString(""));
            QCOMPARE(verdict(t), QStringLiteral("НЕТ"));
        }
        QCOMPARE(harness::control<QLineEdit>("Form12", "Text1")->text(), QStringLiteral("0"));
    }

    // ---- each key from the data the pages show

    void task13KeyFromStatement() {
        harness::Run run;
        const QString statement = labelText("Form10", "Label2");
        QVERIFY(statement.contains("двоичную"));
        bool ok = false;
        // The words around the number are part of the pattern, so another number in the statement
        // cannot be picked up by mistake.
        const int number = capture(statement, QStringLiteral("число (\\d+) из десятичной")).toInt(&ok);
        QVERIFY(ok);
        QCOMPARE(number, 111);
        const QString binary = QString::number(number, 2);
        QCOMPARE(binary, QStringLiteral("1101111"));
        // 111 = 64 + 32 + 8 + 4 + 2 + 1, six ones in binary, so the key is "6".
        QCOMPARE(QString::number(binary.count('1')), Module1::KeyTable(1)[13]);
    }

    void task14OnlyOneAlgorithmAndItIsTheKey() {
        harness::Run run;
        // The commands as listed: "N. умножь на K" and "N. вычти K".
        const QString commands = labelText("Form10", "Label7");
        // Filled from the label text, so the search below works with the commands the pupil reads.
        // The map keeps each command's wording under its digit, for checking the worked example.
        solve::Commands run1;
        std::map<QChar, QString> names;
        auto it =
            QRegularExpression(QStringLiteral("(\\d)\\. ((умножь на|вычти) (\\d+))")).globalMatch(commands);
        while (it.hasNext()) {
            // Group 1 is the command's digit, group 2 its full wording, group 3 the operation and
            // group 4 the operand. The lambdas take k by value because it ends with each turn of
            // the loop.
            const auto m = it.next();
            const QChar number = m.captured(1)[0];
            const int k = m.captured(4).toInt();
            names[number] = m.captured(2);
            if (m.captured(3) == "умножь на")
                run1.push_back({number, [k](int x) { return x * k; }});
            else
                run1.push_back({number, [k](int x) { return x - k; }});
        }
        // Two commands in the list and two names in the map together mean that the digits differ;
        // a repeated digit would leave the map with one entry.
        QCOMPARE(int(run1.size()), 2);
        QCOMPARE(int(names.size()), 2);

        // The worked example: its digits, one command name a line, and what
        // it does.
        const QString example = labelText("Form10", "Label9");
        const QString program = capture(example, QStringLiteral("(\\d{2,}) — это алгоритм"));
        QCOMPARE(program, QStringLiteral("11221"));
        const QStringList lines = example.split('\n');
        // The first line of the label is the introduction, so command i stands on line i + 1. The
        // last index read is program.size(), and this check keeps it within the list.
        QVERIFY(lines.size() > program.size());
        for (qsizetype i = 0; i < program.size(); ++i) {
            QString line = lines[i + 1];
            if (line.endsWith(','))
                line.chop(1);
            QCOMPARE(line, names.at(program[i]));
        }
        const auto fromTo = QRegularExpression(QStringLiteral("число (\\d+) в (\\d+)")).match(example);
        QVERIFY(fromTo.hasMatch());
        // Running the example through the parsed commands tests the parsing and solve::perform()
        // against a result the page states, before the search relies on them.
        QCOMPARE(solve::perform(program, run1, fromTo.captured(1).toInt()),
                 std::optional(fromTo.captured(2).toInt()));

        // The assignment: from 3 to 23 in at most 4 commands; every such
        // program is tried.
        const QString task = labelText("Form10", "Label10");
        const auto goal = QRegularExpression(QStringLiteral("из числа (\\d+) числа (\\d+)")).match(task);
        QVERIFY(goal.hasMatch());
        const int from = goal.captured(1).toInt(), to = goal.captured(2).toInt();
        const int longest = capture(task, QStringLiteral("не более (\\d+) команд")).toInt();
        QCOMPARE(from, 3);
        QCOMPARE(to, 23);
        QCOMPARE(longest, 4);
        // Two commands and lengths 1 to 4 make 2 + 4 + 8 + 16 = 30 programs. The one expected is
        // 1122: 3 × 3 = 9, 9 × 3 = 27, 27 - 2 = 25, 25 - 2 = 23.
        const QStringList found = solve::programs(run1, from, to, 1, longest);
        // Comparing with a list of one entry proves two things at once: the key solves the task,
        // and no other program within the limit does.
        QCOMPARE(found, QStringList{Module1::KeyTable(1)[14]});
    }

    void task15KeyFromRatesAndSize() {
        harness::Run run;
        const QString statement = labelText("Form10", "Label4");
        const int kbytes = capture(statement, QStringLiteral("(\\d+) Кбайт")).toInt();
        QList<int> rates;
        auto it = QRegularExpression(QStringLiteral("(\\d+) бит в секунду")).globalMatch(statement);
        while (it.hasNext())
            rates << it.next().captured(1).toInt();
        QCOMPARE(kbytes, 16);
        // The order of the rates matters below: the first belongs to the transfer of known size
        // and gives the time, the second is the rate whose amount is asked for.
        QCOMPARE(rates, (QList<int>{2048, 512}));
        const qint64 bits = solve::kbytesToBits(kbytes);
        // The remainders must be 0, or the integer divisions would drop a fraction unnoticed. In
        // numbers: 16 Кбайт are 131072 bits, at 2048 bits a second that takes 64 seconds, and 64 ×
        // 512 = 32768 bits are 4096 bytes.
        QCOMPARE(bits % rates[0], 0);
        const qint64 seconds = bits / rates[0];
        const qint64 otherBits = seconds * rates[1];
        QCOMPARE(otherBits % 8, 0);
        QCOMPARE(QString::number(otherBits / 8), Module1::KeyTable(1)[15]);
    }

    void task16KeyFromAlgorithmAppliedTwice() {
        harness::Run run;
        QCOMPARE(art::Alphabet.size(), 33);
        QCOMPARE(labelText("Form11", "Label9"), "Русский алфавит: " + art::Alphabet);
        // Both worked examples as the statement gives them.
        const QStringList examples = capitalWords(labelText("Form11", "Label7"));
        QCOMPARE(examples, (QStringList{"ВРМ", "ВГСН", "ПД", "РБЕ"}));
        // The words stand in pairs, a chain and its result, so the loop moves by two. One pair has
        // an odd and the other an even length, which tests both branches of rewrite() before it is
        // used on the task.
        for (qsizetype i = 0; i + 1 < examples.size(); i += 2)
            QCOMPARE(rewrite(examples[i]), examples[i + 1]);
        // The chain, twice.
        const QString chain = capitalWords(labelText("Form11", "Label8")).value(0);
        QCOMPARE(chain, QStringLiteral("ТОР"));
        QCOMPARE(rewrite(chain), QStringLiteral("ВУПС"));
        // "ТОР" is odd and becomes "БТОР", then "ВУПС". That is even, so the second pass takes the
        // other branch: "ВУАПС", then "ГФБРТ".
        QCOMPARE(rewrite(rewrite(chain)), Module1::KeyTable(1)[16]);
    }

    void task17KeySpellsTheAddressAndNoOtherOrderDoes() {
        using namespace art::form11;
        harness::Run run;
        const QString statement = labelText("Form11", "Label3");
        // The punctuation after each part is included, so a longer extension or domain in the
        // statement would not pass for the expected one.
        QVERIFY(statement.contains("файлу " + FileName + Extension + ","));
        QVERIFY(statement.contains("сервере " + ServerName + TopLevelDomain + ","));
        QVERIFY(statement.contains("протоколу " + Scheme + "."));
        const QString address = Scheme + "://" + ServerName + TopLevelDomain + "/" + FileName + Extension;

        QString letters;
        for (const Fragment &f : addressFragments)
            letters += f.letter;
        QCOMPARE(letters, QStringLiteral("АБВГДЕЖ"));
        const solve::Fragments fragments = solve::fragmentsOf(addressFragments);
        QCOMPARE(solve::spell(Module1::KeyTable(1)[17], fragments), std::optional(address));

        // Every way of cutting the address into the table's fragments, any
        // fragment any number of times, is the key's, and the key takes each
        // fragment once.
        QCOMPARE(solve::spellings(address, fragments), QStringList{Module1::KeyTable(1)[17]});
        QString order = Module1::KeyTable(1)[17];
        // Sorted, the key must equal the letters of the table. А to Ж follow each other in code
        // order, so a letter missing or used twice would show as a difference.
        std::sort(order.begin(), order.end());
        QCOMPARE(order, letters);
    }

    void task18QueriesAreNested() {
        using namespace art::form11;
        // The words the queries are made of; a page holds any subset of them.
        std::vector<solve::Query> queries;
        for (const Query &q : searchQueries) {
            const std::optional<solve::Query> parsed = solve::Query::parse(q.text);
            QVERIFY2(parsed, qPrintable(q.text));
            queries.push_back(*parsed);
        }
        QStringList words;
        for (const solve::Query &q : queries)
            for (const QString &w : q.words())
                if (!words.contains(w))
                    words << w;
        QCOMPARE(words.size(), 4);
        QVERIFY(words.contains(FirstSurname) && words.contains(SecondSurname));
        for (const Query &q : searchQueries) {
            // The first surname is in each query and the second one in В alone, so В's narrower
            // result comes from a word the others do not ask for.
            QVERIFY(q.text.contains(FirstSurname));
            QCOMPARE(q.text.contains(SecondSurname), q.letter == u'В');
        }

        // hits[q] bit p: page kind p (its words by the bits of p) is found.
        const QList<QStringList> pages = solve::pageKinds(words);
        const int kinds = int(pages.size());
        // Each of the 4 words is either on a page or not, which makes 16 kinds of page. The masks
        // below are 32 bits wide, so this scheme has no room for a fifth word: 1u << 32 is
        // undefined.
        QCOMPARE(kinds, 1 << words.size());
        std::array<quint32, 4> hits{};
        for (int p = 0; p < kinds; ++p)
            for (size_t q = 0; q < 4; ++q)
                if (queries[q].finds(pages[p]))
                    hits[q] |= 1u << p;

        // Each order of the letters by count, for one universe of pages.
        auto counts = [&](quint32 universe) {
            // Counts one page for each kind that is in the universe: the bits a query finds are
            // masked with the universe and the ones left are counted.
            std::map<QChar, int> c;
            for (size_t q = 0; q < 4; ++q)
                c[searchQueries[q].letter] = std::popcount(hits[q] & universe);
            return c;
        };
        // Every universe: every set of page kinds.
        for (quint32 universe = 0; universe < (1u << kinds); ++universe) {
            auto c = counts(universe);
            // The comparison has to allow equality: in the empty universe each count is 0.
            if (!(c[u'Г'] >= c[u'А'] && c[u'А'] >= c[u'Б'] && c[u'Б'] >= c[u'В']))
                QFAIL(qPrintable(QStringLiteral("order broken for universe %1").arg(universe, 0, 16)));
        }
        // With one page of every kind the counts differ, so the order is
        // strict; read off the letters by falling count.
        auto c = counts((1u << kinds) - 1);
        QVERIFY(c[u'Г'] > c[u'А'] && c[u'А'] > c[u'Б'] && c[u'Б'] > c[u'В']);
        QString byCount;
        for (const Query &q : searchQueries)
            byCount += q.letter;
        // The counts were just shown to be all different, so the sort meets no ties and its result
        // does not depend on the order in which the queries are listed.
        std::sort(byCount.begin(), byCount.end(), [&](QChar a, QChar b) { return c[a] > c[b]; });
        QCOMPARE(byCount, Module1::KeyTable(1)[18]);
    }
};

// QTEST_MAIN supplies main() and runs the test slots. The class with Q_OBJECT is declared in this
// .cpp, so the generated .moc file has to be included after it, or its meta-object code would be
// missing at link time.
QTEST_MAIN(Variant1Tasks13To18)
#include "tst_variant1_tasks13_18.moc"
