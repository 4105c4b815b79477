// The title screen.
#include "assets/form1_image1.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/screens.h"

namespace zurk {

// No caption is given, so the window title falls back to the screen's name. The labels and the
// image are passive; only the two buttons act.
class Form1 : public Form {
  public:
    Form1() : Form(Screen::Form1, WindowStyle::Borderless, {1050, 525, 10755, 8445}) {
        label(this, "Label2", {2400, 240, 6255, 495}, "Подготовка к ЗУРК",
              Font("Arial Black", 18, Black | Italic), Qt::AlignHCenter);
        label(this, "Label1", {2640, 960, 5775, 375}, "по предмету \"Информатика и ИКТ\"",
              Font("Arial", 14.25, Bold | Italic));
        image(this, "Image1", {1680, 1680, 3750, 5265}, art::Form1Image1);
        auto *Command1 =
            button(this, "Command1", {6360, 2880, 2655, 615}, "МЕНЮ", Font("MS Sans Serif", 18, Bold));
        auto *Command3 =
            button(this, "Command3", {6360, 4800, 2655, 615}, "ВЫХОД", Font("@Arial Unicode MS", 18, Bold));
        label(this, "Label4", {840, 7440, 9375, 615},
              "Тест разработала учитель информатики средней школы № 1 города Энска\n"
              "Иванова Мария Петровна",
              Font("MS Sans Serif", 9.75, Bold | Italic), Qt::AlignHCenter);

        // Hiding comes first, so for a moment no window is shown; Program has switched off
        // quitting with the last window, and the application runs on.
        connect(Command1, &QPushButton::clicked, this, [] {
            hideScreen(Screen::Form1);
            showScreen(Screen::Form2);
        });
        connect(Command3, &QPushButton::clicked, this, endProgram);
        // The first entry is where present() puts the focus, so the screen opens with ВЫХОД
        // focused and Space presses it; Tab then leads to МЕНЮ.
        focusOrder({Command3, Command1});
    }
};

std::unique_ptr<Form> makeForm1() {
    return std::make_unique<Form1>();
}

} // namespace zurk
