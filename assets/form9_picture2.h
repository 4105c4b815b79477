// Task 12's table: facts about nine countries, one record a row.
#pragma once

#include "assets/art.h"

namespace art {

namespace form9 {
// The field names, as the header row shows them; the last one takes two lines.
inline constexpr const char16_t *Fields[] = {u"Название", u"Часть_света", u"Форма_правления",
                                             u"Население\n(млн чел.)"};

struct Country {
    const char16_t *name;
    const char16_t *partOfWorld;
    const char16_t *government;
    int populationTenths; // millions of people, in tenths: 724 is shown as 72,4
};
inline constexpr Country Countries[] = {
    {u"Мальта", u"Европа", u"Республика", 4},         {u"Греция", u"Европа", u"Республика", 113},
    {u"Турция", u"Азия", u"Республика", 725},         {u"Таиланд", u"Азия", u"Монархия", 674},
    {u"Великобритания", u"Европа", u"Монархия", 620}, {u"Марокко", u"Африка", u"Монархия", 319},
    {u"Египет", u"Африка", u"Республика", 790},       {u"Куба", u"Америка", u"Республика", 112},
    {u"Мексика", u"Америка", u"Республика", 1083},
};

// A population as the table writes it, with a decimal comma: "72,5".
QString population(int tenths);
} // namespace form9

extern const Picture Form9Picture2; // 486 × 227

} // namespace art
