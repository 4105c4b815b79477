/*
 * Holds the expected pages and tasks as two constant tables and answers lookups on them. Rows of
 * both run by variant and then in page or task order; task() computes its index from that order,
 * while page() and tasksOn() search by screen. The two add functions turn the same rows into
 * data-driven test rows, so a new table entry reaches those tests without further code.
 */
#include "course.h"

#include "shell/module1.h"

#include <QTest>

#include <algorithm>

namespace course {

using enum zurk::Screen;

// clang-format off
const QList<Page> &pages() {
    // Columns follow Page: screen, client area in twips, the button that moves on, the screen it
    // leads to and the focus stops. Within a variant each row's next screen is the following row's
    // screen, and both variants end at Form12. A stop for an option group names the button that
    // takes the focus, which need not be answer 1: on Form4 it is Option4, the fourth answer of
    // task 5.
    static const QList<Page> all = {
        {Form3,  {945, 1320, 13365, 10380},  "Command1", Form4,  {"Command1", "Option1", "Option5", "Option9", "Picture1"}},
        {Form4,  {885, 525, 12885, 9540},    "Command1", Form5,  {"Picture1", "Option4", "Command1", "Option5", "Picture2"}},
        {Form5,  {1050, 690, 12975, 8205},   "Command2", Form6,  {"Command2", "Option5"}},
        {Form6,  {570, 570, 13155, 9900},    "Command1", Form7,  {"Command1", "Picture1", "Text1"}},
        {Form7,  {1230, 870, 13125, 10110},  "Command1", Form8,  {"Command1", "Text1", "Text2", "Picture2"}},
        {Form8,  {765, 765, 12450, 8460},    "Command1", Form9,  {"Command1", "Picture1", "Text1"}},
        {Form9,  {375, 375, 12825, 12015},   "Command1", Form10, {"Picture1", "Command1", "Text1", "Text2", "Picture2"}},
        {Form10, {1230, 525, 12780, 10710},  "Command1", Form11, {"Command1", "Text1", "Text2", "Text3"}},
        {Form11, {345, 345, 13125, 10845},   "Command1", Form12, {"Command1", "Text1", "Picture2", "Text2", "Text3", "Picture3"}},

        {Form13, {1200, 1590, 13065, 11010}, "Command1", Form14, {"Picture1", "Option12", "Command1", "Option4", "Option13"}},
        {Form14, {630, 645, 12930, 10575},   "Command1", Form15, {"Command1", "Option2", "Picture1", "Picture2", "Option5"}},
        {Form15, {1005, 1215, 12705, 8070},  "Command2", Form16, {"Command2", "Option8"}},
        {Form16, {1200, 1215, 13095, 9585},  "Command1", Form17, {"Command1", "Text1", "Picture1"}},
        {Form17, {1200, 825, 13050, 8700},   "Command1", Form18, {"Picture2", "Text2", "Command1", "Text1"}},
        {Form18, {825, 825, 12300, 7365},    "Command1", Form19, {"Text1", "Picture1", "Command1"}},
        {Form19, {825, 825, 12330, 10155},   "Command1", Form20, {"Picture2", "Text2", "Command1", "Text1", "Picture1"}},
        {Form20, {1395, 1020, 12240, 9690},  "Command1", Form21, {"Text3", "Text2", "Text1", "Command1"}},
        {Form21, {825, 1020, 12690, 11115},  "Command1", Form12, {"Picture3", "Text3", "Text2", "Picture2", "Text1", "Command1"}},
    };
    return all;
}

// Row order is part of the contract: 18 tasks of variant 1 by number, then 18 of variant 2, with
// no gaps. Controls are listed by the number they record, not by name, so in task 2 of Form13
// Option16 comes first and stands for answer 1. Option texts follow the same order and stay empty
// for typed tasks.
const QList<Task> &tasks() {
    static const QList<Task> all = {
        {1, Form3, "Frame1", {"Option1", "Option2", "Option3", "Option4"},
         {"320 байт", "100 Кбайт", "128 Кбайт", "1Мбайт"}},
        {2, Form3, "Frame2", {"Option5", "Option6", "Option7", "Option8"},
         {"Инна", "Нелли", "Иван", "Потап"}},
        {3, Form3, "Frame3", {"Option9", "Option10", "Option11", "Option12"},
         {"5", "6", "7", "4"}},
        // The drive letter and the first three column letters are Cyrillic.
        {4, Form4, "Frame2", {"Option5", "Option6", "Option7", "Option8"},
         {"\u0421:\\Транспорт\\Сухопутный\\Автомобили", "\u0421:\\Транспорт\\Сухопутный\\Почтовый\\Автомобили",
          "\u0421:\\Автомобили", "\u0421:\\Автомобили\\Транспорт"}},
        {5, Form4, "Frame1", {"Option1", "Option2", "Option3", "Option4"},
         {"=\u04101+2", "=\u04121+2", "=\u04211*3", "=D1+2"}},
        {6, Form5, "Frame1", {"Option5", "Option6", "Option7", "Option8"},
         {"Сместиться на (-16, -8)", "Сместиться на (16, 8)", "Сместиться на (16, -8)", "Сместиться на (-16, 8)"}},
        {7,  Form6,  "Frame1", {"Text1"}},
        {8,  Form7,  "Frame1", {"Text1"}},
        {9,  Form7,  "Frame2", {"Text2"}},
        {10, Form8,  "Frame1", {"Text1"}},
        {11, Form9,  "Frame1", {"Text1"}},
        {12, Form9,  "Frame2", {"Text2"}},
        {13, Form10, "Frame1", {"Text1"}},
        {14, Form10, "Frame2", {"Text2"}},
        {15, Form10, "Frame3", {"Text3"}},
        {16, Form11, "Frame1", {"Text1"}},
        {17, Form11, "Frame2", {"Text2"}},
        {18, Form11, "Frame3", {"Text3"}},

        {1, Form13, "Frame1", {"Option1", "Option2", "Option3", "Option4"},
         {"96 бит", "192 бита", "768 бит", "1536 бит"}},
        {2, Form13, "Frame2", {"Option16", "Option15", "Option14", "Option13"},
         {"5", "6", "3", "4"}},
        {3, Form13, "Frame3", {"Option9", "Option10", "Option11", "Option12"},
         {"1)", "2)", "3)", "4)"}},
        {4, Form14, "Frame2", {"Option5", "Option6", "Option7", "Option8"},
         {"D:\\Сочинение\\Экзамен", "D:\\Экзамен\\Сочинение",
          "D:\\Фотографии\\Экзамен\\Сочинение", "D:\\Фотографии\\Сочинение\\Экзамен"}},
        {5, Form14, "Frame1", {"Option1", "Option2", "Option3", "Option4"},
         {"1)", "2)", "3)", "4)"}},
        {6, Form15, "Frame1", {"Option5", "Option6", "Option7", "Option8"},
         {"Сместиться на (-9, 6)", "Сместиться на (3, -2)", "Сместиться на (9, -6)", "Сместиться на (-6, 9)"}},
        {7,  Form16, "Frame1", {"Text1"}},
        {8,  Form17, "Frame1", {"Text1"}},
        {9,  Form17, "Frame2", {"Text2"}},
        {10, Form18, "Frame1", {"Text1"}},
        {11, Form19, "Frame1", {"Text1"}},
        {12, Form19, "Frame2", {"Text2"}},
        {13, Form20, "Frame1", {"Text1"}},
        {14, Form20, "Frame2", {"Text2"}},
        {15, Form20, "Frame3", {"Text3"}},
        {16, Form21, "Frame1", {"Text1"}},
        {17, Form21, "Frame2", {"Text2"}},
        {18, Form21, "Frame3", {"Text3"}},
    };
    return all;
}
// clang-format on

QString Task::key() const {
    // The key table is indexed by the task number itself, so task 1 reads entry 1, not entry 0.
    return Module1::KeyTable(variant())[number];
}

QString Task::name() const {
    // Task numbers repeat in both variants, so the variant is needed to keep test row names
    // distinct.
    return QString("variant %1, task %2").arg(variant()).arg(number);
}

const Page &page(zurk::Screen screen) {
    // The result is dereferenced unchecked, so the screen must be one of the 18 task pages; Form1,
    // Form2 and Form12 have no row. The returned reference stays valid because the table is
    // static.
    return *std::ranges::find(pages(), screen, &Page::screen);
}

const Task &task(int variant, int number) {
    // Variant 2, task 3 gives 1 * 18 + 3 - 1 = 20, the third row of the second half. The variant
    // must be 1 or 2 and the number 1 to 18.
    return tasks()[(variant - 1) * 18 + number - 1];
}

QList<Task> tasksOn(zurk::Screen screen) {
    // Filtering works on a copy, which leaves the shared table whole. Table order is kept: Form3
    // gives tasks 1, 2 and 3, and a screen without tasks gives an empty list.
    QList<Task> found = tasks();
    found.removeIf([screen](const Task &t) { return t.screen != screen; });
    return found;
}

// Variant 0 takes all 18 pages, 1 or 2 the nine of that variant. Rows are named after the screen,
// such as "Form3".
void addPageRows(int variant) {
    QTest::addColumn<Page>("page");
    for (const Page &p : pages())
        if (variant == 0 || p.variant() == variant)
            QTest::newRow(qPrintable(nameOf(p.screen))) << p;
}

// Both bounds are inclusive and apply to each variant: 1 to 6 gives the 12 choice tasks, 7 to 18
// the 24 typed ones.
void addTaskRows(int firstNumber, int lastNumber) {
    QTest::addColumn<Task>("task");
    for (const Task &t : tasks())
        if (t.number >= firstNumber && t.number <= lastNumber)
            QTest::newRow(qPrintable(t.name())) << t;
}

} // namespace course
