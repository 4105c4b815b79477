// The yardstick: a bare Qt window program, the size and place of the title
// screen. It ends once its window has been painted and prints its peak
// memory. With --texts it also shows the title screen's five texts in the
// fonts that stand in for the screen's (no picture, no program code), which
// tells what text alone costs.
#include "tools/bench/probe.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {
QFont font(const QString &family, qreal points, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void addTexts(QWidget *window) {
    struct Text {
        QRect place;
        QString text;
        QFont font;
        bool button;
    };
    const Text texts[] = {
        {{160, 16, 417, 33}, "Подготовка к ЗУРК", font("DejaVu Sans", 18, true, true), false},
        {{176, 64, 385, 25},
         "по предмету \"Информатика и ИКТ\"",
         font("Liberation Sans", 14.25, true, true),
         false},
        {{424, 192, 177, 41}, "МЕНЮ", font("Liberation Sans", 18, true, false), true},
        {{424, 320, 177, 41}, "ВЫХОД", font("Liberation Sans", 18, true, false), true},
        {{56, 496, 625, 41},
         "Тест разработала учитель информатики\nИванова Мария Петровна",
         font("Liberation Sans", 9.75, true, true),
         false},
    };
    for (const Text &t : texts) {
        QWidget *w =
            t.button ? static_cast<QWidget *>(new QPushButton(t.text, window)) : new QLabel(t.text, window);
        w->setFont(t.font);
        w->setGeometry(t.place);
    }
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(70, 35, 717, 563);
    if (app.arguments().contains("--texts"))
        addTexts(&window);
    bench::quitOnFirstPaint(&window);
    window.show();
    window.activateWindow();
    const int code = app.exec();
    bench::printPeakMemory();
    return code;
}
