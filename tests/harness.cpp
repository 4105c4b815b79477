#include "harness.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextLayout>

namespace harness {

ScreenLog::ScreenLog() {
    qApp->installEventFilter(this);
}
ScreenLog::~ScreenLog() {
    qApp->removeEventFilter(this);
}

bool ScreenLog::eventFilter(QObject *watched, QEvent *event) {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && qobject_cast<vb::Form *>(watched))
        events << (event->type() == QEvent::Show ? "show " : "hide ") + watched->objectName();
    return false;
}

void resetTestState() {
    Module1::AnswerKey.fill(QString());
    Module1::AnswerSheet.fill(QString());
    Module1::CorrectCount = 0;
}

Run::Run(const QRect &workArea) {
    vb::fitToDesktop(RoomyDesktop, workArea);
    vb::installFontSubstitutes();
    resetTestState();
}

Run::~Run() = default;

void Run::start() {
    screens.setVisible("Form1", true);
}

bool Run::show(const QString &name) {
    screens.setVisible(name, true);
    vb::Form *f = screens.find(name);
    return f && QTest::qWaitForWindowActive(f);
}

QStringList Run::visible() const {
    QStringList shown;
    for (const QString &n : vb::Screens::names())
        if (vb::Form *f = screens.find(n); f && f->isVisible())
            shown << n;
    return shown;
}

void click(QWidget *w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
}

QWidget *focused() {
    // Activation reaches a shown window through the event queue.
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

void key(Qt::Key k) {
    QWidget *w = focused();
    QTEST_ASSERT(w);
    QTest::keyClick(w, k);
    QCoreApplication::processEvents();
}

QStringList tabWalk(int n) {
    QStringList names;
    for (int i = 0; i < n; ++i) {
        key(Qt::Key_Tab);
        names << (focused() ? focused()->objectName() : QString());
    }
    return names;
}

void type(QWidget *w, const QString &text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    QCoreApplication::processEvents();
}

QRect textRect(const QLabel *l) {
    QString text = l->text();
    while (text.endsWith(u'\n'))
        text.chop(1);
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = l->fontMetrics().boundingRect(l->contentsRect(), flags, text);
    return QRect(l->mapTo(l->window(), needed.topLeft()), needed.size());
}

QRegion textLines(const QLabel *l) {
    QTextLayout layout(l->text().replace(u'\n', QChar::LineSeparator), l->font());
    layout.setTextOption(QTextOption(l->alignment()));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(l->width());
    layout.endLayout();
    QRegion lines;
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
        const int gap = qMax(text.left() - box.right(), box.left() - text.right());
        if (!l->text().isEmpty() && gap > 0 && gap <= 8 && text.center().y() >= box.top() &&
            text.center().y() <= box.bottom())
            return l;
    }
    return nullptr;
}

void score() {
    vb::Screens::current()->setVisible("Form12", true);
    click(control<QPushButton>("Form12", "Command1"));
}

QString verdict(int task) {
    auto *box = control<QLineEdit>("Form12", qPrintable(QStringLiteral("Text%1").arg(task + 1)));
    return box ? box->text() : QString();
}

QString count() {
    auto *box = control<QLineEdit>("Form12", "Text1");
    return box ? box->text() : QString();
}

QString verdicts() {
    QString v;
    for (int t = 1; t <= 18; ++t) {
        const QString text = verdict(t);
        v += text == "ДА" ? '+' : text == "НЕТ" ? '-' : '?';
    }
    return v;
}

} // namespace harness
