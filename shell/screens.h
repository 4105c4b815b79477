// The screens of the program: one instance each, created on first show and
// kept, hidden or shown, until the program ends.
#pragma once

#include "shell/inputguard.h"
#include "shell/runtime.h"

#include <QStringList>

#include <map>
#include <memory>

namespace vb {

class Screens {
  public:
    Screens();
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;

    static Screens *current();
    static const QStringList &names(); // Form1 … Form21

    // The Visible put. True creates the screen if it does not exist yet (its
    // controls in their initial state) and shows, activates and focuses it;
    // False hides it and keeps its state.
    void setVisible(const QString &name, bool visible);

    Form &form(const QString &name); // created on first use, not shown
    Form *find(const QString &name) const;
    int created() const { return int(forms_.size()); }

    // The end of the program: every window goes at once.
    void end();
    bool ended() const { return ended_; }

  private:
    std::map<QString, std::unique_ptr<Form>> forms_;
    InputGuard inputGuard_;
    bool ended_ = false;
};

// The Visible put as the handlers say it.
inline void showScreen(const QString &name) {
    Screens::current()->setVisible(name, true);
}
inline void hideScreen(const QString &name) {
    Screens::current()->setVisible(name, false);
}

} // namespace vb
