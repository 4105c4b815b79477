// Writes a PNG of every screen as first shown, and of the results screen
// after scoring, into the directory given.
#include "harness.h"

#include <QDir>
#include <QPushButton>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(dir);
    harness::Run run;
    Module1::StartAttempt(1);
    for (const QString &name : vb::Screens::names()) {
        run.screens.setVisible(name, true);
        QApplication::processEvents();
        vb::Form *f = run.screens.find(name);
        if (!f->grab().save(dir + "/" + name + ".png"))
            return 1;
        if (name == "Form12") {
            harness::click(f->findChild<QPushButton *>("Command1"));
            f->grab().save(dir + "/Form12-scored.png");
        }
        run.screens.setVisible(name, false);
    }
    return 0;
}
