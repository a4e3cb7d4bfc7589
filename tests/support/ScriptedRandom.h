#pragma once

#include "quiz/ClockRandom.h"
#include "quiz/RandomSource.h"

#include <deque>

// Hands out the draws a test scripts, then falls back to a fixed-seed
// generator so that long scenarios stay repeatable.
class ScriptedRandom final : public RandomSource
{
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> draws)
        : script(draws)
    {}

    double draw() override
    {
        ++drawCount;
        if (script.empty())
            return fallback.draw();
        const double value = script.front();
        script.pop_front();
        return value;
    }
    void reseedFromClock() override { ++reseedCount; }

    void push(std::initializer_list<double> draws) { script.insert(script.end(), draws); }

    std::deque<double> script;
    ClockRandom fallback{12345};
    int drawCount = 0;
    int reseedCount = 0;
};
