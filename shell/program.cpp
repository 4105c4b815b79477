#include "shell/program.h"

#include "assets/icon.h"
#include "shell/fonts.h"
#include "shell/forms.h"

#include <QApplication>
#include <QScreen>

namespace zurk {

Program::Program() : screens_(makeForm) {
    QApplication::setApplicationName("zurk");
    QApplication::setApplicationVersion(APP_VERSION_TEXT);
    QApplication::setWindowIcon(art::programIcon());
    // Between two screens there may be a moment with no window shown.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    const QScreen *display = QApplication::primaryScreen();
    fitToDesktop(display->geometry(), display->availableGeometry());
    screens_.show(Screen::Form1);
}

} // namespace zurk
