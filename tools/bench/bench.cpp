// Measures the program against a bare Qt window program built from the same
// tree with the same flags:
//   cold start to the title screen shown (runs interleaved, medians, ratio),
//   every page switch of both variants (click to the next window painted),
//   one scoring press, and the peak memory of a whole walk of each variant.
// With --start it is the program, ending once the title screen is painted;
// with --walk N it takes variant N from the title to its score and ends.
#include "shell/module1.h"
#include "shell/program.h"
#include "tools/bench/probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The shown screen's page button, or the results screen's scoring button.
QPushButton *pageButton(vb::Form *f) {
    for (QPushButton *b : f->findChildren<QPushButton *>())
        if (b->text() == "ДАЛЕЕ" || b->text() == "ИТОГИ  ТЕСТА")
            return b;
    return nullptr;
}

vb::Form *shown(vb::Screens &screens) {
    for (const QString &n : vb::Screens::names())
        if (vb::Form *f = screens.find(n); f && f->isVisible())
            return f;
    return nullptr;
}

// Waits until a window other than `from` has been painted.
class NextPaint : public QObject {
  public:
    explicit NextPaint(QObject *from) : from_(from) { qApp->installEventFilter(this); }
    ~NextPaint() override { qApp->removeEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint && o != from_ && qobject_cast<vb::Form *>(o))
            painted = true;
        return false;
    }

  private:
    QObject *from_;
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// One walk of a variant, from the menu on: returns the milliseconds from each
// page button's click to the next window's first paint, keyed by page.
std::vector<std::pair<QString, double>> walkTimes(int variant) {
    std::vector<std::pair<QString, double>> times;
    vb::Screens screens;
    screens.setVisible("Form2", true);
    settle();
    screens.find("Form2")->findChild<QPushButton *>(variant == 1 ? "Command1" : "Command2")->click();
    settle();
    while (vb::Form *page = shown(screens)) {
        if (page->objectName() == "Form12")
            break;
        QPushButton *button = pageButton(page);
        NextPaint next(page);
        QElapsedTimer clock;
        clock.start();
        button->click();
        while (!next.painted && clock.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        times.emplace_back(page->objectName(), clock.nsecsElapsed() / 1e6);
        settle();
    }
    return times;
}

int startMode() {
    vb::Program program;
    bench::quitOnFirstPaint(vb::Screens::current()->find("Form1"));
    return qApp->exec();
}

int walkMode(int variant) {
    vb::Program program;
    settle();
    vb::Screens &screens = *vb::Screens::current();
    screens.find("Form1")->findChild<QPushButton *>("Command1")->click();
    settle();
    screens.find("Form2")->findChild<QPushButton *>(variant == 1 ? "Command1" : "Command2")->click();
    settle();
    while (vb::Form *page = shown(screens)) {
        if (page->objectName() == "Form12")
            break;
        pageButton(page)->click();
        settle();
    }
    screens.find("Form12")->findChild<QPushButton *>("Command1")->click();
    settle();
    bench::printPeakMemory();
    return 0;
}

// Wall time of one run of a program, in milliseconds, and what it printed.
double timedRun(const QString &program, const QStringList &args, QByteArray *out = nullptr) {
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    p.waitForFinished(30000);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (out)
        *out = p.readAllStandardOutput();
    return ms;
}

long peakKib(const QByteArray &out) {
    const qsizetype at = out.indexOf("peak-kib ");
    return at < 0 ? -1 : out.mid(at + 9).trimmed().split('\n').first().toLong();
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    vb::installFontSubstitutes();
    const QStringList args = app.arguments();
    if (args.contains("--start"))
        return startMode();
    if (const qsizetype at = args.indexOf("--walk"); at >= 0)
        return walkMode(args.value(at + 1).toInt());

    const QString self = app.applicationFilePath();
    const QString bare = QFileInfo(self).absolutePath() + "/bare";
    const int pairs = 21;

    std::vector<double> bareStart, textStart, ownStart;
    timedRun(bare, {}), timedRun(self, {"--start"}); // warm the caches
    for (int i = 0; i < pairs; ++i) {
        bareStart.push_back(timedRun(bare, {}));
        ownStart.push_back(timedRun(self, {"--start"}));
        textStart.push_back(timedRun(bare, {"--texts"}));
    }
    const double b = median(bareStart), o = median(ownStart), t = median(textStart);
    std::printf("cold start to title shown: %.1f ms, bare window %.1f ms, ratio %.3f (target <= 1.10), "
                "median of %d interleaved runs each\n",
                o, b, o / b, pairs);
    std::printf(
        "  the bare window with the title's five texts alone: %.1f ms; the program against it: %.3f\n", t,
        o / t);

    std::printf("page switch, click to next window painted (median of 15 fresh walks, target < 16 ms):\n");
    for (int variant : {1, 2}) {
        std::vector<std::vector<double>> perPage;
        std::vector<QString> names;
        for (int rep = 0; rep < 15; ++rep) {
            const auto times = walkTimes(variant);
            perPage.resize(times.size());
            names.clear();
            for (size_t i = 0; i < times.size(); ++i) {
                names.push_back(times[i].first);
                perPage[i].push_back(times[i].second);
            }
        }
        for (size_t i = 0; i < names.size(); ++i)
            std::printf("  %-7s -> next  %6.2f ms (worst %.2f)\n", qPrintable(names[i]), median(perPage[i]),
                        *std::max_element(perPage[i].begin(), perPage[i].end()));
    }

    {
        vb::Screens screens;
        Module1::StartAttempt(1);
        screens.setVisible("Form12", true);
        settle();
        QPushButton *score = screens.find("Form12")->findChild<QPushButton *>("Command1");
        std::vector<double> presses;
        for (int i = 0; i < 2000; ++i) {
            QElapsedTimer clock;
            clock.start();
            score->click();
            presses.push_back(clock.nsecsElapsed() / 1e3);
        }
        std::printf("scoring press: %.1f us median, %.1f us worst of 2000 (target < 1000 us)\n",
                    median(presses), *std::max_element(presses.begin(), presses.end()));
    }

    QByteArray out;
    timedRun(bare, {}, &out);
    const long bareKib = peakKib(out);
    for (int variant : {1, 2}) {
        timedRun(self, {"--walk", QString::number(variant)}, &out);
        const long walkKib = peakKib(out);
        std::printf("peak memory, whole walk of variant %d: %.1f MiB, bare window %.1f MiB, +%.1f MiB "
                    "(target <= +15 MiB)\n",
                    variant, walkKib / 1024.0, bareKib / 1024.0, (walkKib - bareKib) / 1024.0);
    }
    return 0;
}
