// Start-up, the title screen, the menu, the window runtime and the test state.
#include "harness.h"

#include "assets/form1_image1.h"
#include "shell/controls.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QResource>

using harness::control;

namespace {
QPushButton *button(const char *form, const char *name) {
    return control<QPushButton>(form, name);
}

// Captures the test state at the moment a screen is first shown.
class StateAtShow : public QObject {
  public:
    explicit StateAtShow(const QString &screen) : screen_(screen) { qApp->installEventFilter(this); }
    ~StateAtShow() override { qApp->removeEventFilter(this); }
    bool seen = false;
    Module1::Answers key, sheet;

  protected:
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
        harness::Run run;
        run.start();
        QCOMPARE(run.visible(), QStringList{"Form1"});
        QCOMPARE(run.screens.created(), 1);
        QCOMPARE(run.form("Form1")->geometry(), QRect(70, 35, 717, 563));
        QCOMPARE(harness::focused(), button("Form1", "Command3"));
        QCOMPARE(button("Form1", "Command3")->text(), "ВЫХОД");
    }

    void keyOnTitleEndsProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keyOnTitleEndsProgram() {
        QFETCH(int, key);
        harness::Run run;
        run.start();
        harness::key(Qt::Key(key));
        QVERIFY(run.screens.ended());
        QCOMPARE(run.visible(), QStringList{});
        QCOMPARE(run.screens.created(), 1); // nothing else was opened on the way out
    }

    void tabOrders() {
        harness::Run run;
        run.start();
        QCOMPARE(harness::tabWalk(2), (QStringList{"Command1", "Command3"}));
        harness::click(button("Form1", "Command1"));
        QCOMPARE(harness::focused(), button("Form2", "Command1"));
        QCOMPARE(harness::tabWalk(3), (QStringList{"Command6", "Command2", "Command1"}));
    }

    void menuHidesTitleThenShowsMenu() {
        harness::Run run;
        run.start();
        run.log.clear();
        harness::click(button("Form1", "Command1"));
        QCOMPARE(run.log.events, (QStringList{"hide Form1", "show Form2"}));
        QCOMPARE(run.visible(), QStringList{"Form2"});
        QCOMPARE(button("Form2", "Command2")->text(), "Вариант 2 ");
        QCOMPARE(button("Form2", "Command1")->text(), "Вариант 1");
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
        Module1::AnswerSheet[5] = "left over";
        run.start();
        harness::click(::button("Form1", "Command1"));
        StateAtShow atShow(firstPage);
        run.log.clear();
        harness::key(Qt::Key_Tab); // the keyboard reaches the button as well as the mouse
        harness::click(control<QPushButton>("Form2", qPrintable(button)));
        QCOMPARE(run.log.events, (QStringList{"hide Form2", "show " + firstPage}));
        QVERIFY(atShow.seen);
        for (int t = 1; t <= 18; ++t) {
            QCOMPARE(atShow.key[t], Module1::KeyTable(variant)[t]);
            QCOMPARE(atShow.sheet[t], QString());
        }
        QCOMPARE(run.visible(), QStringList{firstPage});
        // The other variant's pages are never created.
        QCOMPARE(run.screens.find(variant == 1 ? "Form13" : "Form3"), nullptr);
    }

    void exitButtonsEndProgram_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::newRow("title") << "Form1"
                               << "Command3";
        QTest::newRow("menu") << "Form2"
                              << "Command6";
        QTest::newRow("results") << "Form12"
                                 << "Command2";
    }
    void exitButtonsEndProgram() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        harness::Run run;
        run.start();
        run.screens.setVisible(screen, true);
        harness::click(control<QPushButton>(qPrintable(screen), qPrintable(button)));
        QVERIFY(run.screens.ended());
        QCOMPARE(run.visible(), QStringList{});
    }

    // A close request (close box, system menu, Alt+F4) on any screen ends the
    // program: a window closed alone would leave the others running unseen.
    void closeRequestOnAnyScreenEndsProgram_data() {
        QTest::addColumn<QString>("screen");
        for (const QString &name : vb::Screens::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void closeRequestOnAnyScreenEndsProgram() {
        QFETCH(QString, screen);
        harness::Run run;
        run.start();
        if (screen != "Form1")
            run.screens.setVisible(screen, true);
        QVERIFY(!run.form(qPrintable(screen))->close()); // the request is refused: the program ends instead
        QVERIFY(run.screens.ended());
        QCOMPARE(run.visible(), QStringList{});
        run.screens.setVisible("Form2", true); // nothing shows once the program has ended
        QCOMPARE(run.visible(), QStringList{});
    }

    void windowStyles_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("sizable");
        const QStringList captions = {"Form1",  "Меню",
                                      "Form3",  "Form4",
                                      "Form5",  "Вариант 1. Часть 2.",
                                      "Form7",  "Form8",
                                      "Form9",  "Form10",
                                      "Form11", "Form12",
                                      "Form13", "Form14",
                                      "Form15", "Вариант 2. Часть 2.",
                                      "Form17", "Form18",
                                      "Form19", "Form20",
                                      "Form21"};
        for (int i = 0; i < 21; ++i)
            QTest::newRow(qPrintable(vb::Screens::names()[i]))
                << vb::Screens::names()[i] << captions[i] << (i >= 12);
    }
    void windowStyles() {
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(bool, sizable);
        harness::Run run;
        vb::Form &f = run.screens.form(screen);
        QCOMPARE(f.windowTitle(), caption);
        const Qt::WindowFlags flags = f.windowFlags();
        if (sizable) {
            QCOMPARE(f.windowType(), Qt::Window);
            QVERIFY(!(flags & Qt::FramelessWindowHint));
        } else {
            QCOMPARE(f.windowType(), Qt::Tool); // no taskbar entry
            QVERIFY(flags & Qt::FramelessWindowHint);
        }
    }

    void hiddenScreenKeepsStateAndIsCreatedOnce() {
        harness::Run run;
        run.screens.setVisible("Form12", true);
        vb::Form *first = run.form("Form12");
        auto *box = control<QLineEdit>("Form12", "Text5");
        QTest::keyClicks(box, "abc");
        run.screens.setVisible("Form12", false);
        QVERIFY(!first->isVisible());
        run.screens.setVisible("Form12", true);
        QCOMPARE(run.form("Form12"), first);
        QCOMPARE(control<QLineEdit>("Form12", "Text5")->text(), "abc");
        QCOMPARE(harness::focused(), control<QPushButton>("Form12", "Command2"));
    }

    void twipsToPixels() {
        QCOMPARE(vb::px(15), 1);
        QCOMPARE(vb::px(3750), 250);
        QCOMPARE(vb::px(5265), 351);
        QCOMPARE(vb::px(-180), -12);
        QCOMPARE(vb::px(0), 0);
        QCOMPARE((vb::Twips{885, -180, 11745, 9645}.toPixels()), QRect(59, -12, 783, 643));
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
        const QFont f = vb::Font(qPrintable(family), 9.75, vb::Bold);
        const QString resolved = QFontInfo(f).family();
        QVERIFY2(QFontDatabase::writingSystems(resolved).contains(QFontDatabase::Cyrillic),
                 qPrintable(resolved));
        QCOMPARE(QFontInfo(f).pointSizeF(), 9.75);
        QVERIFY(!f.family().startsWith('@'));
        QCOMPARE(vb::Font("Arial Black", 18, vb::Black | vb::Italic).weight(), QFont::Black);
    }

    void menuTitleInHighlightColour() {
        harness::Run run;
        run.screens.setVisible("Form2", true);
        auto *title = control<QLabel>("Form2", "Label1");
        QCOMPARE(title->text(), "Подготовка к ЗУРК");
        QCOMPARE(title->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Highlight));
        QVERIFY(title->alignment() & Qt::AlignHCenter);
    }

    // A click on a label or the picture of the title screen does nothing.
    void passiveControlsTakeNoClick() {
        harness::Run run;
        run.start();
        for (const char *name : {"Label1", "Label2", "Label4", "Image1"}) {
            auto *w = control<QWidget>("Form1", name);
            QVERIFY2(w, name);
            QVERIFY(w->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(control<QLabel>("Form1", "Image1")->pixmap().deviceIndependentSize(), QSizeF(250, 351));
    }

    // The title illustration is stored ready drawn for unscaled screens; the
    // stored pixels are the painter's own, and scaled screens get it drawn
    // at their ratio.
    void titleIllustrationStoredAsDrawn() {
        harness::Run run;
        QVERIFY(QResource(art::Form1Image1.stored).isValid());
        const QImage stored = art::show(art::Form1Image1, 1.0).toImage();
        const QImage drawn = art::render(art::Form1Image1, 1.0).toImage();
        QCOMPARE(stored.size(), QSize(250, 351));
        QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
        const QPixmap sharp = art::show(art::Form1Image1, 2.0);
        QCOMPARE(sharp.size(), QSize(500, 702));
    }

    void startAttemptLoadsKeyAndClearsSheet() {
        harness::Run run;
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
        Module1::StartAttempt(2);
        QCOMPARE(Module1::AnswerKey[16], "УЖУУЖУУЖУУЖ");
        QCOMPARE(Module1::AnswerKey[16].size(), 11);
    }

    // Keys are digits only or Cyrillic capitals only, never empty.
    void keyTablesHoldOnlyDigitsOrCyrillicCapitals() {
        for (int v : {1, 2})
            for (int t = 1; t <= 18; ++t) {
                const QString &k = Module1::KeyTable(v)[t];
                QVERIFY(!k.isEmpty());
                const bool digits =
                    std::all_of(k.begin(), k.end(), [](QChar c) { return c >= '0' && c <= '9'; });
                const bool capitals = std::all_of(
                    k.begin(), k.end(), [](QChar c) { return c.unicode() >= 0x410 && c.unicode() <= 0x42F; });
                QVERIFY2(digits || capitals, qPrintable(k));
                if (t <= 6)
                    QVERIFY(k.size() == 1 && k[0] >= '1' && k[0] <= '4');
            }
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
