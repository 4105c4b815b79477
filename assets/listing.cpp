/*
 * Sets three programs side by side in a ruled table. columns() splits the texts into lines;
 * paint() finds the largest type that fits, writes the lines, and gathers the column widths on the
 * way for the table it draws last.
 */
#include "assets/listing.h"

#include "assets/draw.h"

#include <algorithm>

namespace art {

namespace {
constexpr int HeadHeight = 17;
constexpr int Margin = 4; // between a column's rules and its text

int lineHeight(int typeSize) {
    return typeSize + 1;
}

// Whole pixels, so that every letter falls on the pixel grid alike.
int letterWidth(int typeSize) {
    return qRound(typeSize * 0.6);
}

QFont typewriter(int typeSize) {
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(typeSize);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(u'0');
    // The spacing makes up the difference between the font's own advance and the whole-pixel one,
    // so a line is exactly its length times letterWidth() wide, as paint() reckons.
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterWidth(typeSize) - natural);
    return font;
}

int longestLine(const Listing::Column &column) {
    // The list must not be empty; split() in columns() yields at least one string even for an
    // empty text.
    return int(std::ranges::max(column.lines, {}, &QString::size).size());
}
} // namespace

QList<Listing::Column> Listing::columns() const {
    // Trimming drops the line breaks at both ends of a text, which would otherwise count as rows;
    // inner indentation stays.
    const auto lines = [](const QString &text) { return text.trimmed().split(u'\n'); };
    return {{"Алгоритмический язык", lines(school)}, {"Бейсик", lines(basic)}, {"Паскаль", lines(pascal)}};
}

void Listing::paint(QPainter &p) const {
    const QList<Column> shown = columns();
    const int count = int(shown.size());
    int letters = 0, rows = 0;
    for (const Column &column : shown) {
        letters += longestLine(column);
        rows = std::max(rows, int(column.lines.size()));
    }
    const QSize room(size.width() - 2 * Margin * count, size.height() - HeadHeight - 3);
    int typeSize = 1;
    // Both needs grow with the type, so the first size that fails ends the search. Form7Picture2
    // has 56 letters and 9 rows in 465 by 138 pixels: size 14 takes 448 by 135, size 15 would take
    // 504 by 144.
    while (letters * letterWidth(typeSize + 1) <= room.width() &&
           rows * lineHeight(typeSize + 1) <= room.height())
        ++typeSize;
    const int spareWidth = room.width() - letters * letterWidth(typeSize);
    const int pitch = room.height() / rows;

    Grid grid{.widths = {}, .heights = {HeadHeight, size.height() - 1 - HeadHeight}};
    QStringList languages;
    p.setFont(typewriter(typeSize));
    int left = 0;
    for (const Column &column : shown) {
        // Half of the height left over by the whole-pixel pitch goes above the text.
        int baseline = HeadHeight + room.height() % rows / 2 + typeSize;
        for (const QString &line : column.lines) {
            p.drawText(left + Margin, baseline, line);
            baseline += pitch;
        }
        const int natural = longestLine(column) * letterWidth(typeSize) + 2 * Margin + spareWidth / count;
        // The last column takes what remains, including the pixels lost when spareWidth is divided
        // by count.
        const int width = &column == &shown.last() ? size.width() - 1 - left : natural;
        languages << column.language;
        grid.widths << width;
        left += width;
    }
    drawTable(p, grid, {languages, {}}, HeadRow);
}

} // namespace art
