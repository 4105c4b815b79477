// Control factories. Each takes the columns of a screen's control table: the
// container, the control's name, its place in twips, its text and its font.
// The name becomes the control's objectName.
#pragma once

#include "assets/art.h"
#include "shell/runtime.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vb {

// Static text, wrapped at word boundaries within its width; takes no focus
// and no click.
QLabel *label(QWidget *in, const char *name, Twips place, const QString &text, const QFont &font,
              Qt::Alignment align = Qt::AlignLeft);

// A command button; Space or Return presses it while it has the focus.
QPushButton *button(QWidget *in, const char *name, Twips place, const QString &text, const QFont &font);

// A captioned frame; its controls are placed from its top-left corner.
QGroupBox *frame(QWidget *in, const char *name, Twips place, const QString &caption, const QFont &font);

// An option button without text. Its circle stands level with a line of text
// whose top is `textTop` pixels down the same container.
QRadioButton *option(QWidget *in, const char *name, Twips place, int textTop);

// A single-line text box, empty, editable, with no length limit.
QLineEdit *textBox(QWidget *in, const char *name, Twips place, const QFont &font);

// A picture box: shows its picture unscaled from its top-left corner and
// takes part in the focus order.
QLabel *picture(QWidget *in, const char *name, Twips place, const art::Picture &art);

// An image: a picture that takes no focus and no click.
QLabel *image(QWidget *in, const char *name, Twips place, const art::Picture &art);

// A line from one point to another (twips), in the default colour and width.
QWidget *line(QWidget *in, const char *name, QPoint from, QPoint to);

// Marks a control as one of the passive ones that lie beneath the active
// controls of their container and let clicks fall through.
void makePassive(QWidget *w);

} // namespace vb
