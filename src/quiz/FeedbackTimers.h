#pragma once

#include <QString>

#include <cstdint>

class QuizWindow;

// What the child sees after an answer, and the two timers that take it away
// again. The feedback timer (every 500 ms) hides the mark at its 2nd tick
// after an answer and empties the solved pair at its 5th; the prompt timer
// (every 1000 ms) brings the prompt back at its 3rd tick after a right
// answer. Both run freely from start-up and an answer does not restart them,
// so each delay varies by up to one interval.
class FeedbackTimers
{
public:
    explicit FeedbackTimers(QuizWindow &window);

    // A right answer: the correct mark, the bell, and the solved pair in
    // place of the prompt.
    void showRight(const QString &prompt, const QString &answer);
    // A wrong answer: the wrong mark; the prompt stays.
    void showWrong();
    // A level start takes the solved pair away at once.
    void clearSolvedPair();

    void onFeedbackTick();
    // `prompt` is the prompt of the question now asked.
    void onPromptTick(const QString &prompt);

private:
    QuizWindow &m_window;
    std::int16_t m_markTicks = 0;   // feedback ticks since the last answer
    std::int16_t m_promptTicks = 0; // prompt ticks since the last right answer
};
