// The controls that screens are built from. Each is made in a container, under
// a name that becomes its objectName, at a place in twips.
#pragma once

#include "assets/art.h"
#include "assets/form1_image1.h"
#include "shell/fonts.h"
#include "shell/units.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zurk {

// Static text, wrapped at word boundaries within its width; takes no focus
// and no click.
QLabel *label(QWidget *in, const QString &name, Twips place, const QString &text, const QFont &font,
              Qt::Alignment align = Qt::AlignLeft);

// Holds labels that belong together, and shows nothing itself.
QWidget *labelGroup(QWidget *in, const QString &name, Twips place);

// A command button; Space or Return presses it while it has the focus.
QPushButton *button(QWidget *in, const QString &name, Twips place, const QString &text, const QFont &font);

// A captioned frame; its controls are placed from its top-left corner.
QGroupBox *frame(QWidget *in, const QString &name, Twips place, const QString &caption, const QFont &font);

// An option button without text. Its circle stands level with a line of text
// whose top is `textTop` pixels down the same container.
QRadioButton *option(QWidget *in, const QString &name, Twips place, int textTop);

// A single-line text box, empty, editable, with no length limit.
QLineEdit *textBox(QWidget *in, const QString &name, Twips place, const QFont &font);

// A picture box: shows its picture from its top-left corner and
// takes part in the focus order.
QLabel *picture(QWidget *in, const QString &name, Twips place, const art::Picture &art);

// An image: a picture that takes no focus and no click.
QLabel *image(QWidget *in, const QString &name, Twips place, const art::Illustration &art);

// A line from one point to another (twips), in the default colour and width.
QWidget *line(QWidget *in, const QString &name, QPoint from, QPoint to);

} // namespace zurk
