#include "QuestionPicker.h"

#include "QuestionBank.h"
#include "RandomSource.h"
#include "Readings.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The n-th (from 0) available entry below `entryCount` that is not in `skip`.
std::int16_t nthAvailable(const QuestionBank &bank, int entryCount, int n, const std::bitset<QuestionBank::Size> &skip)
{
    for (int i = 0; i < entryCount; ++i) {
        if (bank.prompts[i].isEmpty() || skip.test(std::size_t(i)))
            continue;
        if (n-- == 0)
            return std::int16_t(i);
    }
    Q_ASSERT_X(false, "nthAvailable", "fewer available entries than drawn for");
    return 0;
}

} // namespace

QuestionPicker::QuestionPicker(RandomSource &random)
    : m_random(random)
{}

void QuestionPicker::pick(const QuestionBank &bank, int entryCount)
{
    drawPrompt(bank, entryCount);
    drawAlternatives(bank, entryCount);
    constexpr int choices = Question::ChoiceCount;
    m_question.answerChoice = std::int16_t(std::clamp(int(std::floor(m_random.draw() * choices + 1)), 1, choices));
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
    std::array<std::int16_t, Question::ChoiceCount + 1> entries{m_question.askedEntry};
    std::copy(alternatives.begin(), alternatives.end(), entries.begin() + 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (entries[i] == entries[j])
                return false;
        }
    }
    const auto used = [&](std::int16_t entry) { return bank.prompts[entry].isEmpty(); };
    if (std::any_of(alternatives.begin(), alternatives.end(), used))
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
    // Redrawing all of them until they are valid picks each valid ordered
    // choice of alternatives with equal chance. Picking the n-th remaining
    // entry that may be offered, one alternative after the other, gives the
    // same distribution without the retries, which run into the millions
    // when a large bank is nearly used up.
    EntrySet skip = readingsToLeaveOut(bank, entryCount);
    int pool = bank.availableCount(entryCount) - 1 - int(skip.count());
    skip.set(std::size_t(m_question.askedEntry));
    for (std::int16_t &alternative : m_question.alternatives) {
        alternative = nthAvailable(bank, entryCount, drawBelow(pool--), skip);
        skip.set(std::size_t(alternative));
    }
}

std::int16_t QuestionPicker::drawBelow(int count)
{
    Q_ASSERT(count > 0);
    const int drawn = int(std::floor(m_random.draw() * double(count)));
    return std::int16_t(std::clamp(drawn, 0, count - 1));
}
