#pragma once

#include "LevelFileLimits.h"

#include <QString>

#include <array>

// The prompts and answers of the current level. An entry whose prompt is
// empty is used: it is never asked and never offered as a choice.
struct QuestionBank
{
    static constexpr int Size = LevelFileLimits::MaxEntries;
    static constexpr int MinimumAvailable = LevelFileLimits::MinimumAvailable;

    std::array<QString, Size> prompts;
    std::array<QString, Size> answers;

    void clear();
    // Entries among the first `entryCount` whose prompt is not empty.
    [[nodiscard]] int availableCount(int entryCount) const;
};
