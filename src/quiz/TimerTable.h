#pragma once

#include "QuizWindow.h"

#include <array>

// How each timer of the main window runs. The window builds its timers from
// this table, and the tests' simulated clock ticks by it.
struct TimerSetting
{
    Timer timer;
    int intervalMs;
    bool runningAtStart;
};

// In the order the window creates and starts them, which is also the order
// in which timers that fall due at the same moment tick.
inline constexpr std::array<TimerSetting, TimerCount> TimerTable{{
    {Timer::Prompt, 1000, true},
    {Timer::BonusSpin, 30, false},
    {Timer::RocketRise, 100, false},
    {Timer::Feedback, 500, true},
}};
