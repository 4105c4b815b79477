// Task 11's road scheme: seven towns and eleven one-way roads, drawn as
// straight arrows without lengths.
#pragma once

#include "assets/art.h"

#include <QPointF>

#include <array>

namespace art {

namespace form19 {
struct Town {
    char16_t name;
    QPointF at;          // the dot, in pixels (mid-pixel, so level roads stay sharp)
    QPointF labelOffset; // where its letter stands from the dot
};
// А at the left, Б upper left, Д upper right, В in the middle, К at the
// right, Г lower left, Е lower right.
inline constexpr std::array<Town, 7> towns = {{
    {u'А', {16.5, 71.5}, {-10, 0}},
    {u'Б', {62.5, 20.5}, {0, -12}},
    {u'Д', {126.5, 20.5}, {0, -12}},
    {u'В', {94.5, 71.5}, {11, 0}},
    {u'К', {164.5, 71.5}, {10, 0}},
    {u'Г', {62.5, 122.5}, {0, 12}},
    {u'Е', {126.5, 122.5}, {0, 12}},
}};

struct Road {
    char16_t from, to;
};
inline constexpr std::array<Road, 11> roads = {{
    {u'А', u'Б'},
    {u'А', u'В'},
    {u'А', u'Г'},
    {u'Б', u'Д'},
    {u'В', u'Б'},
    {u'В', u'Д'},
    {u'В', u'Е'},
    {u'Г', u'В'},
    {u'Г', u'Е'},
    {u'Д', u'К'},
    {u'Е', u'К'},
}};
} // namespace form19

extern const Picture Form19Picture1; // 183 × 142

} // namespace art
