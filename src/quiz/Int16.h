#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Counters stop at the ends of the 16-bit range instead of wrapping round:
// a score of -32768 after a whole term of wrong answers stays -32768.
[[nodiscard]] constexpr std::int16_t saturatingAdd(std::int16_t value, int delta) noexcept
{
    constexpr int low = std::numeric_limits<std::int16_t>::min();
    constexpr int high = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(int(value) + delta, low, high));
}
