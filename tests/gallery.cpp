// Writes a PNG of every screen as first shown, and of the results screen
// after scoring, into the directory given.
#include "harness.h"

#include <QDir>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QDir dir(app.arguments().value(1, "gallery"));
    bool saved = dir.mkpath(".");
    harness::Run run;
    Module1::StartAttempt(1);
    for (const zurk::Screen screen : harness::allScreens()) {
        saved &= run.show(screen);
        zurk::Form &form = run.screens.form(screen);
        saved &= form.grab().save(dir.filePath(nameOf(screen) + ".png"));
        if (screen == Form12) {
            // Straight to the button, so that no pointer is left hovering in the pictures.
            QTest::mouseClick(harness::control(Form12, "Command1"), Qt::LeftButton);
            saved &= form.grab().save(dir.filePath("Form12-scored.png"));
        }
        run.screens.hide(screen);
    }
    return saved ? 0 : 1;
}
