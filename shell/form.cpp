#include "shell/form.h"

#include <QCloseEvent>
#include <QTimer>

namespace zurk {

Form::Form(Screen screen, WindowStyle style, Twips client, const QString &caption)
    : QWidget(nullptr, style == WindowStyle::Borderless ? Qt::Tool | Qt::FramelessWindowHint : Qt::Window),
      id_(screen) {
    setObjectName(nameOf(screen));
    setWindowTitle(caption.isEmpty() ? objectName() : caption);
    setGeometry(client.toDesktop());
}

void Form::present() {
    show();
    activateWindow(); // without a window manager nothing else gives it the keyboard
    firstFocus_->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::focusOrder(const QWidgetList &order) {
    firstFocus_ = order.first();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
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
    event->ignore();
    emit closeRequested();
}

} // namespace zurk
