#pragma once

#include "QuestionBank.h"

#include <array>
#include <bitset>
#include <cstdint>

class RandomSource;

// The question on screen, as entries of the bank.
struct Question
{
    std::int16_t askedEntry = 0;                // whose prompt is asked
    std::array<std::int16_t, 3> alternatives{}; // whose answers fill the choices
    std::int16_t answerChoice = 0;              // 1..3: the choice that shows the asked entry's answer

    // The entry whose answer choice k (1..3) shows.
    [[nodiscard]] std::int16_t entryAt(int k) const { return k == answerChoice ? askedEntry : alternatives[k - 1]; }
};

// Question selection: which entry is asked, which three others fill the
// choices, and where among them the answer stands.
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
    // An alternative whose answer is itself a reading of the answer asked
    // (isReadingOf) would be a wrong choice that is right: it is not valid,
    // unless the bank holds too few others to fill the choices without one.
    void pick(const QuestionBank &bank, int entryCount);

private:
    using EntrySet = std::bitset<QuestionBank::Size>;

    void drawPrompt(const QuestionBank &bank, int entryCount);
    void drawAlternatives(const QuestionBank &bank, int entryCount);
    [[nodiscard]] bool alternativesValid(const QuestionBank &bank, int entryCount) const;
    [[nodiscard]] bool readsAsAnswer(const QuestionBank &bank, int entry) const;
    // The available entries other than the one asked whose answer is a
    // reading of its answer, or none when the bank cannot do without them.
    [[nodiscard]] EntrySet readingsToLeaveOut(const QuestionBank &bank, int entryCount) const;
    [[nodiscard]] std::int16_t drawBelow(int count);

    RandomSource &m_random;
    Question m_question;
};
