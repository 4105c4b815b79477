// Task 12's table: a fragment of a database of sports results, times in
// seconds with a point before the fraction.
#pragma once

#include "assets/art.h"

#include <array>

namespace art {

namespace form19 {
inline constexpr std::array<const char *, 6> columns = {"Фамилия", "Пол",      "Год рождения",
                                                        "Бег",     "Плавание", "Велосипед"};
struct Record {
    const char *surname;
    const char *sex; // ж or м
    const char *born;
    const char *run, *swim, *cycle;
};
inline constexpr std::array<Record, 6> records = {{
    {"Андреева", "ж", "1997", "09.81", "58.25", "30.24"},
    {"Борисов", "м", "1996", "10.56", "52.85", "30.56"},
    {"Васильев", "м", "1997", "10.22", "54.71", "29.98"},
    {"Григорьева", "ж", "1997", "10.34", "55.09", "31.02"},
    {"Дмитриева", "ж", "1996", "10.02", "53.92", "30.64"},
    {"Егорова", "ж", "1995", "09.93", "57.07", "30.19"},
}};
} // namespace form19

extern const Picture Form19Picture2; // 496 × 152

} // namespace art
