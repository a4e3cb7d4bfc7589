/*
 * Empties the bank, takes answered entries out of play, and counts the entries that can still be
 * asked.
 */
#include "QuestionBank.h"

#include <algorithm>

void QuestionBank::clear()
{
    for (QString &text : prompts)
        text.clear();
    for (QString &text : answers)
        text.clear();
    answered.reset();
}

void QuestionBank::markAnswered(int entry)
{
    prompts[entry].clear();
    answered.set(std::size_t(entry));
}

int QuestionBank::availableCount(int entryCount) const
{
    // A count outside 0..Size is clamped, so a negative one counts none.
    const auto end = prompts.begin() + std::clamp(entryCount, 0, Size);
    return int(std::count_if(prompts.begin(), end, [](const QString &p) { return !p.isEmpty(); }));
}
