// Measures the program against a bare Qt window program built from the same
// tree with the same flags:
//   cold start to the title screen shown (runs interleaved, medians, ratio),
//   every page switch of both variants (click to the next window painted),
//   one scoring press, and the peak memory of a whole walk of each variant.
// With --short it takes each measure once, only to show that it works.
// With --start it is the program, ending once the title screen is painted;
// with --walk N it takes variant N from the title to its score and ends.
#include "shell/forms.h"
#include "shell/module1.h"
#include "shell/program.h"
#include "tools/bench/probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace zurk;

namespace {

using Samples = std::vector<double>;

double median(Samples v) {
    std::ranges::sort(v);
    return (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QPushButton *button(Screen screen, const QString &name = {}) {
    return Screens::current().form(screen).findChild<QPushButton *>(name);
}

void press(QPushButton *button) {
    button->click();
    settle();
}

// Milliseconds from a click on the page's button to another screen's first paint.
double switchTime(Screen page) {
    struct Watch : QObject {
        const QObject *left = nullptr;
        bool painted = false;
        bool eventFilter(QObject *o, QEvent *e) override {
            painted |= e->type() == QEvent::Paint && o != left && qobject_cast<Form *>(o);
            return false;
        }
    } watch;
    QPushButton *next = button(page);
    watch.left = next->window();
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    next->click();
    while (!watch.painted) {
        if (clock.hasExpired(30'000))
            qFatal("%s leads nowhere", qPrintable(nameOf(page)));
        QApplication::processEvents();
    }
    return clock.nsecsElapsed() / 1e6;
}

// One attempt from the title screen to its score; adds each page's switch time.
void walk(int variant, std::map<Screen, Samples> &times) {
    const Program program;
    settle();
    press(button(Screen::Form1, "Command1"));
    press(button(Screen::Form2, variant == 1 ? "Command1" : "Command2"));
    const int first = int(variant == 1 ? Screen::Form3 : Screen::Form13);
    for (int page = first; page < first + 9; ++page) {
        times[Screen(page)].push_back(switchTime(Screen(page)));
        settle();
    }
    press(button(Screen::Form12, "Command1"));
}

struct Outcome {
    double milliseconds;
    QByteArray output;

    double peakMib() const { return output.trimmed().split(' ').last().toLong() / 1024.0; }
};

Outcome launch(const QString &name, const QStringList &arguments = {}) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QApplication::applicationDirPath() + u'/' + name, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(name), process.readAllStandardError().constData());
    return {clock.nsecsElapsed() / 1e6, process.readAllStandardOutput()};
}

void reportStart(int runs) {
    Samples bare, texts, own;
    launch("bare"); // warms the caches
    launch("bench", {"--start"});
    for (int i = 0; i < runs; ++i) {
        bare.push_back(launch("bare").milliseconds);
        own.push_back(launch("bench", {"--start"}).milliseconds);
        texts.push_back(launch("bare", {"--texts"}).milliseconds);
    }
    std::printf("cold start to title shown (median of %d interleaved runs): %.1f ms\n", runs, median(own));
    std::printf("  a bare window with the title's texts: %.1f ms, ratio %.3f (target <= 1.10)\n",
                median(texts), median(own) / median(texts));
    std::printf("  a bare window without text, which loads no font: %.1f ms, ratio %.3f\n", median(bare),
                median(own) / median(bare));
}

void reportPageSwitches(int walks) {
    std::map<Screen, Samples> times;
    for (const int variant : {1, 2})
        for (int i = 0; i < walks; ++i)
            walk(variant, times);
    std::printf("page switch, click to next window painted (median of %d walks, target < 16 ms):\n", walks);
    for (const auto &[page, samples] : times)
        std::printf("  %-7s -> next  %6.2f ms (worst %.2f)\n", qPrintable(nameOf(page)), median(samples),
                    std::ranges::max(samples));
}

void reportScoring(int presses) {
    Screens screens(makeForm);
    Module1::StartAttempt(1);
    screens.show(Screen::Form12);
    settle();
    QPushButton *score = button(Screen::Form12, "Command1");
    Samples times;
    for (int i = 0; i < presses; ++i) {
        QElapsedTimer clock;
        clock.start();
        score->click();
        times.push_back(clock.nsecsElapsed() / 1e3);
    }
    std::printf("scoring press: %.1f us median, %.1f us worst of %d (target < 1000 us)\n", median(times),
                std::ranges::max(times), presses);
}

void reportMemory() {
    const double bare = launch("bare").peakMib();
    for (const int variant : {1, 2}) {
        const double own = launch("bench", {"--walk", QString::number(variant)}).peakMib();
        std::printf("peak memory, whole walk of variant %d: %.1f MiB, bare window %.1f MiB, +%.1f MiB "
                    "(target <= +15 MiB)\n",
                    variant, own, bare, own - bare);
    }
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    if (mode == "--start") {
        const Program program;
        bench::quitOnFirstPaint(&Screens::current().form(Screen::Form1));
        return app.exec();
    }
    if (mode == "--walk") {
        std::map<Screen, Samples> unused;
        walk(arguments.value(2).toInt(), unused);
        bench::printPeakMemory();
        return 0;
    }
    const bool brief = mode == "--short";
    reportStart(brief ? 1 : 21);
    reportPageSwitches(brief ? 1 : 15);
    reportScoring(brief ? 1 : 2000);
    reportMemory();
    return 0;
}
