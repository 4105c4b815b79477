#include "shell/fonts.h"

#include "shell/units.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace zurk {

namespace {
const QHash<QString, QStringList> Substitutes = {
    {"MS Sans Serif", {"Liberation Sans", "Arial"}},
    {"Arial Unicode MS", {"Liberation Sans", "Arial"}},
    {"Arial", {"Liberation Sans"}},
    {"Arial Black", {"DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif"}},
    {"Candara", {"Carlito", "Calibri"}},
    {"Courier New", {"Liberation Mono"}},
};

// Looked up once per family, so that no text has to search for its font.
QString installedFamily(const QString &family) {
    static QHash<QString, QString> resolved;
    QString &installed = resolved[family];
    if (installed.isEmpty()) {
        const QStringList candidates = QStringList{family} + Substitutes.value(family);
        const auto found = std::ranges::find_if(candidates, QFontDatabase::hasFamily);
        installed = found == candidates.end() ? family : *found;
    }
    return installed;
}
} // namespace

QFont Font(const QString &family, qreal points, int style) {
    // "@Family" is the family's form for vertical writing; the captions that
    // name it are horizontal.
    QFont font(installedFamily(family.startsWith(u'@') ? family.mid(1) : family));
    // Glyphs come in whole pixel sizes; rounding up would overflow a shrunken box.
    if (layoutScale() < 1)
        font.setPixelSize(int(points * 96 / 72 * layoutScale() + 0.001));
    else
        font.setPointSizeF(points);
    font.setWeight(style & Black ? QFont::Black : style & Bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style & Italic);
    // These fonts hold every letter of the program's own texts, and the search
    // for fallback fonts would slow the start.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void installFontSubstitutes() {
    for (const auto [family, standIns] : Substitutes.asKeyValueRange())
        QFont::insertSubstitutions(family, standIns);
}

} // namespace zurk
