// Writes the program icon as a Windows .ico file (PNG entries of 16, 32 and
// 48 pixels) for the version resource.
#include "assets/icon.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkicon OUTPUT.ico\n");
        return 2;
    }
    // The order here fixes both the directory entries and the image data, because sizes[i] and
    // pngs[i] are read with one index. Each value must also fit the single byte written for width
    // and for height.
    const int sizes[] = {16, 32, 48};
    QList<QByteArray> pngs;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        art::iconImage(size).save(&buffer, "PNG");
        pngs << png;
    }
    QByteArray ico;
    // The format is little-endian, so values are swapped on a host that is not, before their raw
    // bytes are appended.
    auto put16 = [&ico](quint16 v) {
        v = qToLittleEndian(v);
        ico.append(reinterpret_cast<const char *>(&v), 2);
    };
    auto put32 = [&ico](quint32 v) {
        v = qToLittleEndian(v);
        ico.append(reinterpret_cast<const char *>(&v), 4);
    };
    put16(0);
    put16(1); // icon
    put16(quint16(pngs.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image: 6 + 16 * 3 = 54
    // for the first. The second follows at 54 plus the first PNG's length.
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (int i = 0; i < pngs.size(); ++i) {
        ico.append(char(sizes[i]));
        ico.append(char(sizes[i]));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        put16(1);  // planes
        put16(32); // bits per pixel
        put32(quint32(pngs[i].size()));
        put32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        ico.append(png);
    QFile out(QString::fromLocal8Bit(argv[1]));
    // A short write counts as a failure too.
    if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size()) {
        std::fprintf(stderr, "mkicon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
