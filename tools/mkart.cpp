// Draws the title illustration at build time and writes it as raw premultiplied
// ARGB pixels, which the program shows at start-up with nothing to draw or decode.
#include "assets/form1_image1.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkart OUTPUT\n");
        return 2;
    }
    const QImage image =
        art::render(art::Form1Image1, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[1]));
    const qint64 size = image.sizeInBytes();
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char *>(image.constBits()), size) != size) {
        std::fprintf(stderr, "mkart: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
