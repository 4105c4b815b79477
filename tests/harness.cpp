/*
 * Drives the program's real windows with simulated mouse and keyboard input and reads back what
 * they show. A Run resets the shared state, owns the screens and logs their show and hide events;
 * the free functions then find controls by the names in the course tables. Input goes through the
 * window or the focused control, and events are processed around it so that its effects are in
 * place before a test looks.
 */
#include "harness.h"

#include "shell/forms.h"

#include <QClipboard>
#include <QTextLayout>

#include <algorithm>

namespace harness {

QList<Screen> allScreens() {
    QList<Screen> all;
    // Relies on the enumerators being consecutive, from Form1 = 1 to Form21.
    for (int n = int(Form1); n <= int(Form21); ++n)
        all << Screen(n);
    return all;
}

Run::Run(const QRect &workArea) : screens(zurk::makeForm) {
    zurk::installFontSubstitutes();
    // The scale must be set before the first form is made, since existing windows keep their size.
    // Screens makes its forms on demand, so none exists yet.
    zurk::fitToDesktop(RoomyDesktop, workArea);
    // These are globals that outlive a Run, so answers from an earlier one would otherwise leak
    // into this one.
    Module1::AnswerKey = Module1::AnswerSheet = {};
    Module1::CorrectCount = 0;
    qApp->installEventFilter(this);
}

Run::~Run() {
    qApp->removeEventFilter(this);
}

bool Run::eventFilter(QObject *watched, QEvent *event) {
    // The filter sits on the application and sees every object's events; the cast keeps only whole
    // screens, logged as "show Form3" or "hide Form3".
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
        qobject_cast<zurk::Form *>(watched))
        log << (event->type() == QEvent::Show ? "show " : "hide ") + watched->objectName();
    // False passes the event on, so logging doesn't change what the program does.
    return false;
}

bool Run::show(Screen screen) {
    screens.show(screen);
    const bool active = QTest::qWaitForWindowActive(&screens.form(screen));
    // The log starts empty once the window is up, so it holds only what the test causes next.
    log.clear();
    return active;
}

bool Run::open(Screen page) {
    Module1::StartAttempt(course::page(page).variant());
    return show(page);
}

QStringList Run::visible() const {
    QStringList shown;
    // Uses find(), not form(), because form() would create the windows being asked about. Names
    // come in screen order, not in the order shown.
    for (const Screen screen : allScreens())
        if (const zurk::Form *form = screens.find(screen); form && form->isVisible())
            shown << form->objectName();
    return shown;
}

int Run::made() const {
    return int(std::ranges::count_if(allScreens(), [this](Screen s) { return screens.find(s) != nullptr; }));
}

QPushButton *pageButton(Screen page) {
    return control<QPushButton>(page, course::page(page).button);
}

QLineEdit *answerBox(const Task &task) {
    return control<QLineEdit>(task.screen, task.controls.first());
}

QList<QRadioButton *> optionButtons(const Task &task) {
    QList<QRadioButton *> buttons;
    for (const QString &name : task.controls)
        buttons << control<QRadioButton>(task.screen, name);
    return buttons;
}

void clickAt(QWidget *window, QPoint at) {
    QCoreApplication::processEvents(); // the window may only just have been shown
    // QFAIL returns from this function only; the caller carries on after the recorded failure.
    if (!window->isVisible())
        QFAIL(qPrintable(window->objectName() + " is not on show"));
    // The click goes to the window, not to a widget, so whatever lies on top at that point
    // receives it, as with a real pointer.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

void click(QWidget *w) {
    clickAt(w->window(), inWindow(w).center());
}

QWidget *focused() {
    // Activation reaches a shown window through the event queue.
    QCoreApplication::processEvents();
    if (!QApplication::focusWidget())
        qFatal("no control has the focus");
    return QApplication::focusWidget();
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focused(), k, modifiers);
    QCoreApplication::processEvents();
}

QStringList tabWalk(qsizetype n) {
    QStringList names;
    while (names.size() < n) {
        // The starting control isn't in the result: the first name is where the first Tab leads.
        key(Qt::Key_Tab);
        names << focused()->objectName();
    }
    return names;
}

void type(const QString &text) {
    // Focus is looked up again for each character. Key codes use the upper case letter while the
    // text keeps its case: "b" is sent as Qt::Key_B with the text "b".
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

void paste(const QString &text) {
    QApplication::clipboard()->setText(text);
    key(Qt::Key_V, Qt::ControlModifier);
}

void answer(const Task &task, const QString &text) {
    if (task.isTyped()) {
        click(answerBox(task));
        type(text);
    } else {
        // For a choice task the text is the answer number, "1" to "4"; "3" clicks the button at
        // index 2.
        click(optionButtons(task)[text.toInt() - 1]);
    }
}

Module1::Answers markSheet() {
    // Each entry gets a different mark, entry 0 included, so comparing with the returned copy
    // shows exactly which entries a control wrote.
    for (int t = 0; t <= 18; ++t)
        Module1::AnswerSheet[t] = QString("untouched %1").arg(t);
    return Module1::AnswerSheet;
}

QRect textRect(const QLabel *l) {
    QString text = l->text();
    // Trailing line breaks would add blank lines to the measured height.
    while (text.endsWith(u'\n'))
        text.chop(1);
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = l->fontMetrics().boundingRect(l->contentsRect(), flags, text);
    return QRect(l->mapTo(l->window(), needed.topLeft()), needed.size());
}

QRegion textLines(const QLabel *l) {
    // QTextLayout breaks lines at the line separator character, not at '\n'.
    QTextLayout layout(l->text().replace(u'\n', QChar::LineSeparator), l->font());
    layout.setTextOption(QTextOption(l->alignment()));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(l->width());
    layout.endLayout();
    QRegion lines;
    // The lines were never positioned, so each still lies at height 0 and is moved down by its
    // index: with a spacing of 16, the third line moves 32. Natural rectangles leave out the blank
    // space beside short lines.
    for (int i = 0; i < layout.lineCount(); ++i)
        lines +=
            layout.lineAt(i).naturalTextRect().toRect().translated(0, i * l->fontMetrics().lineSpacing());
    return lines.translated(inWindow(l).topLeft()) & textRect(l);
}

QRect inWindow(const QWidget *w) {
    return {w->mapTo(w->window(), QPoint()), w->size()};
}

QString shownText(const QWidget *w) {
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

QLabel *textBeside(const QRadioButton *button) {
    const QRect box = inWindow(button);
    for (QLabel *l : button->window()->findChildren<QLabel *>()) {
        const QRect text = textRect(l);
        // One of the two distances is negative unless the rectangles overlap, so the larger is the
        // gap on whichever side the text stands. A button ending at 119 and text starting at 124
        // give 5.
        const int gap = qMax(text.left() - box.right(), box.left() - text.right());
        if (!l->text().isEmpty() && gap > 0 && gap <= 8 && text.center().y() >= box.top() &&
            text.center().y() <= box.bottom())
            return l;
    }
    return nullptr;
}

QStringList optionTexts(const Task &task) {
    QStringList texts;
    // A button with no text beside it adds an empty string, which keeps the other texts at their
    // answer's index.
    for (const QRadioButton *button : optionButtons(task))
        texts << shownText(textBeside(button));
    return texts;
}

QString statementOf(const Task &task) {
    QList<QLabel *> labels =
        control(task.screen, task.frame)->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // Labels at the same height keep their order as children of the frame.
    std::ranges::stable_sort(labels, {}, &QLabel::y);
    QStringList lines;
    for (const QLabel *l : labels)
        if (!l->text().isEmpty() && l->text() != "ОТВЕТ:")
            lines << l->text();
    return lines.join(u'\n');
}

QImage shownPicture(const QLabel *box) {
    // Grabbing from the window also captures anything drawn over the picture.
    return box->window()->grab({inWindow(box).topLeft(), box->pixmap().size()}).toImage();
}

void score() {
    zurk::showScreen(Form12);
    click(control(Form12, "Command1"));
}

QLineEdit *resultBox(int task) {
    // Text1 holds the count, so task 1 is in Text2 and task 18 in Text19.
    return control<QLineEdit>(Form12, QString("Text%1").arg(task + 1));
}

QLineEdit *countBox() {
    return control<QLineEdit>(Form12, "Text1");
}

QString verdicts() {
    QString marks;
    for (int t = 1; t <= 18; ++t) {
        const QString text = resultBox(t)->text();
        // One character per task: a blank is a box still empty, and '?' marks unexpected text.
        marks += text == "ДА" ? u'+' : text == "НЕТ" ? u'-' : text.isEmpty() ? u' ' : u'?';
    }
    return marks;
}

} // namespace harness
