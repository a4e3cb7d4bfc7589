/*
 * Builds the title animation's ball frames: derive() turns the hue of the one drawn ball by
 * growing multiples of the step, and turnHue() does the per-pixel work on straight ARGB before
 * returning premultiplied images.
 */
#include "BallFrames.h"

#include <QColor>

#include <cmath>

namespace BallFrames {

QImage turnHue(const QImage &image, double degrees)
{
    if (image.isNull())
        return {};

    // Work on straight (not premultiplied) colours so that the saturation
    // and value of half-transparent edge pixels are kept too.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const double turn = degrees / 360.0;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0)
                continue;
            const QColor hsv = QColor::fromRgba(pixel).toHsv();
            const float hue = hsv.hsvHueF();
            // Qt gives a hue of -1 for achromatic colours, so grey and white pixels keep their
            // colour.
            if (hue < 0)
                continue;
            double turned = std::fmod(hue + turn, 1.0);
            // fmod keeps the sign of a negative sum: hue 0.01 turned by -0.0336 gives -0.0236,
            // wrapped to 0.9764.
            if (turned < 0)
                turned += 1.0;
            const QColor colour = QColor::fromHsvF(float(turned), hsv.hsvSaturationF(), hsv.valueF(), hsv.alphaF());
            line[x] = colour.rgba();
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QList<QImage> derive(const QImage &ball)
{
    QList<QImage> frames;
    frames.reserve(Count);
    frames.append(ball.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    for (int frame = 1; frame < Count; ++frame)
        frames.append(turnHue(ball, frame * HueStepDegrees));
    return frames;
}

} // namespace BallFrames
