// Task 11's road scheme: seven towns and the one-way roads between them.
#pragma once

#include "assets/art.h"

namespace art {

namespace form9 {
// A town: its letter, where its dot stands and where its letter stands
// from the dot, in pixels.
struct Town {
    char16_t name;
    int x, y;
    int labelDx, labelDy;
};
inline constexpr Town Towns[] = {
    {u'А', 10, 66, -2, -12}, {u'Б', 46, 22, 0, -12},  {u'В', 46, 66, 0, -12},  {u'Г', 46, 110, 0, 12},
    {u'Д', 108, 22, 0, -12}, {u'Е', 108, 110, 0, 12}, {u'К', 144, 66, 2, -12},
};

// A road, travelled only from `from` to `to`.
struct Road {
    char16_t from, to;
};
inline constexpr Road Roads[] = {
    {u'А', u'Б'}, {u'А', u'В'}, {u'А', u'Г'}, {u'Б', u'Д'}, {u'Б', u'Е'},
    {u'В', u'Е'}, {u'Г', u'Е'}, {u'Е', u'Д'}, {u'Д', u'К'}, {u'Е', u'К'},
};
inline constexpr char16_t From = u'А', To = u'К'; // the question: paths from А to К
} // namespace form9

extern const Picture Form9Picture1; // 155 × 132

} // namespace art
