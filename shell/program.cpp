#include "shell/program.h"

#include "assets/icon.h"

#include <QApplication>
#include <QScreen>

namespace vb {

Program::Program() {
    QApplication::setApplicationName("zurk");
    QApplication::setApplicationVersion(APP_VERSION_TEXT);
    QApplication::setWindowIcon(art::programIcon());
    // Every close request ends the program (see Form::closeEvent); hiding
    // the last shown screen on the way to the next must not.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    const QScreen *display = QApplication::primaryScreen();
    fitToDesktop(display->geometry(), display->availableGeometry());
    screens_.setVisible("Form1", true);
}

} // namespace vb
