#pragma once

#include <QString>

#include <array>
#include <cstdint>

class LevelFileParser;

// The prompts and answers of the current level. An entry whose prompt is
// empty is used: it is never asked and never offered as a choice.
struct QuestionBank
{
    static constexpr int Size = 201;
    // A question needs its prompt and three other entries to offer: a level
    // file with fewer available entries cannot be played from.
    static constexpr int MinimumAvailable = 4;

    std::array<QString, Size> prompts;
    std::array<QString, Size> answers;

    void clear();
    // Entries among the first `entryCount` whose prompt is not empty.
    [[nodiscard]] int availableCount(int entryCount) const;
};

// Reads consecutive (prompt, answer) field pairs into the bank from index 0
// on and returns how many were read. Stops after QuestionBank::Size entries
// without reading further; a lone prompt at the end of the file is dropped.
// Entries from the returned count up are left as they were.
std::int16_t readEntries(LevelFileParser &parser, QuestionBank &bank);
