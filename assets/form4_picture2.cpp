#include "assets/form4_picture2.h"

#include "assets/draw.h"

#include <iterator>

namespace art {

static void paint(QPainter &p) {
    using namespace form4;
    const std::vector<int> ratios(std::begin(PieSixths), std::end(PieSixths));
    // The sectors stand a little apart; the box leaves them room.
    drawPie(p, QRectF(7.5, 14, 120, 120), ratios, chartColors(), 3);
}

const Picture Form4Picture2{{135, 148}, paint};

} // namespace art
