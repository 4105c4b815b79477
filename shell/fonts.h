// The screens name Windows fonts. Where a family is missing, an installed one
// of matching width that covers Cyrillic stands in for it.
#pragma once

#include <QFont>

namespace zurk {

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Black = 4 };

// Shrinks with the layout on a small desktop.
QFont Font(const QString &family, qreal points, int style = Regular);

// Lets the pictures, which make their own fonts, find the same stand-ins.
void installFontSubstitutes();

} // namespace zurk
