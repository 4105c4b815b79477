// The yardstick: a bare Qt window program, the size and place of the title
// screen. Started with --quit-on-show it ends once its window has been
// painted and prints its peak memory.
#include "tools/bench/probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(70, 35, 717, 563);
    bench::quitOnFirstPaint(&window);
    window.show();
    window.activateWindow();
    const int code = app.exec();
    bench::printPeakMemory();
    return code;
}
