// What the tests expect of the 18 pages and the 36 tasks, written apart from the
// pages themselves. Each behaviour is tested once, over these tables.
#pragma once

#include "shell/screen.h"
#include "shell/units.h"

#include <QStringList>

namespace course {

struct Page {
    zurk::Screen screen;
    zurk::Twips client;
    QString button;
    zurk::Screen next;
    // Where the focus starts, then where each Tab takes it. An option group
    // is one stop.
    QStringList tabStops;

    int variant() const { return screen < zurk::Screen::Form12 ? 1 : 2; }
    bool isLast() const { return next == zurk::Screen::Form12; }
};

struct Task {
    int number;
    zurk::Screen screen;
    QString frame;
    // The answer box, or the four option buttons in the order of their numbers.
    QStringList controls;
    QStringList optionTexts = {};

    int variant() const { return screen < zurk::Screen::Form12 ? 1 : 2; }
    bool isTyped() const { return number >= 7; }
    QString key() const;
    QString name() const;
};

const QList<Page> &pages();
const QList<Task> &tasks();
const Page &page(zurk::Screen screen);
const Task &task(int variant, int number);
QList<Task> tasksOn(zurk::Screen screen);

// Rows for a data-driven test, in a column "page" or "task".
void addPageRows(int variant = 0);
void addTaskRows(int firstNumber, int lastNumber);

} // namespace course
