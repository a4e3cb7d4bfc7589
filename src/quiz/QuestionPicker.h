#pragma once

#include "QuestionBank.h"
#include "Readings.h"

#include <array>
#include <cstdint>
#include <tuple>

class RandomSource;

// The question on screen, as entries of the bank.
struct Question
{
    // The child picks the reading among three choices.
    static constexpr int ChoiceCount = 3;

    std::int16_t askedEntry = 0;                          // whose prompt is asked
    std::array<std::int16_t, ChoiceCount> alternatives{}; // whose answers fill the choices
    std::int16_t answerChoice = 0; // 1..ChoiceCount: the choice that shows the asked entry's answer

    // The entry whose answer choice k (1..ChoiceCount) shows.
    [[nodiscard]] std::int16_t entryAt(int k) const { return k == answerChoice ? askedEntry : alternatives[k - 1]; }
};

// Question selection: which entry is asked, which others fill the choices,
// and where among them the answer stands.
class QuestionPicker
{
public:
    explicit QuestionPicker(RandomSource &random);

    [[nodiscard]] const Question &question() const { return m_question; }

    // Sets the next question from the first `entryCount` entries of `bank`,
    // which must hold at least four available ones. A prompt that is still
    // available is asked again (after a wrong answer, or as the first
    // question of a level run), and alternatives that are still valid stay;
    // the answer's place is drawn every time.
    //
    // The alternatives are fair wrong choices. An entry whose answer is
    // itself a reading of the one asked (isReadingOf), or is made only of
    // readings taught in primary school for the kanji asked, would be a
    // wrong choice that is right: a trap. Two alternatives that say the same
    // (Readings::isAlike) would show the child one wrong answer twice. So
    // the alternatives come from the entries not yet answered, each unlike
    // the others; where those cannot fill the choices, from the entries
    // answered already, whose answers are still known; then alike ones; and
    // only where no fair choice is left at all, traps. The alternative the
    // answer covers is the least fair of the three.
    void pick(const QuestionBank &bank, int entryCount);

private:
    // What an entry would be as a wrong choice beside the one asked.
    enum class Offer : std::uint8_t {
        Fresh,    // not yet answered in this level run
        Answered, // answered right already
        Trap,     // not yet answered, but its answer reads as the one asked
        Never,    // the entry asked, one never asked, or an answered trap
    };
    using Alternatives = std::array<std::int16_t, Question::ChoiceCount>;
    // Traps, alternatives alike to another, answered ones: the fewer the better.
    using Fairness = std::tuple<int, int, int>;

    void drawPrompt(const QuestionBank &bank, int entryCount);
    void sortOut(const QuestionBank &bank, int entryCount);
    template <typename Choose>
    [[nodiscard]] Alternatives fill(Choose choose) const;
    [[nodiscard]] int rank(int entry, const Alternatives &chosen, int count) const;
    [[nodiscard]] bool alikeToAnother(const Alternatives &alternatives, std::size_t k) const;
    [[nodiscard]] Fairness fairnessOf(const Alternatives &alternatives) const;
    [[nodiscard]] bool alternativesValid() const;
    void coverTheLeastFair();
    [[nodiscard]] std::int16_t drawBelow(int count);

    RandomSource &m_random;
    Question m_question;
    int m_entryCount = 0;
    std::array<Offer, QuestionBank::Size> m_offers{};
    // The readings of each entry's answer, kept while its text stays: a
    // level run picks from the same answers many times.
    std::array<QString, QuestionBank::Size> m_answerTexts;
    std::array<Readings, QuestionBank::Size> m_answerReadings;
    std::array<QString, QuestionBank::Size> m_alikeKeys; // Readings::alikeKey of each
};
