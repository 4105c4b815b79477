// The window of one screen: its style, its place and its focus order.
#pragma once

#include "shell/screen.h"
#include "shell/units.h"

#include <QWidget>

namespace zurk {

enum class WindowStyle {
    Borderless, // no border, no title bar, no taskbar entry
    Sizable,    // an ordinary window; resizing it moves no control
};

class Form : public QWidget {
    Q_OBJECT

  public:
    // `client` leaves out the border and title bar. The caption is the
    // screen's name unless one is given.
    Form(Screen screen, WindowStyle style, Twips client, const QString &caption = {});

    // Shows and activates the window, with the focus on its first control.
    void present();

    // Puts the labels, images and lines beneath the other controls of their
    // container, keeping their order among themselves.
    void stackPassiveBeneath();

  signals:
    // The close box, the system menu or Alt+F4. The window itself stays.
    void closeRequested();

  protected:
    Screen id() const { return id_; }
    void focusOrder(const QWidgetList &order);

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    Screen id_;
    QWidget *firstFocus_ = this;
};

} // namespace zurk
