#include "shell/runtime.h"

#include "shell/screens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHash>
#include <QTimer>

namespace vb {

namespace {
// The Windows families and the fonts that stand in for them elsewhere.
struct Substitute {
    const char *family;
    QStringList replacements;
};
const Substitute substitutes[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arial"}},
    {"Arial Unicode MS", {"Liberation Sans", "Arial"}},
    {"Arial", {"Liberation Sans"}},
    {"Arial Black", {"DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif"}},
    {"Candara", {"Carlito", "Calibri"}},
    {"Courier New", {"Liberation Mono"}},
};

// The installed family that shows a family the screens name: the family
// itself where the machine has it, else its first substitute that is there.
// Resolved once per name, so no text has to search for a fallback font.
QString installedFamily(const QString &name) {
    static QHash<QString, QString> resolved;
    if (auto it = resolved.constFind(name); it != resolved.constEnd())
        return *it;
    QString found = name;
    if (!QFontDatabase::hasFamily(name)) {
        for (const Substitute &s : substitutes) {
            if (name != QLatin1String(s.family))
                continue;
            for (const QString &r : s.replacements)
                if (QFontDatabase::hasFamily(r)) {
                    found = r;
                    break;
                }
        }
    }
    resolved.insert(name, found);
    return found;
}
} // namespace

QFont Font(const char *family, qreal points, int style) {
    // "@Family" asks Windows for the vertical-writing form of the family; the
    // captions that use it are horizontal text, shown in the plain form.
    QString name = QString::fromUtf8(family);
    if (name.startsWith(u'@'))
        name.remove(0, 1);
    QFont f(installedFamily(name));
    // Glyphs come in whole pixel sizes; rounding up would overflow a shrunken box.
    if (layoutScale() < 1)
        f.setPixelSize(int(points * 96 / 72 * layoutScale() + 0.001));
    else
        f.setPointSizeF(points);
    f.setWeight(style & Black ? QFont::Black : style & Bold ? QFont::Bold : QFont::Normal);
    f.setItalic(style & Italic);
    // The program's own texts are all in fonts that hold every letter they
    // use, so no fallback fonts are looked for (a costly search); text boxes
    // take whatever the pupil types and keep the search (see textBox).
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

void installFontSubstitutes() {
    for (const Substitute &s : substitutes)
        QFont::insertSubstitutions(QString::fromUtf8(s.family), s.replacements);
}

Form::Form(const char *name, const QString &caption, WindowStyle style, Twips client)
    : QWidget(nullptr, style == WindowStyle::Borderless ? Qt::Tool | Qt::FramelessWindowHint : Qt::Window),
      style_(style), stored_(client.toDesktop()) {
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(caption);
    setGeometry(stored_); // the client area, whatever frame the window gets
}

void Form::focusOrder(std::initializer_list<QWidget *> order) {
    order_.assign(order);
    for (QWidget *w : order_)
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    for (size_t i = 1; i < order_.size(); ++i)
        QWidget::setTabOrder(order_[i - 1], order_[i]);
}

void Form::stackPassiveBeneath() {
    QList<QWidget *> containers = findChildren<QWidget *>();
    containers.prepend(this);
    for (QWidget *container : containers) {
        const QObjectList kids = container->children(); // lower() reorders the live list
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            auto *w = qobject_cast<QWidget *>(*it);
            if (w && w->testAttribute(Qt::WA_TransparentForMouseEvents))
                w->lower();
        }
    }
}

void Form::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) // minimised: the window stays
        return;
    // A hidden screen keeps its controls and their state, but gives back its
    // native window and backing store until it is shown again; done once the
    // event that hid it is over, as that event may still be on its way
    // through this window.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            destroy(true, true);
    });
}

void Form::closeEvent(QCloseEvent *event) {
    // A close box, the system menu or Alt+F4 on any screen ends the whole
    // program, as ВЫХОД does; a window closed alone would leave the hidden
    // screens running with nothing on show.
    event->ignore();
    endProgram();
}

void endProgram() {
    if (Screens *s = Screens::current())
        s->end();
    QCoreApplication::exit(0);
}

} // namespace vb
