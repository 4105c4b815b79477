#include "shell/inputguard.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace zurk {

namespace {
// Buttons ignore the repeats of Space by themselves, but not those of these.
bool isReturn(const QKeyEvent &event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}
} // namespace

InputGuard::InputGuard() {
    qGuiApp->installEventFilter(this);
}

// Clicks are judged as they reach the window: by the time one reaches a
// control, Qt has already moved the focus there.
bool InputGuard::eventFilter(QObject *receiver, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        lastClick_.reset();
        return qobject_cast<QAbstractButton *>(receiver) && repeatsReturn(*static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        if (const auto *release = static_cast<QKeyEvent *>(event); isReturn(*release))
            returnReleasedAt_ = release->timestamp();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (const auto *window = qobject_cast<QWindow *>(receiver)) {
            droppingClick_ = repeatsClick(window, *static_cast<QMouseEvent *>(event));
            return droppingClick_;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (auto *window = qobject_cast<QWindow *>(receiver); window && !droppingClick_) {
            const auto *release = static_cast<QMouseEvent *>(event);
            lastClick_ = Click{window, release->globalPosition(), release->timestamp()};
        }
        return false;
    default:
        return false;
    }
}

// X11 sends a repeat as a release and a press of the same instant. Qt marks the
// press only if it was already queued when the release was read, which a busy
// machine does not guarantee.
bool InputGuard::repeatsReturn(const QKeyEvent &press) const {
    const bool sameInstant = returnReleasedAt_ != 0 && press.timestamp() == returnReleasedAt_;
    return isReturn(press) && (press.isAutoRepeat() || sameInstant);
}

// The events' own times are compared, so it does not matter how long the next
// screen took to appear.
bool InputGuard::repeatsClick(const QWindow *window, const QMouseEvent &press) const {
    if (!lastClick_ || lastClick_->window == window)
        return false;
    const QStyleHints *platform = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - lastClick_->at;
    return press.timestamp() - lastClick_->time < quint64(platform->mouseDoubleClickInterval()) &&
           qMax(qAbs(moved.x()), qAbs(moved.y())) <= platform->mouseDoubleClickDistance();
}

} // namespace zurk
