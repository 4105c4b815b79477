/*
 * Gives benchmark programs an event filter that ends the application through a zero-delay timer,
 * and a reader for the kernel's process status text.
 */
#include "tools/bench/probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace bench {

void quitOnFirstPaint(QWidget *w) {
    struct Quitter : QObject {
        bool eventFilter(QObject *, QEvent *e) override {
            // The filter sees the event before the widget does, so quitting waits for the event
            // loop and the paint still goes through.
            if (e->type() == QEvent::Paint)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return false;
        }
    };
    auto *quitter = new Quitter;
    quitter->setParent(w);
    w->installEventFilter(quitter);
}

void printPeakMemory() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("peak-kib %s\n", line.mid(6).trimmed().split(' ').first().constData());
    std::fflush(stdout);
}

} // namespace bench
