#pragma once

#include "quiz/QuizWindow.h"

#include <QtGlobal>

class FakeWindow;
class QuizRules;

// Simulated time for the timers of the main window: each enabled timer
// ticks at its interval from the moment it was started, as QTimer does, so
// the delays of the timed effects can be checked to the tick without waiting.
class SimClock
{
public:
    SimClock(QuizRules &rules, FakeWindow &window);

    // Runs time forward by `ms` milliseconds, one millisecond at a time.
    void advance(qint64 ms);
    // One tick of `timer` now, as the window delivers it, outside the
    // rhythm of the clock: hours of ticks without waiting for them.
    void tick(Timer timer);
    [[nodiscard]] qint64 now() const;

private:
    QuizRules &m_rules;
    FakeWindow &m_window;
};
