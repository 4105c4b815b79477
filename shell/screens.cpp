#include "shell/screens.h"

namespace vb {

Form *makeForm1();
Form *makeForm2();
Form *makeForm3();
Form *makeForm4();
Form *makeForm5();
Form *makeForm6();
Form *makeForm7();
Form *makeForm8();
Form *makeForm9();
Form *makeForm10();
Form *makeForm11();
Form *makeForm12();
Form *makeForm13();
Form *makeForm14();
Form *makeForm15();
Form *makeForm16();
Form *makeForm17();
Form *makeForm18();
Form *makeForm19();
Form *makeForm20();
Form *makeForm21();

namespace {
using Factory = Form *(*)();
const Factory factories[] = {
    makeForm1,  makeForm2,  makeForm3,  makeForm4,  makeForm5,  makeForm6,  makeForm7,
    makeForm8,  makeForm9,  makeForm10, makeForm11, makeForm12, makeForm13, makeForm14,
    makeForm15, makeForm16, makeForm17, makeForm18, makeForm19, makeForm20, makeForm21,
};
Screens *instance = nullptr;
} // namespace

Screens::Screens() {
    instance = this;
}

Screens::~Screens() {
    forms_.clear();
    if (instance == this)
        instance = nullptr;
}

Screens *Screens::current() {
    return instance;
}

const QStringList &Screens::names() {
    static const QStringList all = [] {
        QStringList n;
        for (int i = 1; i <= int(std::size(factories)); ++i)
            n << QStringLiteral("Form%1").arg(i);
        return n;
    }();
    return all;
}

Form &Screens::form(const QString &name) {
    auto it = forms_.find(name);
    if (it == forms_.end()) {
        const qsizetype index = names().indexOf(name);
        if (index < 0)
            qFatal("no screen named %s", qPrintable(name));
        std::unique_ptr<Form> f(factories[index]());
        f->stackPassiveBeneath();
        it = forms_.emplace(name, std::move(f)).first;
    }
    return *it->second;
}

Form *Screens::find(const QString &name) const {
    auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : it->second.get();
}

void Screens::setVisible(const QString &name, bool visible) {
    if (ended_)
        return;
    if (!visible) {
        if (Form *f = find(name))
            f->hide();
        return;
    }
    Form &f = form(name);
    f.show();
    f.activateWindow();
    if (QWidget *first = f.firstFocus())
        first->setFocus(Qt::ActiveWindowFocusReason);
}

void Screens::end() {
    ended_ = true;
    for (auto &[name, f] : forms_)
        f->hide();
}

} // namespace vb
