#include "assets/form6_picture1.h"

#include "assets/draw.h"

namespace art {

static void paint(QPainter &p) {
    const int cellWidth = 96, cellHeight = 18;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(rulePen(p));
    p.setFont(sans(13, true));
    for (int c = 0; c < LetterCodeColumns; ++c) {
        for (int r = 0; r < LetterCodeRows; ++r) {
            const QRect cell(1 + c * cellWidth, 1 + r * cellHeight, cellWidth, cellHeight);
            p.drawRect(cell);
            const int number = c * LetterCodeRows + r + 1;
            if (number > Alphabet.size())
                continue;
            // The pair keeps to the middle of its cell, away from its neighbours.
            p.drawText(cell.adjusted(28, 0, -50, 0), Qt::AlignCenter, Alphabet.mid(number - 1, 1));
            p.drawText(cell.adjusted(0, 0, -31, 0), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(number));
        }
    }
}

const Picture Form6Picture1{{484, 129}, paint};

} // namespace art
