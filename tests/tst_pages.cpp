// How the 18 pages take the focus and lead on, and how variant 2's behave as
// ordinary windows.
#include "harness.h"

#include <algorithm>

using harness::control;

namespace {
void answerWithTheKey(zurk::Screen page) {
    for (const Task &task : course::tasksOn(page))
        harness::answer(task, task.key());
}

// Whether the page's controls and the answer sheet both hold the key.
bool holdsTheKey(zurk::Screen page) {
    // all_of is true for an empty list, so a page without tasks would hold its key trivially.
    return std::ranges::all_of(course::tasksOn(page), [](const Task &task) {
        // Option keys count from 1 and the button list from 0: the key "3" looks at index 2. A
        // typed task compares the text of its box instead.
        const bool shown = task.isTyped() ? harness::answerBox(task)->text() == task.key()
                                          : harness::optionButtons(task)[task.key().toInt() - 1]->isChecked();
        // Both sides count, since a page could lose what it shows while the sheet keeps the
        // answer, or the other way round.
        return shown && Module1::AnswerSheet[task.number] == task.key();
    });
}

// findChildren also goes into frames, and every place is in window coordinates, so a control that
// moves with its frame is noticed too. The order of the children is stable, so two lists can be
// compared directly.
QList<QRect> placesOn(const QWidget &form) {
    QList<QRect> places;
    for (const QWidget *w : form.findChildren<QWidget *>())
        places << harness::inWindow(w);
    return places;
}
} // namespace

class PagesTest : public QObject {
    Q_OBJECT
  private slots:
    void focusOrder_data() { course::addPageRows(); }
    void focusOrder() {
        QFETCH(Page, page);
        harness::Run run;
        QVERIFY(run.open(page.screen));
        QCOMPARE(harness::focused(), control(page.screen, page.tabStops.first()));
        // The walk goes full circle: with stops A, B, C and the focus on A, three Tabs must give
        // B, C, A. mid() returns a copy, so appending to it leaves the page's own list alone.
        QCOMPARE(harness::tabWalk(page.tabStops.size()), page.tabStops.mid(1) << page.tabStops.first());
    }

    void tabEntersAGroupAtItsChoice_data() { course::addTaskRows(1, 6); }
    void tabEntersAGroupAtItsChoice() {
        QFETCH(Task, task);
        harness::Run run;
        QVERIFY(run.open(task.screen));
        harness::answer(task, "3");
        QStringList stops = course::page(task.screen).tabStops;
        // The loop edits the list in place. Where the page lists a button of this task, the walk
        // must now meet the third button, the chosen one, at index 2.
        for (QString &stop : stops)
            if (task.controls.contains(stop))
                stop = task.controls[2];
        // Answering has moved the focus, so it is put back on the first stop. If that stop
        // belonged to the group, it has already been replaced by the chosen button. One Tab fewer
        // than there are stops ends on the last without wrapping.
        control(task.screen, stops.first())->setFocus();
        QCOMPARE(harness::tabWalk(stops.size() - 1), stops.mid(1));
    }

    void pageButtonLeadsOn_data() {
        QTest::addColumn<Page>("page");
        // Key_unknown stands for the mouse; the other rows reach the button by Tab and press the
        // key.
        QTest::addColumn<Qt::Key>("key");
        for (const Page &page : course::pages())
            for (const auto &[how, key] : {std::pair{"mouse", Qt::Key_unknown},
                                           {"Return", Qt::Key_Return},
                                           {"Enter", Qt::Key_Enter},
                                           {"Space", Qt::Key_Space}})
                QTest::addRow("%s %s", qPrintable(nameOf(page.screen)), how) << page << key;
    }
    void pageButtonLeadsOn() {
        QFETCH(Page, page);
        QFETCH(Qt::Key, key);
        harness::Run run;
        QVERIFY(run.open(page.screen));
        const Module1::Answers sheet = harness::markSheet();
        if (key == Qt::Key_unknown) {
            harness::click(harness::pageButton(page.screen));
        } else {
            // The focus starts on stop 0, so the button's index is the number of Tabs needed:
            // three for index 3.
            harness::tabWalk(page.tabStops.indexOf(page.button));
            harness::key(key);
        }
        // Both orders are part of the contract: a page in the middle shows the next before it
        // hides itself, while the last page hides itself first. The log must hold these two
        // entries and nothing else.
        const QString show = "show " + nameOf(page.next), hide = "hide " + nameOf(page.screen);
        QCOMPARE(run.log, (page.isLast() ? QStringList{hide, show} : QStringList{show, hide}));
        QCOMPARE(run.visible(), QStringList{nameOf(page.next)});
        QCOMPARE(harness::focused(),
                 control(page.next, page.isLast() ? "Command2" : course::page(page.next).tabStops.first()));
        QCOMPARE(Module1::AnswerSheet, sheet);
    }

    void hiddenPageKeepsItsAnswers_data() { course::addPageRows(); }
    void hiddenPageKeepsItsAnswers() {
        QFETCH(Page, page);
        harness::Run run;
        QVERIFY(run.open(page.screen));
        answerWithTheKey(page.screen);
        harness::click(harness::pageButton(page.screen));
        QCOMPARE(run.visible(), QStringList{nameOf(page.next)});
        // The page is hidden by now, so a form that cleared its controls on leaving would fail
        // here even if the sheet were intact.
        QVERIFY(holdsTheKey(page.screen));
    }

    void textsFramesAndPicturesDoNothing_data() { course::addPageRows(); }
    void textsFramesAndPicturesDoNothing() {
        QFETCH(Page, page);
        harness::Run run;
        QVERIFY(run.open(page.screen));
        zurk::Form &form = run.screens.form(page.screen);
        const Module1::Answers sheet = harness::markSheet();
        // Clicks go to the form by window position, near the frame's corner and at its centre, so
        // they land on whatever lies there, as a user's would.
        for (const QGroupBox *frame : form.findChildren<QGroupBox *>()) {
            harness::clickAt(&form, harness::inWindow(frame).topLeft() + QPoint(6, 6));
            harness::clickAt(&form, harness::inWindow(frame).center());
        }
        for (QLabel *l : form.findChildren<QLabel *>()) {
            // A label without a pixmap is a text. It is clicked where its words are, since the
            // label itself may be larger than they are.
            if (l->pixmap().isNull()) {
                harness::clickAt(&form, harness::textRect(l).topLeft() + QPoint(2, 2));
                harness::clickAt(&form, harness::textRect(l).center());
                continue;
            }
            harness::click(l);
            // A picture does take the focus. Return or Space would press a button if the focus had
            // strayed, so the picture must still have it after all the keys.
            harness::type("7 6");
            for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Space, Qt::Key_Delete})
                harness::key(key);
            QCOMPARE(harness::focused(), l);
        }
        // The marked sheet does not tick any option on the page, so a checked button here can only
        // come from the clicks or keys above.
        for (const QRadioButton *option : form.findChildren<QRadioButton *>())
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        QCOMPARE(Module1::AnswerSheet, sheet);
        QCOMPARE(run.log, QStringList());
    }

    void minimisingKeepsTheAnswers_data() { course::addPageRows(2); }
    void minimisingKeepsTheAnswers() {
        QFETCH(Page, page);
        harness::Run run;
        QVERIFY(run.open(page.screen));
        answerWithTheKey(page.screen);
        zurk::Form &form = run.screens.form(page.screen);
        form.showMinimized();
        // The change of window state arrives as events, which have to be handled before the state
        // is read.
        QCoreApplication::processEvents();
        QVERIFY(form.isMinimized());
        form.showNormal();
        QCoreApplication::processEvents();
        QVERIFY(!form.isMinimized());
        QCOMPARE(run.visible(), QStringList{nameOf(page.screen)});
        QVERIFY(holdsTheKey(page.screen));
    }

    void resizingMovesNoControl_data() { course::addPageRows(2); }
    void resizingMovesNoControl() {
        QFETCH(Page, page);
        harness::Run run;
        QVERIFY(run.open(page.screen));
        zurk::Form &form = run.screens.form(page.screen);
        const QList<QRect> places = placesOn(form);
        // Both sizes are worked out before the loop starts, so the second is one and a half times
        // the first size, not of the halved one: 600 by 400 gives 300 by 200, then 900 by 600.
        for (const QSize size : {form.size() / 2, form.size() * 1.5}) {
            form.resize(size);
            QCoreApplication::processEvents();
            // Without this check a form that refused to resize would pass, as its controls would
            // naturally stay put.
            QCOMPARE(form.size(), size);
            QCOMPARE(placesOn(form), places);
        }
        form.showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(placesOn(form), places);
    }
};

QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
