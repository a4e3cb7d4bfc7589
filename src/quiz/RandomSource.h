#pragma once

// Uniform draws in [0, 1) that can be re-seeded from the clock.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double draw() = 0;
    virtual void reseedFromClock() = 0;
};
