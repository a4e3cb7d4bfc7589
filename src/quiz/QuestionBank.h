#pragma once

#include "LevelFileLimits.h"

#include <QString>

#include <array>
#include <bitset>

// The prompts and answers of the current level. An entry whose prompt is
// empty is used: it is never asked. An entry answered right in this level run
// is used too, but its answer may still be offered as a wrong choice when
// those of the entries left would not be fair.
struct QuestionBank
{
    static constexpr int Size = LevelFileLimits::MaxEntries;
    static constexpr int MinimumAvailable = LevelFileLimits::MinimumAvailable;

    std::array<QString, Size> prompts;
    std::array<QString, Size> answers;
    std::bitset<Size> answered; // used by a right answer, not by an empty prompt

    void clear();
    // A right answer takes the entry out of play until the file is read again.
    void markAnswered(int entry);
    // Entries among the first `entryCount` whose prompt is not empty.
    [[nodiscard]] int availableCount(int entryCount) const;
};
