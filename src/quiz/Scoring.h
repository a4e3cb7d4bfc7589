#pragma once

#include <cstdint>

class QuizWindow;

// The counts of answers and the score.
struct Tally
{
    std::int16_t rightCount = 0;  // right answers in this level run
    std::int16_t wrongCount = 0;  // wrong answers in this level run
    std::int16_t missStreak = 0;  // wrong answers in a row
    std::int16_t levelRight = 0;  // right answers toward the next level
    std::int16_t bonusStreak = 0; // right answers toward the next bonus draw
    std::int16_t score = 0;

    friend bool operator==(const Tally &, const Tally &) = default;
};

// Where the counts that outlast a level run stand when the quiz begins. The
// program always begins at zero; tests and benchmarks may begin from a score
// or a count toward the next level that would take long to play to.
struct Carryover
{
    std::int16_t score = 0;
    std::int16_t levelRight = 0;
};

// Answering and scoring: what a right or a wrong answer counts, when the
// level goes down or up, and the score with what a bonus draw adds to it.
// The counts shown on screen are written only here.
class Scoring
{
public:
    static constexpr int WrongAnswerPenalty = 5;
    // The next right answer after these opens the next level.
    static constexpr int RightAnswersPerLevel = 60;

    Scoring(QuizWindow &window, Carryover carryover);

    [[nodiscard]] const Tally &tally() const { return m_tally; }

    // Start-up: a fresh run, and the score on show.
    void startUp();
    // A level start: the run's counts and the bonus count start again; the
    // score and the count toward the next level go on.
    void startRun();

    void countRight();
    void countWrong();
    // Two misses in a row take the child down a level.
    [[nodiscard]] bool levelDownDue() const { return m_tally.missStreak > 1; }
    [[nodiscard]] bool levelUpDue() const { return m_tally.levelRight > RightAnswersPerLevel; }
    // After a level-up the count toward the next level starts again.
    void restartLevelCount();
    // The run's right and wrong answers on screen.
    void showCounts();

    // A bonus draw has settled on `bonus`: the score gains it and the count
    // toward the next draw starts again.
    void addBonus(int bonus);

private:
    void showScore();

    QuizWindow &m_window;
    Tally m_tally;
};
