// The program icon: a plain window, no text, at 16, 32 and 48 pixels.
#pragma once

#include <QIcon>
#include <QImage>

namespace art {

QImage iconImage(int size);
QIcon programIcon();

} // namespace art
