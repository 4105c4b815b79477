/*
 * Keeps the state of the attempt in globals shared by the screens. StartAttempt copies one
 * constant key into AnswerKey and blanks AnswerSheet; the results screen later compares the two
 * and sets CorrectCount.
 */
#include "shell/module1.h"

namespace Module1 {

Answers AnswerKey;
Answers AnswerSheet;
qint16 CorrectCount = 0;

namespace {
// clang-format off
const Answers Variant1Key = {"",
    /*  1– 6 */ "2",    "2",     "1",    "1",           "3",       "4",
    /*  7–12 */ "ДАТА", "25",    "14",   "5",           "7",       "6",
    /* 13–18 */ "6",    "1122",  "4096", "ГФБРТ",       "БВЕДАЖГ", "ГАБВ",
};
const Answers Variant2Key = {"",
    /*  1– 6 */ "3",    "1",     "2",    "3",           "4",       "3",
    /*  7–12 */ "АТИД", "10",    "84",   "5",           "8",       "2",
    /* 13–18 */ "70",   "21212", "16",   "УЖУУЖУУЖУУЖ", "ДГЕБВАЖ", "ВБАГ",
};
// clang-format on
} // namespace

// Any number other than 2 selects the first variant, without an error.
const Answers &KeyTable(int variant) {
    return variant == 2 ? Variant2Key : Variant1Key;
}

void StartAttempt(int variant) {
    const Answers &key = KeyTable(variant);
    for (int t = 1; t <= 18; ++t)
        AnswerKey[t] = key[t];
    for (int t = 1; t <= 18; ++t)
        AnswerSheet[t] = "";
}

} // namespace Module1
