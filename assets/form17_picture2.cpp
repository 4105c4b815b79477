#include "assets/form17_picture2.h"

namespace art {

namespace form17 {
std::vector<Listing> listings() {
    const QString a0 = QString::number(aStart), b0 = QString::number(bStart), stop = QString::number(aStop),
                  step = QString::number(aStep), k = QString::number(bFactor);
    return {
        {QStringLiteral("Алгоритмический язык"),
         {"алг", "нач", "цел a, b", "a := " + a0, "b := " + b0, "нц пока a <> " + stop, "  a := a + " + step,
          "  b := b + " + k + "*a", "кц", "вывод b", "кон"}},
        {QStringLiteral("Бейсик"),
         {"DIM a AS INTEGER", "DIM b AS INTEGER", "a = " + a0, "b = " + b0, "WHILE a <> " + stop,
          "  a = a + " + step, "  b = b + " + k + "*a", "WEND", "PRINT b", "END"}},
        {QStringLiteral("Паскаль"),
         {"var a, b: integer;", "begin", "a := " + a0 + ";", "b := " + b0 + ";", "while a <> " + stop + " do",
          "begin", "  a := a + " + step + ";", "  b := b + " + k + "*a", "end;", "writeln(b)", "end."}},
    };
}
} // namespace form17

static void paint(QPainter &p) {
    drawListings(p, QRectF(0, 0, 512, 165), form17::listings(), 12, 10);
}

const Picture Form17Picture2{{512, 165}, paint};

} // namespace art
