#include "shell/module1.h"

namespace Module1 {

Answers AnswerKey;
Answers AnswerSheet;
qint16 CorrectCount = 0;

namespace {
const Answers variant1 = {
    QString(), "2",    "2",    "1",     "1",       "3",    "4", // tasks 1–6
    "ДАТА",    "25",   "14",   "5",     "7",       "6",         // tasks 7–12
    "6",       "1122", "4096", "ГФБРТ", "БВЕДАЖГ", "ГАБВ",      // tasks 13–18
};
const Answers variant2 = {
    QString(), "3", "1", "2",  "3",     "4",  "3",           "АТИД",    "10",   "84",
    "5",       "8", "2", "70", "21212", "16", "УЖУУЖУУЖУУЖ", "ДГЕБВАЖ", "ВБАГ",
};
} // namespace

const Answers &KeyTable(int variant) {
    return variant == 2 ? variant2 : variant1;
}

void StartAttempt(int variant) {
    const Answers &key = KeyTable(variant);
    for (int t = 1; t <= 18; ++t)
        AnswerKey[t] = key[t];
    for (int t = 1; t <= 18; ++t)
        AnswerSheet[t] = QStringLiteral("");
}

} // namespace Module1
