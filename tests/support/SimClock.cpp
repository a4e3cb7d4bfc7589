/*
 * Keeps simulated time in the fake window's own clock, one millisecond per step. At each step it
 * ticks every enabled timer whose time since its start is a positive multiple of its interval.
 */
#include "SimClock.h"

#include "FakeWindow.h"
#include "quiz/QuizRules.h"
#include "quiz/TimerTable.h"

SimClock::SimClock(QuizRules &rules, FakeWindow &window)
    : m_rules(rules)
    , m_window(window)
{}

qint64 SimClock::now() const
{
    return m_window.now;
}

void SimClock::advance(qint64 ms)
{
    for (qint64 step = 0; step < ms; ++step) {
        const qint64 t = ++m_window.now;
        for (const TimerSetting &setting : TimerTable) {
            const qint64 since = t - m_window.timerStartedAt[setting.timer];
            // Example: a 50 ms timer started at 100 ticks at 150, 200 and so on, but never at 100
            // itself.
            if (m_window.timerEnabled[setting.timer] && since > 0 && since % setting.intervalMs == 0)
                tick(setting.timer);
        }
    }
}

void SimClock::tick(Timer timer)
{
    ++m_window.ticks[timer];
    m_rules.onTick(timer);
}
