// The window runtime every screen stands on: twips, the window styles, the
// Visible put, focus order and the end of the program.
#pragma once

#include "shell/units.h"

#include <QFont>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace vb {

enum class WindowStyle {
    Borderless, // no border, no title bar, no taskbar entry
    Sizable,    // ordinary window: caption, system menu, min/max/close, taskbar entry
};

// A font as the screens name it: family and size in points, charset 204
// (Cyrillic). A family the machine lacks is replaced, once, by the installed
// font of matching width that stands in for it (all of them cover Cyrillic).
enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Black = 4 };
QFont Font(const char *family, qreal points, int style = Regular);

// Lets fonts made by name elsewhere (the pictures') find the same stand-ins.
// On a machine that has the real fonts the table is never consulted.
void installFontSubstitutes();

// One screen: a top-level window with a single instance for the life of the
// process, created on its first show.
class Form : public QWidget {
    Q_OBJECT

  public:
    Form(const char *name, const QString &caption, WindowStyle style, Twips client);

    WindowStyle style() const { return style_; }
    // Where the client area was stored; resizing never moves a control.
    QRect storedGeometry() const { return stored_; }

    // Tab order; the first control takes the focus whenever the form is shown.
    void focusOrder(std::initializer_list<QWidget *> order);
    QWidget *firstFocus() const { return order_.empty() ? nullptr : order_.front(); }

    // Passive controls (labels, images, lines) lie beneath the buttons,
    // boxes, frames and pictures of their container, as they were stacked.
    void stackPassiveBeneath();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    WindowStyle style_;
    QRect stored_;
    std::vector<QWidget *> order_;
};

// Ends the program from inside a handler: every window goes, no further
// event runs, nothing is asked.
void endProgram();

} // namespace vb
