#include "QuestionPicker.h"

#include "QuestionBank.h"
#include "RandomSource.h"
#include "TaughtReadings.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// An entry's rank among those that may fill a choice, fairest first: not yet
// answered before answered, unlike those chosen before alike, traps last.
constexpr int FreshUnlike = 0;
constexpr int AnsweredUnlike = 1;
constexpr int FreshAlike = 2;
constexpr int AnsweredAlike = 3;
constexpr int TrapUnlike = 4;
constexpr int TrapAlike = 5;
constexpr int Unranked = 6;

} // namespace

QuestionPicker::QuestionPicker(RandomSource &random)
    : m_random(random)
{}

void QuestionPicker::pick(const QuestionBank &bank, int entryCount)
{
    drawPrompt(bank, entryCount);
    sortOut(bank, entryCount);
    if (!alternativesValid())
        m_question.alternatives = fill([this](int count) { return drawBelow(count); });
    constexpr int choices = Question::ChoiceCount;
    m_question.answerChoice = std::int16_t(std::clamp(int(std::floor(m_random.draw() * choices + 1)), 1, choices));
    coverTheLeastFair();
}

void QuestionPicker::drawPrompt(const QuestionBank &bank, int entryCount)
{
    while (bank.prompts[m_question.askedEntry].isEmpty()) {
        m_random.reseedFromClock();
        m_question.askedEntry = drawBelow(entryCount);
    }
}

// What each entry would be as a wrong choice beside the one asked now.
void QuestionPicker::sortOut(const QuestionBank &bank, int entryCount)
{
    m_entryCount = entryCount;
    for (int i = 0; i < entryCount; ++i) {
        if (m_answerTexts[i] != bank.answers[i]) {
            m_answerTexts[i] = bank.answers[i];
            m_answerReadings[i] = Readings(bank.answers[i]);
            m_alikeKeys[i] = m_answerReadings[i].alikeKey();
        }
    }
    const int asked = m_question.askedEntry;
    const Readings right = askedReadings(bank.prompts[asked], m_answerReadings[asked]);
    for (int i = 0; i < entryCount; ++i) {
        const bool available = !bank.prompts[i].isEmpty();
        const bool answered = !available && bank.answered.test(std::size_t(i));
        if (i == asked || (!available && !answered))
            m_offers[i] = Offer::Never;
        else if (m_answerReadings[i].areReadingsOf(right))
            m_offers[i] = answered ? Offer::Never : Offer::Trap;
        else
            m_offers[i] = answered ? Offer::Answered : Offer::Fresh;
    }
}

bool QuestionPicker::alikeToAnother(const Alternatives &alternatives, std::size_t k) const
{
    for (std::size_t j = 0; j < alternatives.size(); ++j) {
        if (j != k && m_alikeKeys[alternatives[j]] == m_alikeKeys[alternatives[k]])
            return true;
    }
    return false;
}

// The rank of `entry` as the next alternative after the first `count` of
// `chosen`.
int QuestionPicker::rank(int entry, const Alternatives &chosen, int count) const
{
    const Offer offer = m_offers[entry];
    if (offer == Offer::Never || std::find(chosen.begin(), chosen.begin() + count, entry) != chosen.begin() + count)
        return Unranked;
    const bool alike = std::any_of(chosen.begin(), chosen.begin() + count,
                                   [&](std::int16_t other) { return m_alikeKeys[other] == m_alikeKeys[entry]; });
    switch (offer) {
    case Offer::Fresh:
        return alike ? FreshAlike : FreshUnlike;
    case Offer::Answered:
        return alike ? AnsweredAlike : AnsweredUnlike;
    default:
        return alike ? TrapAlike : TrapUnlike;
    }
}

// One alternative after the other, each among the fairest entries left:
// `choose(n)` names which of those n. Drawing each at random picks every
// valid ordered choice of alternatives with equal chance where all entries
// are fair and unlike, as redrawing all three until they are valid would,
// without the retries, which run into the millions when a large bank is
// nearly used up.
template <typename Choose>
QuestionPicker::Alternatives QuestionPicker::fill(Choose choose) const
{
    Alternatives chosen{};
    for (int count = 0; count < Question::ChoiceCount; ++count) {
        std::array<std::uint8_t, QuestionBank::Size> ranks{};
        int best = Unranked;
        int ofBest = 0;
        for (int i = 0; i < m_entryCount; ++i) {
            ranks[i] = std::uint8_t(rank(i, chosen, count));
            if (ranks[i] < best) {
                best = ranks[i];
                ofBest = 0;
            }
            ofBest += ranks[i] == best;
        }
        Q_ASSERT_X(best != Unranked, "QuestionPicker::fill", "fewer than four available entries");
        for (int i = 0, n = choose(ofBest); i < m_entryCount; ++i) {
            if (ranks[i] == best && n-- == 0) {
                chosen[count] = std::int16_t(i);
                break;
            }
        }
    }
    return chosen;
}

QuestionPicker::Fairness QuestionPicker::fairnessOf(const Alternatives &alternatives) const
{
    Fairness fairness{};
    auto &[traps, alike, answered] = fairness;
    for (std::size_t k = 0; k < alternatives.size(); ++k) {
        traps += m_offers[alternatives[k]] == Offer::Trap;
        alike += alikeToAnother(alternatives, k);
        answered += m_offers[alternatives[k]] == Offer::Answered;
    }
    return fairness;
}

// Alternatives stay while they are distinct entries that may be offered and
// as fair as a new draw would make them.
bool QuestionPicker::alternativesValid() const
{
    const Alternatives &alternatives = m_question.alternatives;
    for (std::size_t k = 0; k < alternatives.size(); ++k) {
        const std::int16_t entry = alternatives[k];
        if (entry >= m_entryCount || m_offers[entry] == Offer::Never
            || std::find(alternatives.begin(), alternatives.begin() + k, entry) != alternatives.begin() + k)
            return false;
    }
    // None of them a trap, answered or alike to another: none could be fairer.
    const Fairness fairness = fairnessOf(alternatives);
    return fairness == Fairness{} || fairness <= fairnessOf(fill([](int) { return 0; }));
}

// Puts the least fair alternative where the answer covers it: a trap, else
// one alike to another, so that the two shown are the fairest of the three.
void QuestionPicker::coverTheLeastFair()
{
    Alternatives &alternatives = m_question.alternatives;
    const auto unfairness = [&](std::size_t k) {
        return m_offers[alternatives[k]] == Offer::Trap ? 2 : int(alikeToAnother(alternatives, k));
    };
    const auto covered = std::size_t(m_question.answerChoice - 1);
    std::size_t worst = covered;
    for (std::size_t k = 0; k < alternatives.size(); ++k) {
        if (unfairness(k) > unfairness(worst))
            worst = k;
    }
    std::swap(alternatives[covered], alternatives[worst]);
}

std::int16_t QuestionPicker::drawBelow(int count)
{
    Q_ASSERT(count > 0);
    const int drawn = int(std::floor(m_random.draw() * double(count)));
    return std::int16_t(std::clamp(drawn, 0, count - 1));
}
