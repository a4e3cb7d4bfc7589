/*
 * Makes doubles in [0, 1) from a 64-bit state that next() advances by a fixed step and then
 * scrambles; reseedFromClock() replaces that state with two clock readings mixed with a re-seed
 * counter.
 */
#include "ClockRandom.h"

#include <chrono>

namespace {

constexpr std::uint64_t GoldenGamma = 0x9e3779b97f4a7c15ULL;

std::uint64_t clockNow()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

ClockRandom::ClockRandom()
{
    reseedFromClock();
}

// A fixed seed gives a repeatable sequence.
ClockRandom::ClockRandom(std::uint64_t seed)
    : m_state(seed)
{}

std::uint64_t ClockRandom::next()
{
    std::uint64_t z = (m_state += GoldenGamma);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double ClockRandom::draw()
{
    // The top 53 bits make an exact double in [0, 1).
    return double(next() >> 11) * 0x1.0p-53;
}

void ClockRandom::reseedFromClock()
{
    ++m_reseeds;
    m_state = clockNow() ^ (m_reseeds * GoldenGamma);
}
