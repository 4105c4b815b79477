#include "assets/form18_picture1.h"

namespace art {

namespace form18 {
std::vector<Listing> listings() {
    const QString n = QString::number(int(Dat.size())), c0 = QString::number(countStart),
                  t = QString::number(threshold), step = QString::number(countStep);
    Listing algorithmic{QStringLiteral("Алгоритмический язык"),
                        {"алг", "нач", "цел таб Dat[1:" + n + "]", "цел k, count"}};
    Listing basic{QStringLiteral("Бейсик"), {"DEFINT A-Z", "DIM Dat(1 TO " + n + ")"}};
    Listing pascal{
        QStringLiteral("Паскаль"),
        {"var k, count: integer;", "    Dat: array[1.." + n + "]", "         of integer;", "begin"}};
    for (size_t i = 0; i < Dat.size(); ++i) {
        const QString index = QString::number(i + 1), value = QString::number(Dat[i]);
        algorithmic.lines << "Dat[" + index + "] := " + value;
        basic.lines << "Dat(" + index + ") = " + value;
        pascal.lines << "Dat[" + index + "] := " + value + ";";
    }
    algorithmic.lines << "count := " + c0 << "нц для k от 1 до " + n << "  если Dat[k] >= " + t + " то"
                      << "    count := count + " + step << "  все"
                      << "кц"
                      << "вывод count"
                      << "кон";
    basic.lines << "count = " + c0 << "FOR k = 1 TO " + n << "  IF Dat(k) >= " + t + " THEN"
                << "    count = count + " + step << "  END IF"
                << "NEXT k"
                << "PRINT count"
                << "END";
    pascal.lines << "count := " + c0 + ";"
                 << "for k := 1 to " + n + " do"
                 << "  if Dat[k] >= " + t + " then"
                 << "    count := count + " + step + ";"
                 << "writeln(count)"
                 << "end.";
    return {algorithmic, basic, pascal};
}
} // namespace form18

static void paint(QPainter &p) {
    drawListings(p, QRectF(0, 0, 515, 277), form18::listings(), 12, 11);
}

const Picture Form18Picture1{{515, 277}, paint};

} // namespace art
