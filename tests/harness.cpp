#include "harness.h"

#include <QPushButton>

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

Run::Run() {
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

} // namespace harness

namespace harness {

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

} // namespace harness

namespace harness {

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
