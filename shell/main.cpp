#include "shell/program.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    zurk::Program program; // its screens go before the application object
    return app.exec();
}
