#include "SimClock.h"

#include "FakeWindow.h"
#include "quiz/QuizRules.h"

#include <array>
#include <utility>

namespace {

struct TimerRow
{
    Timer timer;
    qint64 interval;
    void (QuizRules::*handler)();
};

// In the order the window creates them.
constexpr std::array<TimerRow, 4> Timers{{
    {Timer::Timer4, 1000, &QuizRules::Timer4_Timer},
    {Timer::Timer3, 30, &QuizRules::Timer3_Timer},
    {Timer::Timer2, 100, &QuizRules::Timer2_Timer},
    {Timer::Timer1, 500, &QuizRules::Timer1_Timer},
}};

} // namespace

SimClock::SimClock(QuizRules &rules, FakeWindow &window)
    : m_rules(rules)
    , m_window(window)
{
}

qint64 SimClock::now() const
{
    return m_window.now;
}

void SimClock::advance(qint64 ms)
{
    for (qint64 step = 0; step < ms; ++step) {
        const qint64 t = ++m_window.now;
        for (const TimerRow &row : Timers) {
            const qint64 since = t - m_window.timerStartedAt[row.timer];
            if (m_window.timerEnabled[row.timer] && since > 0 && since % row.interval == 0)
                std::invoke(row.handler, m_rules);
        }
    }
}
