// The screens of one run: a single window each, made when it is first needed
// and kept with its controls' state until the program ends.
#pragma once

#include "shell/form.h"
#include "shell/inputguard.h"

#include <map>
#include <memory>

namespace zurk {

class Screens {
  public:
    using Factory = std::unique_ptr<Form> (*)(Screen);

    explicit Screens(Factory make);
    ~Screens();

    static Screens &current();

    Form &form(Screen screen);
    // nullptr for a screen not made yet.
    Form *find(Screen screen) const;

    void show(Screen screen);
    void hide(Screen screen);

    // Every window goes at once and the event loop ends; nothing is asked.
    void end();
    bool ended() const { return ended_; }

  private:
    Factory make_;
    std::map<Screen, std::unique_ptr<Form>> forms_;
    InputGuard inputGuard_;
    bool ended_ = false;
};

inline void showScreen(Screen screen) {
    Screens::current().show(screen);
}
inline void hideScreen(Screen screen) {
    Screens::current().hide(screen);
}
inline void endProgram() {
    Screens::current().end();
}

} // namespace zurk
