// The pages' fixed texts, fonts and places.
#include "harness.h"

using harness::control;
using zurk::Bold;
using zurk::Font;
using zurk::Screen;

namespace {
// Turns a font into text such as "MS Sans Serif 13.5 bold", so a failed comparison is readable and
// covers family, size, weight and slant but no other property of QFont.
QString described(const QFont &font) {
    return QString("%1 %2%3%4")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? " bold" : "", font.italic() ? " italic" : "");
}
} // namespace

// Expected values are written out here instead of being taken from the course data wherever a
// page's look is fixed. Each test builds its own Run, and the tests that use _data build one per
// row.
class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void windowAndPageButton_data() { course::addPageRows(); }
    void windowAndPageButton() {
        QFETCH(Page, page);
        harness::Run run;
        QVERIFY(run.open(page.screen));
        // The client area is compared in place as well as in size, since geometry() holds both.
        QCOMPARE(run.screens.form(page.screen).geometry(), page.client.toPixels());
        const QPushButton *button = harness::pageButton(page.screen);
        QCOMPARE(button->text(), page.isLast() ? "ИТОГИ  ТЕСТА" : "ДАЛЕЕ");
        // These are pixels. At 15 twips to the pixel, 2655 by 615 twips is 177 by 41 and 2175 by
        // 615 is 145 by 41, the sizes that places() lists for the buttons of Form11 and Form10.
        QCOMPARE(button->size(), QSize(page.isLast() ? 177 : 145, 41));
        // Two pages have a smaller button font; the button itself keeps the common size.
        const qreal points = page.screen == Form7 || page.screen == Form17 ? 12 : 14.25;
        QCOMPARE(described(button->font()), described(Font("Candara", points, Bold | zurk::Italic)));
    }

    void taskFrame_data() { course::addTaskRows(1, 18); }
    void taskFrame() {
        QFETCH(Task, task);
        harness::Run run;
        const auto *frame = control<QGroupBox>(task.screen, task.frame);
        // Typed tasks are headed "В" and tasks with options "А", so task 7 is "В7." and task 1 is
        // "А1.".
        QCOMPARE(frame->title(), QString(task.isTyped() ? "В%1." : "А%1.").arg(task.number));
        QCOMPARE(described(frame->font()), described(Font("MS Sans Serif", 12)));
        // What follows concerns the answer box and its prompt, which tasks with options are not
        // expected to have.
        if (!task.isTyped())
            return;
        const QLineEdit *box = harness::answerBox(task);
        QCOMPARE(box->parentWidget(), frame);
        QCOMPARE(box->text(), "");
        QCOMPARE(described(box->font()), described(Font("MS Sans Serif", 12)));
        QList<QLabel *> prompts = frame->findChildren<QLabel *>();
        // Only the labels that read exactly "ОТВЕТ:" are kept, so the statement's own labels do
        // not affect the count of one.
        prompts.removeIf([](const QLabel *l) { return l->text() != "ОТВЕТ:"; });
        QCOMPARE(prompts.size(), 1);
        // The prompt starts to the left of the box, and its top edge lies between the box's top
        // and bottom, so the two read as one line. In Form10, for instance, a prompt at 1080 twips
        // stands beside a box that spans 960 to 1575.
        QVERIFY(prompts[0]->x() < box->x() && box->y() <= prompts[0]->y() &&
                prompts[0]->y() < box->geometry().bottom());
    }

    // Beside "ОТВЕТ:", only a task's data and some questions are bold.
    void statementFonts_data() { course::addPageRows(); }
    void statementFonts() {
        QFETCH(Page, page);
        // Label names repeat from page to page, so the bold ones are listed by screen. A screen
        // that is not listed yields an empty list, because looking up a missing key in a const
        // QMap returns a default value.
        const QMap<Screen, QStringList> bold = {
            {Form5, {"Label6", "Label9"}},
            {Form6, {"Label3"}},
            {Form7, {"Label4"}},
            {Form9, {"Label5"}},
            {Form10, {"Label7", "Label10"}},
            {Form11, {"Label8", "Label9"}},
            {Form13, {"Label6"}},
            {Form15, {"Label6", "Label10"}},
            {Form16, {"Label3"}},
            {Form17, {"Label4"}},
            {Form19, {"Label5"}},
            {Form20, {"Label7", "Label10"}},
            {Form21, {"Label8"}},
        };
        harness::Run run;
        for (const Task &task : course::tasksOn(page.screen))
            for (const QLabel *l : control(page.screen, task.frame)->findChildren<QLabel *>()) {
                // Labels without text, such as those that show a picture, have no font to judge.
                if (l->text().isEmpty())
                    continue;
                const bool isBold = l->text() == "ОТВЕТ:" || bold[page.screen].contains(l->objectName());
                // One label on one page is larger than the rest: 12 points instead of 9.75. It is
                // not in the map above, so it is expected in regular type.
                const bool isLarge = page.screen == Form3 && l->objectName() == "Label10";
                const QFont expected =
                    Font("MS Sans Serif", isLarge ? 12 : 9.75, isBold ? Bold : zurk::Regular);
                // The label's name is the failure message, as the texts themselves can be long.
                QVERIFY2(described(l->font()) == described(expected), qPrintable(l->objectName()));
            }
    }

    void fixedTexts_data() {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("centred");
        // The row is named after the screen and the label, which keeps names unique although many
        // screens have a Label4 or Label5. Labels are expected not to be centred unless the row
        // says so.
        const auto row = [](Screen screen, const QString &name, const QString &text, bool centred = false) {
            QTest::newRow(qPrintable(nameOf(screen) + " " + name)) << screen << name << text << centred;
        };
        // Both variants must show the same instructions, so each text is written once and used in
        // two rows. They differ in alignment: Form13 centres this one and Form3 does not.
        const QString part1 = "При выполнении заданий с выбором ответа (1-6) выберите один из вариантов и "
                              "нажмите кнопку ДАЛЕЕ ";
        const QString part2 =
            "Ответом к заданиям этой части (7-18) является набор символов (букв или цифр), которые следует "
            "записывать в специальном поле. После выполнения заданий нажмите кнопку ДАЛЕЕ";
        row(Form3, "Label1", "Вариант 1");
        row(Form3, "Label5", "ЧАСТЬ 1.");
        row(Form3, "Label4", part1);
        row(Form3, "Label10", "НЕ (Первая буква Гласная) И НЕ (Последняя буква согласная)?", true);
        // Blanks and line breaks are part of the comparison, even at the end of a text. The tests
        // of the keys read their data from such statements by line, so a changed break can matter
        // there as well.
        row(Form5, "Label9",
            "Повтори 4 раза\nСместиться на (-1, -1)   Сместиться на (2, 2)   Сместиться на (3, -3)\nконец");
        row(Form6, "Label5", "ЧАСТЬ 2.", true);
        row(Form6, "Label4", part2, true);
        // This text ends in a line break, while its counterpart on Form16 does not; both are
        // pinned as they stand.
        row(Form6, "Label3", "Даны четыре шифровки:\n  20335\n  21120\n  31321\n  51201\n");
        row(Form7, "Label4", "a := 5\nb := 4\nb := 100 - a*b\na := b/16*a\n");
        row(Form9, "Label5", "(Часть_света = \"Африка\") ИЛИ (Население > 50,0)?", true);
        // The numbered lines are indented unevenly, seven blanks and then eight, and must stay so
        // to match.
        row(Form10, "Label7", "       1. умножь на 3\n        2. вычти 2\n");
        row(Form11, "Label9", "Русский алфавит: АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        row(Form13, "Label1", "Вариант 2");
        row(Form13, "Label5", "ЧАСТЬ 1.");
        row(Form13, "Label4", part1, true);
        row(Form13, "Label6", "(X > 4) И (X < 7) И (X < 6)?");
        row(Form15, "Label10",
            "Повтори 3 раза\nСместиться на (-1, 2) Сместиться на (1, -3) Сместиться на (-3, 3)\nконец");
        row(Form16, "Label5", "ЧАСТЬ 2.", true);
        row(Form16, "Label4", part2, true);
        row(Form16, "Label3", "Даны четыре шифровки:\n  102015\n  122015\n  120105\n  102115");
        row(Form17, "Label4", "a := 7\nb := a*3 - 15\na := a  + b/2");
        row(Form19, "Label5", "\"Год рождения\" = 1997  И   Плавание < 56?", true);
        row(Form20, "Label7", "       1. вычти 1\n        2. умножь на два");
    }
    void fixedTexts() {
        QFETCH(Screen, screen);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, centred);
        harness::Run run;
        const auto *l = control<QLabel>(screen, name);
        QCOMPARE(l->text(), text);
        // Tests the horizontal centre flag alone, so the vertical alignment may be anything.
        QCOMPARE(l->alignment().testFlag(Qt::AlignHCenter), centred);
    }

    void partHeadingFonts() {
        harness::Run run;
        // These four screens carry the headings of parts 1 and 2, two for each variant. The
        // heading in Label5 is bold at 13.5 points, and the instructions in Label4 are regular at
        // 12.
        for (const Screen screen : {Form3, Form6, Form13, Form16}) {
            QCOMPARE(described(control(screen, "Label5")->font()),
                     described(Font("MS Sans Serif", 13.5, Bold)));
            QCOMPARE(described(control(screen, "Label4")->font()), described(Font("MS Sans Serif", 12)));
        }
    }

    void places() {
        // The loop below unpacks these fields by position, so their order must agree with the
        // names there and with every row of the table.
        struct Place {
            Screen screen;
            QString name, container;
            zurk::Twips box;
        };
        // Boxes are left, top, width and height in twips, measured from the container named in the
        // row. That is the task's frame for most controls and the form itself for frames, headings
        // and buttons. Text1 on Form10, 1815 by 615, comes to 121 by 41 pixels.
        const Place places[] = {
            {Form3, "Picture1", "Frame3", {9480, 360, 2895, 2175}},
            {Form4, "Picture1", "Frame1", {4320, 360, 6015, 1095}},
            {Form4, "Picture2", "Frame1", {8760, 1560, 2055, 2295}},
            {Form10, "Frame1", "Form10", {120, 120, 12375, 1815}},
            {Form10, "Frame2", "Form10", {120, 2040, 12375, 5415}},
            {Form10, "Frame3", "Form10", {120, 7560, 12375, 2055}},
            {Form10, "Text1", "Frame1", {5280, 960, 1815, 615}},
            {Form10, "Label1", "Frame1", {4200, 1080, 1215, 375}},
            {Form10, "Text2", "Frame2", {5040, 4560, 2415, 615}},
            {Form10, "Label3", "Frame2", {3960, 4680, 1215, 375}},
            {Form10, "Text3", "Frame3", {5280, 1200, 1815, 615}},
            {Form10, "Label5", "Frame3", {3960, 1320, 1215, 375}},
            {Form10, "Command1", "Form10", {9480, 9840, 2175, 615}},
            {Form11, "Frame1", "Form11", {120, 0, 12375, 4095}},
            {Form11, "Frame2", "Form11", {120, 4200, 12375, 2415}},
            {Form11, "Frame3", "Form11", {120, 6720, 12375, 3135}},
            {Form11, "Text1", "Frame1", {9840, 3240, 1815, 615}},
            {Form11, "Label1", "Frame1", {8760, 3360, 1215, 375}},
            {Form11, "Picture2", "Frame2", {2040, 1200, 6255, 1095}},
            {Form11, "Text2", "Frame2", {9840, 1560, 1815, 615}},
            {Form11, "Label2", "Frame2", {8880, 1680, 1215, 375}},
            {Form11, "Picture3", "Frame3", {2280, 960, 5775, 2055}},
            {Form11, "Text3", "Frame3", {9960, 2280, 1815, 615}},
            {Form11, "Label5", "Frame3", {9000, 2400, 1215, 375}},
            {Form11, "Command1", "Form11", {5520, 10080, 2655, 615}},
            {Form16, "Label5", "Form16", {5640, 0, 1695, 495}},
            {Form16, "Label4", "Form16", {120, 600, 12375, 855}},
            {Form16, "Frame1", "Form16", {120, 1680, 12495, 6735}},
            {Form16, "Label9", "Frame1", {360, 480, 11775, 615}},
            {Form16, "Picture1", "Frame1", {1680, 840, 7335, 2055}},
            {Form16, "Label2", "Frame1", {360, 3000, 11775, 615}},
            {Form16, "Label3", "Frame1", {600, 3600, 3255, 1335}},
            {Form16, "Label6", "Frame1", {240, 5160, 11775, 615}},
            {Form16, "Label1", "Frame1", {3480, 6120, 1215, 375}},
            {Form16, "Text1", "Frame1", {4440, 5880, 1815, 615}},
            {Form16, "Command1", "Form16", {9120, 8520, 2175, 615}},
            {Form17, "Frame1", "Form17", {240, 240, 12015, 2895}},
            {Form17, "Label6", "Frame1", {240, 480, 11535, 1095}},
            {Form17, "Label4", "Frame1", {1320, 1560, 3255, 855}},
            {Form17, "Label5", "Frame1", {360, 2400, 7815, 375}},
            {Form17, "Label1", "Frame1", {8280, 2160, 1215, 375}},
            {Form17, "Text1", "Frame1", {9240, 2040, 1815, 615}},
            {Form17, "Frame2", "Form17", {240, 3360, 12015, 3975}},
            {Form17, "Label3", "Frame2", {480, 480, 10935, 735}},
            {Form17, "Picture2", "Frame2", {360, 1080, 7695, 2655}},
            {Form17, "Label2", "Frame2", {8160, 1920, 1215, 375}},
            {Form17, "Text2", "Frame2", {9480, 1800, 1815, 615}},
            {Form17, "Command1", "Form17", {8880, 7680, 2175, 615}},
            {Form18, "Frame1", "Form18", {240, 240, 11775, 5895}},
            {Form18, "Label3", "Frame1", {120, 480, 10935, 735}},
            {Form18, "Picture1", "Frame1", {240, 1440, 7815, 4215}},
            {Form18, "Label1", "Frame1", {8520, 4920, 1215, 375}},
            {Form18, "Text1", "Frame1", {9480, 4680, 1815, 615}},
            {Form18, "Command1", "Form18", {8640, 6360, 2175, 615}},
            {Form19, "Frame1", "Form19", {120, 120, 12015, 2655}},
            {Form19, "Label2", "Frame1", {360, 480, 8535, 1215}},
            {Form19, "Picture1", "Frame1", {8760, 240, 2895, 2295}},
            {Form19, "Label1", "Frame1", {1800, 1920, 1215, 375}},
            {Form19, "Text1", "Frame1", {3000, 1800, 1815, 615}},
            {Form19, "Frame2", "Form19", {120, 3000, 12015, 5895}},
            {Form19, "Label4", "Frame2", {600, 360, 10935, 855}},
            {Form19, "Picture2", "Frame2", {1320, 1200, 7695, 2415}},
            {Form19, "Label7", "Frame2", {720, 3720, 9375, 375}},
            {Form19, "Label5", "Frame2", {600, 4080, 8535, 375}},
            {Form19, "Label6", "Frame2", {480, 4440, 9735, 375}},
            {Form19, "Label3", "Frame2", {1800, 5040, 1215, 375}},
            {Form19, "Text2", "Frame2", {3000, 4920, 1815, 615}},
            {Form19, "Command1", "Form19", {8400, 9120, 2175, 615}},
        };
        harness::Run run;
        for (const auto &[screen, name, container, box] : places) {
            const QWidget *w = control(screen, name);
            // geometry() is relative to the parent, so the same numbers in another frame would be
            // a different place on the page. Both the container and the box therefore have to
            // agree.
            QVERIFY2(w->parentWidget()->objectName() == container && w->geometry() == box.toPixels(),
                     qPrintable(nameOf(screen) + " " + name));
        }
    }

    // Where two labels' boxes overlap, the later one lies in front.
    void overlappingLabels() {
        harness::Run run;
        const auto inFront = [](const QWidget *front, const QWidget *back) {
            // Qt paints siblings in the order of their parent's list of children, so a later index
            // means nearer the front. Both widgets must share a parent: if front is not in the
            // list its index is -1 and the check fails.
            const QObjectList &stack = back->parentWidget()->children();
            return stack.indexOf(front) > stack.indexOf(back);
        };
        // Two labels on Form20 are checked for order alone, whatever their texts.
        QVERIFY(inFront(control(Form20, "Label5"), control(Form20, "Label4")));

        // Task 2's expression ends the question's one line.
        const auto *question = control<QLabel>(Form13, "Label8"),
                   *expression = control<QLabel>(Form13, "Label6");
        // The expression is a separate label that lies over the question's box, so it would be at
        // risk of being covered if the order changed.
        QVERIFY(inFront(expression, question));
        QCOMPARE(expression->y(), question->y());
        // The height of the drawn text equals that of one line, which shows that the question does
        // not wrap beneath the expression.
        QCOMPARE(harness::textRect(question).height(), question->fontMetrics().height());
        // The boxes may overlap, but the drawn texts may not: the question's text has to end
        // before the expression's begins.
        QVERIFY(harness::textRect(question).right() < harness::textRect(expression).left());
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
