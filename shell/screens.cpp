/*
 * Makes each window on first request, keeps it in a map and shows or hides it from there, callers
 * reaching the object through a static pointer that its constructor sets.
 */
#include "shell/screens.h"

#include <QCoreApplication>

namespace zurk {

namespace {
Screens *instance = nullptr;
} // namespace

Screens::Screens(Factory make) : make_(make) {
    instance = this;
}

Screens::~Screens() {
    instance = nullptr;
}

Screens &Screens::current() {
    return *instance;
}

Form &Screens::form(Screen screen) {
    if (Form *made = find(screen))
        return *made;
    Form &form = *forms_.emplace(screen, make_(screen)).first->second;
    form.stackPassiveBeneath();
    // A window closed alone would leave the program running with nothing on show.
    QObject::connect(&form, &Form::closeRequested, &form, [this] { end(); });
    return form;
}

Form *Screens::find(Screen screen) const {
    const auto found = forms_.find(screen);
    return found == forms_.end() ? nullptr : found->second.get();
}

void Screens::show(Screen screen) {
    if (!ended_)
        form(screen).present();
}

void Screens::hide(Screen screen) {
    if (Form *made = find(screen))
        made->hide();
}

void Screens::end() {
    // Set before anything else, so a handler that goes on to call show() after this brings no
    // window back.
    ended_ = true;
    // Forms are hidden, not destroyed, because the call may come from a handler of one of them.
    for (const auto &[screen, form] : forms_)
        form->hide();
    QCoreApplication::exit(0);
}

} // namespace zurk
