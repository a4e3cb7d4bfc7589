#include "QuestionBank.h"

#include "LevelFileParser.h"

#include <algorithm>

void QuestionBank::clear()
{
    for (QString &text : prompts)
        text.clear();
    for (QString &text : answers)
        text.clear();
}

int QuestionBank::availableCount(int entryCount) const
{
    const auto end = prompts.begin() + std::clamp(entryCount, 0, Size);
    return int(std::count_if(prompts.begin(), end, [](const QString &p) { return !p.isEmpty(); }));
}

std::int16_t readEntries(LevelFileParser &parser, QuestionBank &bank)
{
    std::int16_t count = 0;
    LevelField prompt;
    LevelField answer;
    while (count < QuestionBank::Size && parser.readField(prompt) && parser.readField(answer)) {
        bank.prompts[count] = std::move(prompt.text);
        bank.answers[count] = std::move(answer.text);
        ++count;
    }
    return count;
}
