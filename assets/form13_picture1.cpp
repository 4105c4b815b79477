// Variant 2, task 3: the costs of transport between five stations.
#include "assets/pictures.h"

namespace art {

namespace {
// Two ways to stand the stations, so that no roads cross.
const QList<Town> Envelope = {
    {u'A', {36, 14}, {-10, 0}}, {u'B', {116, 14}, {10, 0}}, {u'C', {36, 72}, {-10, 0}},
    {u'D', {116, 72}, {10, 0}}, {u'E', {76, 44}, {9, 8}},
};
// Serves the last three schemes. Around the edge the stations run A, B, E, D, C, and the second
// pair of numbers in each entry points away from the middle. The first scheme can't use this
// layout, because its roads A to E and B to D would cross; Envelope puts E in the middle instead.
const QList<Town> Pentagon = {
    {u'A', {70, 16}, {0, -11}}, {u'B', {120, 38}, {10, -2}}, {u'C', {22, 38}, {-10, -2}},
    {u'D', {40, 74}, {-9, 5}},  {u'E', {100, 74}, {9, 5}},
};
} // namespace

// The table's roads equal those of the second scheme, cost for cost, which makes it the match. The
// road from A to B alone tells them apart: it costs 1 in the table, and 2, 1, 4 and 2 in the
// schemes. Each road is listed once, in one direction. form13::costs and form13::schemes hold the
// same numbers, so a changed cost has to be changed there too.
const SchemeChoice Form13Picture1{
    .size = {452, 172},
    .table =
        {
            .size = {168, 172},
            .grid = {.widths = {26}, .heights = {24}, .origin = {4, 14}},
            .towns = "ABCDE",
            .roads = {{u'A', u'B', 1},
                      {u'A', u'C', 1},
                      {u'A', u'D', 2},
                      {u'A', u'E', 3},
                      {u'B', u'E', 5},
                      {u'C', u'D', 2},
                      {u'D', u'E', 4}},
        },
    .schemes =
        {
            {Envelope,
             {{u'A', u'B', 2},
              {u'A', u'C', 3},
              {u'A', u'E', 1},
              {u'B', u'D', 2},
              {u'B', u'E', 5},
              {u'C', u'D', 1},
              {u'C', u'E', 3}}},
            {Pentagon,
             {{u'A', u'B', 1},
              {u'A', u'C', 1},
              {u'A', u'D', 2},
              {u'A', u'E', 3},
              {u'B', u'E', 5},
              {u'C', u'D', 2},
              {u'D', u'E', 4}}},
            {Pentagon,
             {{u'A', u'B', 4},
              {u'A', u'C', 2},
              {u'A', u'D', 3},
              {u'B', u'D', 5},
              {u'B', u'E', 2},
              {u'C', u'D', 1},
              {u'D', u'E', 5}}},
            {Pentagon,
             {{u'A', u'B', 2},
              {u'A', u'C', 1},
              {u'B', u'C', 2},
              {u'B', u'D', 3},
              {u'B', u'E', 3},
              {u'C', u'D', 4},
              {u'D', u'E', 4}}},
        },
};

} // namespace art
