#include "QuestionPicker.h"

#include "QuestionBank.h"
#include "RandomSource.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The n-th (from 0) available entry below `entryCount` that is none of `skip`.
std::int16_t nthAvailable(const QuestionBank &bank, int entryCount, int n, std::array<int, 3> skip)
{
    for (std::int16_t i = 0; i < entryCount; ++i) {
        if (bank.prompts[i].isEmpty() || std::find(skip.begin(), skip.end(), i) != skip.end())
            continue;
        if (n-- == 0)
            return i;
    }
    Q_ASSERT_X(false, "nthAvailable", "fewer available entries than drawn for");
    return std::int16_t(skip[0]);
}

} // namespace

QuestionPicker::QuestionPicker(RandomSource &random)
    : m_random(random)
{
}

void QuestionPicker::pick(const QuestionBank &bank, int entryCount)
{
    drawPrompt(bank, entryCount);
    drawAlternatives(bank, entryCount);
    m_question.answerChoice = std::int16_t(std::clamp(int(std::floor(m_random.draw() * 3 + 1)), 1, 3));
}

void QuestionPicker::drawPrompt(const QuestionBank &bank, int entryCount)
{
    while (bank.prompts[m_question.askedEntry].isEmpty()) {
        m_random.reseedFromClock();
        m_question.askedEntry = drawBelow(entryCount);
    }
}

bool QuestionPicker::alternativesValid(const QuestionBank &bank) const
{
    const auto &[first, second, third] = m_question.alternatives;
    const std::array entries{m_question.askedEntry, first, second, third};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i] == entries[j])
                return false;
        }
    }
    return !bank.prompts[first].isEmpty() && !bank.prompts[second].isEmpty() && !bank.prompts[third].isEmpty();
}

void QuestionPicker::drawAlternatives(const QuestionBank &bank, int entryCount)
{
    if (alternativesValid(bank))
        return;
    // Redrawing all three until they are valid picks each valid ordered
    // triple with equal chance. Picking the n-th remaining available entry
    // three times gives the same distribution without the retries, which run
    // into the millions when a large bank is nearly used up.
    auto &[first, second, third] = m_question.alternatives;
    const int asked = m_question.askedEntry;
    const int pool = bank.availableCount(entryCount) - 1;
    first = nthAvailable(bank, entryCount, drawBelow(pool), {asked, -1, -1});
    second = nthAvailable(bank, entryCount, drawBelow(pool - 1), {asked, first, -1});
    third = nthAvailable(bank, entryCount, drawBelow(pool - 2), {asked, first, second});
}

std::int16_t QuestionPicker::drawBelow(int count)
{
    Q_ASSERT(count > 0);
    const int drawn = int(std::floor(m_random.draw() * double(count)));
    return std::int16_t(std::clamp(drawn, 0, count - 1));
}
