#pragma once

#include <array>
#include <cstdint>

struct QuestionBank;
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
    void pick(const QuestionBank &bank, int entryCount);

private:
    void drawPrompt(const QuestionBank &bank, int entryCount);
    void drawAlternatives(const QuestionBank &bank, int entryCount);
    [[nodiscard]] bool alternativesValid(const QuestionBank &bank) const;
    [[nodiscard]] std::int16_t drawBelow(int count);

    RandomSource &m_random;
    Question m_question;
};
