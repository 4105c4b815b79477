#include "assets/form8_picture1.h"

namespace art {

namespace form8 {
namespace {
// "Dat[1] := 7; Dat[2] := 7" and so on, two elements a line; `assign` is the
// language's assignment with its index brackets, `end` closes a statement.
QStringList fill(const QString &open, const QString &close, const QString &assign, const QString &separator,
                 const QString &end) {
    QStringList lines;
    for (size_t i = 0; i < Dat.size(); i += 2) {
        auto one = [&](size_t at) {
            return QStringLiteral("Dat%1%2%3%4%5").arg(open).arg(at + 1).arg(close, assign).arg(Dat[at]);
        };
        lines << one(i) + separator + one(i + 1) + end;
    }
    return lines;
}
} // namespace

std::vector<Listing> listings() {
    const QString first = QString::number(FirstTerm), from = QString::number(From), to = QString::number(To),
                  size = QString::number(Dat.size());
    QStringList algorithmic = {
        QStringLiteral("алг"),
        QStringLiteral("нач"),
        QStringLiteral("цел таб Dat[1:%1]").arg(size),
        QStringLiteral("цел k, m, term"),
    };
    algorithmic << fill("[", "]", " := ", "; ", "");
    algorithmic << QStringList{
        QStringLiteral("term := %1; m := Dat[%1]").arg(first),
        QStringLiteral("нц для k от %1 до %2").arg(from, to),
        QStringLiteral("  если Dat[k] < m то"),
        QStringLiteral("    m := Dat[k]"),
        QStringLiteral("    term := k"),
        QStringLiteral("  все"),
        QStringLiteral("кц"),
        QStringLiteral("вывод term"),
        QStringLiteral("кон"),
    };

    QStringList basic = {
        QStringLiteral("DIM Dat(%1) AS INTEGER").arg(size),
        QStringLiteral("DIM k, m, term AS INTEGER"),
    };
    basic << fill("(", ")", " = ", ": ", "");
    basic << QStringList{
        QStringLiteral("term = %1: m = Dat(%1)").arg(first),
        QStringLiteral("FOR k = %1 TO %2").arg(from, to),
        QStringLiteral("  IF Dat(k) < m THEN"),
        QStringLiteral("    m = Dat(k)"),
        QStringLiteral("    term = k"),
        QStringLiteral("  END IF"),
        QStringLiteral("NEXT k"),
        QStringLiteral("PRINT term"),
        QStringLiteral("END"),
    };

    QStringList pascal = {
        QStringLiteral("var k, m, term: integer;"),
        QStringLiteral("  Dat: array[1..%1]").arg(size),
        QStringLiteral("       of integer;"),
        QStringLiteral("begin"),
    };
    pascal << fill("[", "]", " := ", "; ", ";");
    pascal << QStringList{
        QStringLiteral("term := %1; m := Dat[%1];").arg(first),
        QStringLiteral("for k := %1 to %2 do").arg(from, to),
        QStringLiteral("  if Dat[k] < m then"),
        QStringLiteral("  begin"),
        QStringLiteral("    m := Dat[k];"),
        QStringLiteral("    term := k"),
        QStringLiteral("  end;"),
        QStringLiteral("writeln(term);"),
        QStringLiteral("end."),
    };

    return {{QStringLiteral("Алгоритмический язык"), algorithmic},
            {QStringLiteral("Бейсик"), basic},
            {QStringLiteral("Паскаль"), pascal}};
}
} // namespace form8

static void paint(QPainter &p) {
    drawListings(p, QRectF(0, 0, 486, 254), form8::listings(), 12, 10);
}

const Picture Form8Picture1{{486, 254}, paint};

} // namespace art
