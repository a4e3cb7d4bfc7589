#pragma once

#include <QImage>
#include <QList>

// The title animation shows one ball in eleven colours. Only the crimson ball
// is drawn; the other frames are made from it by turning the hue of every
// pixel, so all eleven share one shape and one shading.
namespace BallFrames {

inline constexpr int Count = 11;

// Hue turn from one frame to the next, in degrees; negative turns go from
// crimson through magenta and violet towards blue. 12.1 rather than a round
// 12 lands frame 10 on the blue (48, 91, 248) that the animation ends on,
// 121 degrees from the crimson (248, 48, 86), and keeps every frame in
// between within two steps per channel of its intended colour.
inline constexpr double HueStepDegrees = -12.1;

// `image` with each pixel's hue turned by `degrees`, keeping its saturation,
// value and alpha; grey and white pixels have no hue and stay as they are.
// The result is ARGB32_Premultiplied with the source's device pixel ratio.
QImage turnHue(const QImage &image, double degrees);

// Frames 0 to 10: the ball itself, then each turned one more step.
QList<QImage> derive(const QImage &ball);

} // namespace BallFrames
