#include "QuestionPicker.h"

#include "QuestionBank.h"
#include "RandomSource.h"
#include "Readings.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The n-th (from 0) available entry below `entryCount` that is not in `skip`.
std::int16_t nthAvailable(const QuestionBank &bank, int entryCount, int n,
                          const std::bitset<QuestionBank::Size> &skip)
{
    for (std::int16_t i = 0; i < entryCount; ++i) {
        if (bank.prompts[i].isEmpty() || skip.test(std::size_t(i)))
            continue;
        if (n-- == 0)
            return i;
    }
    Q_ASSERT_X(false, "nthAvailable", "fewer available entries than drawn for");
    return 0;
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

bool QuestionPicker::readsAsAnswer(const QuestionBank &bank, int entry) const
{
    return isReadingOf(bank.answers[entry], bank.answers[m_question.askedEntry]);
}

QuestionPicker::EntrySet QuestionPicker::readingsToLeaveOut(const QuestionBank &bank, int entryCount) const
{
    EntrySet readings;
    for (int i = 0; i < entryCount; ++i) {
        if (i != m_question.askedEntry && !bank.prompts[i].isEmpty() && readsAsAnswer(bank, i))
            readings.set(std::size_t(i));
    }
    // Too few others to fill the choices: offer readings rather than fail
    // (a teacher's file where every answer is シ).
    const int others = bank.availableCount(entryCount) - 1 - int(readings.count());
    if (others < int(m_question.alternatives.size()))
        readings.reset();
    return readings;
}

bool QuestionPicker::alternativesValid(const QuestionBank &bank, int entryCount) const
{
    const auto &alternatives = m_question.alternatives;
    const auto &[first, second, third] = alternatives;
    const std::array entries{m_question.askedEntry, first, second, third};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i] == entries[j])
                return false;
        }
    }
    if (bank.prompts[first].isEmpty() || bank.prompts[second].isEmpty() || bank.prompts[third].isEmpty())
        return false;
    const auto reads = [&](std::int16_t entry) { return readsAsAnswer(bank, entry); };
    if (std::none_of(alternatives.begin(), alternatives.end(), reads))
        return true;
    // An alternative that reads as the answer would be left out, unless
    // the bank cannot leave any out.
    return readingsToLeaveOut(bank, entryCount).none();
}

void QuestionPicker::drawAlternatives(const QuestionBank &bank, int entryCount)
{
    if (alternativesValid(bank, entryCount))
        return;
    // Redrawing all three until they are valid picks each valid ordered
    // triple with equal chance. Picking the n-th remaining entry that may be
    // offered three times gives the same distribution without the retries,
    // which run into the millions when a large bank is nearly used up.
    auto &[first, second, third] = m_question.alternatives;
    EntrySet skip = readingsToLeaveOut(bank, entryCount);
    const int pool = bank.availableCount(entryCount) - 1 - int(skip.count());
    skip.set(std::size_t(m_question.askedEntry));
    first = nthAvailable(bank, entryCount, drawBelow(pool), skip);
    skip.set(std::size_t(first));
    second = nthAvailable(bank, entryCount, drawBelow(pool - 1), skip);
    skip.set(std::size_t(second));
    third = nthAvailable(bank, entryCount, drawBelow(pool - 2), skip);
}

std::int16_t QuestionPicker::drawBelow(int count)
{
    Q_ASSERT(count > 0);
    const int drawn = int(std::floor(m_random.draw() * double(count)));
    return std::int16_t(std::clamp(drawn, 0, count - 1));
}
