// Keeps one press from acting twice. There is no way back to a page, so a held
// key or a double click that went on to the next screen would cost answers.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace zurk {

// Watches all of the application's input for as long as it lives.
class InputGuard : public QObject {
  public:
    InputGuard();

  protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

  private:
    bool repeatsReturn(const QKeyEvent &press) const;
    bool repeatsClick(const QWindow *window, const QMouseEvent &press) const;

    struct Click {
        QPointer<QWindow> window;
        QPointF at;
        quint64 time;
    };
    std::optional<Click> lastClick_;
    bool droppingClick_ = false;
    quint64 returnReleasedAt_ = 0;
};

} // namespace zurk
