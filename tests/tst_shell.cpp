// Start-up, the title screen, the menu, the windows, the fonts and the test state.
#include "harness.h"

#include "shell/program.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>

using harness::control;

namespace {
// Tests that fetch a column called "button" hide this function behind a local variable and have to
// call it as ::button.
QPushButton *button(zurk::Screen form, const QString &name) {
    return control<QPushButton>(form, name);
}

// Captures the test state at the moment a screen is first shown.
class StateAtShow : public QObject {
  public:
    // The filter sits on the application because the watched screen may not exist yet: screens are
    // created on demand, so there is no object to attach to. It is matched by object name instead.
    explicit StateAtShow(const QString &screen) : screen_(screen) { qApp->installEventFilter(this); }
    ~StateAtShow() override { qApp->removeEventFilter(this); }
    bool seen = false;
    // Assigned by value when the screen shows, so later changes to the Module1 state leave the
    // snapshot as it was.
    Module1::Answers key, sheet;

  protected:
    // An application filter runs before the receiver handles the event, so the state is caught
    // before the screen's own show handling. Only the first Show counts; `seen` keeps a later one
    // from overwriting the snapshot. Returning false lets the event go on to the screen.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show && o->objectName() == screen_ && !seen) {
            seen = true;
            key = Module1::AnswerKey;
            sheet = Module1::AnswerSheet;
        }
        return false;
    }

  private:
    QString screen_;
};
} // namespace

class ShellTest : public QObject {
    Q_OBJECT
  private slots:
    void startsOnTitleAndNothingElse() {
        const zurk::Program program;
        // find() gives null for a screen that has not been created. The comparison therefore
        // expects true for Form1 and false for the others, which rules out screens that were made
        // early and merely kept hidden.
        for (const zurk::Screen screen : harness::allScreens())
            QCOMPARE(zurk::Screens::current().find(screen) != nullptr, screen == Form1);
        QVERIFY(zurk::Screens::current().form(Form1).isVisible());
        QCOMPARE(harness::focused(), button(Form1, "Command3"));
        QCOMPARE(button(Form1, "Command3")->text(), "ВЫХОД");
    }

    void keyOnTitleEndsProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // No control is clicked or focused first: the key goes to whatever holds the focus when the
    // title opens, which startsOnTitleAndNothingElse shows to be the exit button, Command3.
    void keyOnTitleEndsProgram() {
        QFETCH(int, key);
        harness::Run run;
        QVERIFY(run.show(Form1));
        harness::key(Qt::Key(key));
        QVERIFY(run.screens.ended());
        QCOMPARE(run.visible(), QStringList{});
        QCOMPARE(run.made(), 1); // nothing else was opened on the way out
    }

    // Each walk has as many steps as the screen has tab stops, so its last name is the control it
    // started from. On the title that is Command3, on the menu Command1, and the ring is shown to
    // close.
    void tabOrders() {
        harness::Run run;
        QVERIFY(run.show(Form1));
        QCOMPARE(harness::tabWalk(2), (QStringList{"Command1", "Command3"}));
        harness::click(button(Form1, "Command1"));
        QCOMPARE(harness::focused(), button(Form2, "Command1"));
        QCOMPARE(harness::tabWalk(3), (QStringList{"Command6", "Command2", "Command1"}));
    }

    void menuHidesTitleThenShowsMenu() {
        harness::Run run;
        QVERIFY(run.show(Form1));
        // Drops the entry for showing the title, so that the log holds just what the click causes.
        // Here the old screen is hidden before the new one shows; the page buttons of variant 1 do
        // it the other way round.
        run.log.clear();
        harness::click(button(Form1, "Command1"));
        QCOMPARE(run.log, (QStringList{"hide Form1", "show Form2"}));
        QCOMPARE(run.visible(), QStringList{"Form2"});
        QCOMPARE(button(Form2, "Command2")->text(), "Вариант 2 ");
        QCOMPARE(button(Form2, "Command1")->text(), "Вариант 1");
    }

    void variantButtonStartsAttemptBeforeFirstPage_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("firstPage");
        QTest::newRow("variant 1") << 1 << "Command1"
                                   << "Form3";
        QTest::newRow("variant 2") << 2 << "Command2"
                                   << "Form13";
    }
    void variantButtonStartsAttemptBeforeFirstPage() {
        QFETCH(int, variant);
        QFETCH(QString, button);
        QFETCH(QString, firstPage);
        harness::Run run;
        // Stands for an earlier attempt. If the sheet were cleared only after the first page had
        // opened, this text would still be in the snapshot and the loop below would fail at task
        // 5.
        Module1::AnswerSheet[5] = "left over";
        QVERIFY(run.show(Form1));
        harness::click(::button(Form1, "Command1"));
        // Created after the menu is open and before the variant button is clicked, so the first
        // Show of the page falls within its lifetime.
        StateAtShow atShow(firstPage);
        run.log.clear();
        harness::key(Qt::Key_Tab); // the keyboard reaches the button as well as the mouse
        harness::click(control(Form2, button));
        QCOMPARE(run.log, (QStringList{"hide Form2", "show " + firstPage}));
        QVERIFY(atShow.seen);
        for (int t = 1; t <= 18; ++t) {
            QCOMPARE(atShow.key[t], Module1::KeyTable(variant)[t]);
            QCOMPARE(atShow.sheet[t], QString());
        }
        QCOMPARE(run.visible(), QStringList{firstPage});
        // The other variant's pages are never created.
        QCOMPARE(run.screens.find(variant == 1 ? Form13 : Form3), nullptr);
    }

    void exitButtonsEndProgram_data() {
        QTest::addColumn<zurk::Screen>("screen");
        QTest::addColumn<QString>("button");
        QTest::newRow("title") << Form1 << "Command3";
        QTest::newRow("menu") << Form2 << "Command6";
        QTest::newRow("results") << Form12 << "Command2";
    }
    // The title is opened first so that in the menu and results rows a second window exists when
    // the button is pressed. The empty list of visible windows then shows that the whole program
    // ended, not just one screen.
    void exitButtonsEndProgram() {
        QFETCH(zurk::Screen, screen);
        QFETCH(QString, button);
        harness::Run run;
        QVERIFY(run.show(Form1));
        QVERIFY(run.show(screen));
        harness::click(control(screen, button));
        QVERIFY(run.screens.ended());
        QCOMPARE(run.visible(), QStringList{});
    }

    // A close request (close box, system menu, Alt+F4) on any screen ends the
    // program: a window closed alone would leave the others running unseen.
    void closeRequestOnAnyScreenEndsProgram_data() {
        QTest::addColumn<zurk::Screen>("screen");
        for (const zurk::Screen screen : harness::allScreens())
            QTest::newRow(qPrintable(nameOf(screen))) << screen;
    }
    void closeRequestOnAnyScreenEndsProgram() {
        QFETCH(zurk::Screen, screen);
        harness::Run run;
        QVERIFY(run.show(Form1));
        // The title row is already on show from the line above and needs no second call.
        if (screen != Form1)
            QVERIFY(run.show(screen));
        QVERIFY(!run.screens.form(screen).close()); // the request is refused: the program ends instead
        QVERIFY(run.screens.ended());
        QCOMPARE(run.visible(), QStringList{});
        run.screens.show(Form2); // nothing shows once the program has ended
        QCOMPARE(run.visible(), QStringList{});
    }

    // Borrows the rows of the close test: one for each screen, under the column name "screen" that
    // the test below fetches.
    void windowStyles_data() { closeRequestOnAnyScreenEndsProgram_data(); }
    void windowStyles() {
        QFETCH(zurk::Screen, screen);
        // Only these three screens have a caption of their own. For the rest value() falls back to
        // the screen's name, so Form3 is expected to be titled "Form3".
        const QMap<zurk::Screen, QString> captions = {
            {Form2, "Меню"}, {Form6, "Вариант 1. Часть 2."}, {Form16, "Вариант 2. Часть 2."}};
        harness::Run run;
        const zurk::Form &form = run.screens.form(screen);
        QCOMPARE(form.objectName(), nameOf(screen));
        QCOMPARE(form.windowTitle(), captions.value(screen, nameOf(screen)));
        // Relies on the enumerators standing in the order of their numbers. Form12 gives false, a
        // frameless tool window; Form16 gives true, an ordinary window with a title bar.
        const bool sizable = screen >= Form13;
        QCOMPARE(form.windowType(), sizable ? Qt::Window : Qt::Tool); // a tool has no taskbar entry
        QCOMPARE(form.windowFlags().testFlag(Qt::FramelessWindowHint), !sizable);
        if (sizable)
            QVERIFY(form.windowFlags().testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    }

    void hiddenScreenKeepsStateAndIsCreatedOnce() {
        harness::Run run;
        QVERIFY(run.show(Form12));
        // The address is kept to prove identity: a screen destroyed on hiding and built again
        // could show the same content, but would lose the typed "abc" checked below.
        zurk::Form *first = &run.screens.form(Form12);
        auto *box = control<QLineEdit>(Form12, "Text5");
        QTest::keyClicks(box, "abc");
        run.screens.hide(Form12);
        QVERIFY(!first->isVisible());
        QVERIFY(run.show(Form2));
        QVERIFY(run.show(Form12));
        QCOMPARE(&run.screens.form(Form12), first);
        QCOMPARE(control<QLineEdit>(Form12, "Text5")->text(), "abc");
        // The focus is set anew at each showing: it is on the exit button again, though the typing
        // went to Text5.
        QCOMPARE(harness::focused(), control<QPushButton>(Form12, "Command2"));
    }

    void twipsToPixels() {
        harness::Run run;
        QCOMPARE(run.screens.form(Form1).geometry(), QRect(70, 35, 717, 563));
        QCOMPARE(zurk::px(15), 1);
        QCOMPARE(zurk::px(3750), 250);
        QCOMPARE(zurk::px(5265), 351);
        QCOMPARE(zurk::px(-180), -12);
        QCOMPARE(zurk::px(0), 0);
        QCOMPARE((zurk::Twips{885, -180, 11745, 9645}.toPixels()), QRect(59, -12, 783, 643));
    }

    // Every family the screens name resolves to an installed font that
    // covers Cyrillic, and weight 900 is asked for as Black.
    void fontsCoverCyrillic_data() {
        QTest::addColumn<QString>("family");
        for (const char *f : {"MS Sans Serif", "@Arial Unicode MS", "Arial", "Arial Black", "Times New Roman",
                              "Candara", "Courier New"})
            QTest::newRow(f) << f;
    }
    void fontsCoverCyrillic() {
        QFETCH(QString, family);
        harness::Run run;
        const QFont f = zurk::Font(family, 9.75, zurk::Bold);
        // QFontInfo describes the font actually used, while QFont keeps the one asked for. The
        // coverage check needs the former, so its result depends on the fonts available where the
        // test runs.
        const QString resolved = QFontInfo(f).family();
        QVERIFY2(QFontDatabase::writingSystems(resolved).contains(QFontDatabase::Cyrillic),
                 qPrintable(resolved));
        QCOMPARE(QFontInfo(f).pointSizeF(), 9.75);
        // Tests the requested name, not the resolved one. It bites in the "@Arial Unicode MS" row,
        // where the '@' must be gone before the font is asked for.
        QVERIFY(!f.family().startsWith('@'));
        QCOMPARE(zurk::Font("Arial Black", 18, zurk::Black | zurk::Italic).weight(), QFont::Black);
    }

    void menuTitleInHighlightColour() {
        harness::Run run;
        QVERIFY(run.show(Form2));
        auto *title = control<QLabel>(Form2, "Label1");
        QCOMPARE(title->text(), "Подготовка к ЗУРК");
        // Compared with the application's palette, not with a fixed colour, so the test holds
        // under any theme.
        QCOMPARE(title->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Highlight));
        QVERIFY(title->alignment() & Qt::AlignHCenter);
    }

    // A click on a label or the picture of the title screen does nothing.
    void passiveControlsTakeNoClick() {
        harness::Run run;
        QVERIFY(run.show(Form1));
        for (const char *name : {"Label1", "Label2", "Label4", "Image1"}) {
            auto *w = control<QWidget>(Form1, name);
            // With this attribute a mouse event passes to the widget beneath, and NoFocus keeps
            // the control out of the tab ring, so neither mouse nor keyboard can reach it.
            QVERIFY(w->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
        // The pixmap may hold more pixels on a zoomed display. Dividing by its ratio gives 250 ×
        // 351 at any zoom, the same figures twipsToPixels gets from 3750 and 5265.
        QCOMPARE(control<QLabel>(Form1, "Image1")->pixmap().deviceIndependentSize(), QSizeF(250, 351));
    }

    // The build draws the title illustration for displays at 100 %; the others
    // get it drawn at their own zoom.
    void titleIllustrationIsReadyDrawn() {
        harness::Run run;
        // Four bytes for each pixel: 250 × 351 × 4 = 351000.
        QCOMPARE(QResource(art::Form1Image1.resource).size(), 250 * 351 * 4);
        const QImage shown = harness::shownPicture(control<QLabel>(Form1, "Image1"));
        QCOMPARE(shown, art::render(art::Form1Image1, 1).toImage());
        // Counts the pixels whose blue exceeds their red by more than 60, each comparison adding 0
        // or 1. More than 8775 of the 87750 must qualify, so a blank or grey picture fails.
        int blue = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                blue += qBlue(shown.pixel(x, y)) > qRed(shown.pixel(x, y)) + 60;
        QVERIFY2(blue > 250 * 351 / 10, "the question mark is missing");
        QCOMPARE(art::Form1Image1.pixels(2).size(), QSize(500, 702));
    }

    void startAttemptLoadsKeyAndClearsSheet() {
        harness::Run run;
        // Index 0 and CorrectCount get marker values because StartAttempt must leave them alone.
        // The count of an earlier attempt thus stays at 7 until the results screen scores again.
        Module1::AnswerKey[0] = "zero";
        Module1::AnswerSheet[0] = "zero";
        Module1::AnswerSheet[3] = "4";
        Module1::CorrectCount = 7;
        Module1::StartAttempt(1);
        QCOMPARE(Module1::AnswerKey[7], "ДАТА");
        QCOMPARE(Module1::AnswerKey[17], "БВЕДАЖГ");
        for (int t = 1; t <= 18; ++t) {
            QVERIFY(!Module1::AnswerKey[t].isEmpty());
            QCOMPARE(Module1::AnswerSheet[t], QString());
        }
        QCOMPARE(Module1::AnswerKey[0], "zero");
        QCOMPARE(Module1::AnswerSheet[0], "zero");
        QCOMPARE(Module1::CorrectCount, qint16(7));
        // Starts a second attempt over the first: the key of variant 2 has to replace the one
        // already loaded.
        Module1::StartAttempt(2);
        QCOMPARE(Module1::AnswerKey[16], "УЖУУЖУУЖУУЖ");
        QCOMPARE(Module1::AnswerKey[16].size(), 11);
    }

    // Keys are digits only or Cyrillic capitals only, never empty.
    void keyTablesHoldOnlyDigitsOrCyrillicCapitals() {
        for (int v : {1, 2})
            for (int t = 1; t <= 18; ++t) {
                const QString &k = Module1::KeyTable(v)[t];
                // Must be checked on its own, since all_of is true for an empty range and an empty
                // key would pass as digits and as capitals.
                QVERIFY(!k.isEmpty());
                const bool digits =
                    std::all_of(k.begin(), k.end(), [](QChar c) { return c >= '0' && c <= '9'; });
                // The range runs from А to Я. A Latin look-alike lies outside it, and so does Ё at
                // 0x401; a key that mixes digits and letters fails both tests.
                const bool capitals = std::all_of(
                    k.begin(), k.end(), [](QChar c) { return c.unicode() >= 0x410 && c.unicode() <= 0x42F; });
                QVERIFY2(digits || capitals, qPrintable(k));
                // Tasks 1 to 6 are answered with option buttons, so their key is the position of a
                // button, a single digit from 1 to 4.
                if (t <= 6)
                    QVERIFY(k.size() == 1 && k[0] >= '1' && k[0] <= '4');
            }
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
