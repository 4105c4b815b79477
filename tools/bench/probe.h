// What the benchmark programs share: ending once a window is painted, and
// the process's peak memory.
#pragma once

#include <QObject>

class QWidget;

namespace bench {

// Quits the application after the widget's first paint has been handled.
void quitOnFirstPaint(QWidget *w);

// Calls back once, after the widget's first paint.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QWidget *w);
    bool painted = false;

  protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

// "peak-kib N" on stdout: the resident-set high-water mark.
void printPeakMemory();

} // namespace bench
