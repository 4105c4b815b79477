// What the benchmark programs share: ending once a window is painted, and
// the process's peak memory.
#pragma once

#include <QObject>

class QWidget;

namespace bench {

// Quits the application after the widget's first paint has been handled.
void quitOnFirstPaint(QWidget *w);

// "peak-kib N" on stdout: the resident-set high-water mark.
void printPeakMemory();

} // namespace bench
