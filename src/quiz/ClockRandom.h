#pragma once

#include "RandomSource.h"

#include <cstdint>

// SplitMix64: tiny state, so re-seeding before every draw costs nothing,
// and well mixed, so neighbouring seeds give unrelated draws.
class ClockRandom final : public RandomSource
{
public:
    ClockRandom();
    explicit ClockRandom(std::uint64_t seed);

    double draw() override;
    // Mixes a counter into the clock reading: two re-seeds within one tick of
    // the clock still give different draws.
    void reseedFromClock() override;

private:
    std::uint64_t next();

    std::uint64_t m_state = 0;
    std::uint64_t m_reseeds = 0;
};
