#pragma once

#include <cmath>

// Both windows are laid out in twips (1/1440 inch), as drawn at 120 dpi:
// 12 twips to a logical pixel, where every picture fits its box exactly.
// Qt's high-DPI scaling then sizes the logical pixels for the screen.
namespace Twips {

inline constexpr int PerPixel = 12;

// Twips to whole logical pixels, to the nearest; a half rounds away from
// zero, so a box that sticks out past a left edge keeps its size.
[[nodiscard]] inline int toPixels(double twips)
{
    return int(std::lround(twips / PerPixel));
}

} // namespace Twips
