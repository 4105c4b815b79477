#include "assets/form7_picture2.h"

namespace art {

namespace form7 {
std::vector<Listing> listings() {
    const QString start = QString::number(Start), step = QString::number(Step), from = QString::number(From),
                  to = QString::number(To);
    return {
        {QStringLiteral("Алгоритмический язык"),
         {
             QStringLiteral("алг"),
             QStringLiteral("нач"),
             QStringLiteral("  цел s, k"),
             QStringLiteral("  s := %1").arg(start),
             QStringLiteral("  нц для k от %1 до %2").arg(from, to),
             QStringLiteral("    s := s - %1").arg(step),
             QStringLiteral("  кц"),
             QStringLiteral("  вывод s"),
             QStringLiteral("кон"),
         }},
        {QStringLiteral("Бейсик"),
         {
             QStringLiteral("DIM s, k AS INTEGER"),
             QStringLiteral("s = %1").arg(start),
             QStringLiteral("FOR k = %1 TO %2").arg(from, to),
             QStringLiteral("  s = s - %1").arg(step),
             QStringLiteral("NEXT k"),
             QStringLiteral("PRINT s"),
             QStringLiteral("END"),
         }},
        {QStringLiteral("Паскаль"),
         {
             QStringLiteral("var s, k: integer;"),
             QStringLiteral("begin"),
             QStringLiteral("  s := %1;").arg(start),
             QStringLiteral("  for k := %1 to %2 do").arg(from, to),
             QStringLiteral("    s := s - %1;").arg(step),
             QStringLiteral("  writeln(s);"),
             QStringLiteral("end."),
         }},
    };
}
} // namespace form7

static void paint(QPainter &p) {
    drawListings(p, QRectF(0, 0, 489, 158), form7::listings(), 12, 11);
}

const Picture Form7Picture2{{489, 158}, paint};

} // namespace art
