// The test state: the chosen variant's answer key, the pupil's answer sheet
// and the count of the last scoring. Entry 0 of either array is never used.
#pragma once

#include <QString>

#include <array>

namespace Module1 {

using Answers = std::array<QString, 19>;

extern Answers AnswerKey;
extern Answers AnswerSheet;
extern qint16 CorrectCount;

// The key tables of the two variants, entry t for task t.
const Answers &KeyTable(int variant);

// Loads the variant's key and clears the sheet; CorrectCount is left alone.
void StartAttempt(int variant);

} // namespace Module1
