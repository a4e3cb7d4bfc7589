#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

// The built-in pictures of both windows. Each is an SVG embedded in the
// binary and drawn for an exact pixel size, so that it fits its box in the
// 12-twips-per-pixel layout; rendering at a device pixel ratio keeps it crisp
// on high-DPI screens without changing its logical size.
namespace Pictures {

enum class Picture {
    WindowIcon,  // 30 x 28, opaque: the kanji 漢 in red on white
    Corner,      // 34 x 49, opaque white: background of the main window's corner
    Rocket,      // 26 x 71, transparent: the rocket of the bonus draw
    CorrectMark, // 103 x 105, transparent: happy child making a ring with both arms
    WrongMark,   // 106 x 108, transparent: flustered child
    Banner,      // 402 x 218, transparent: green heading and credit line of the title window
    Ball,        // 64 x 63, transparent: crimson glossy ball of the title animation
    Globe,       // 64 x 64, opaque white: the Earth, last frame of the title animation
};

inline constexpr std::array<Picture, 8> allPictures{
    Picture::WindowIcon, Picture::Corner, Picture::Rocket, Picture::CorrectMark,
    Picture::WrongMark,  Picture::Banner, Picture::Ball,   Picture::Globe,
};

// Size in logical pixels; an invalid QSize for a value outside the enum.
QSize logicalSize(Picture picture);

// Qt resource path of the SVG source, e.g. ":/mojinomori/pictures/ball.svg";
// empty for a value outside the enum.
QString resourcePath(Picture picture);

// The picture drawn at logicalSize() x devicePixelRatio device pixels
// (rounded), as ARGB32_Premultiplied with that ratio set, so that painting it
// covers exactly logicalSize(). Transparent pictures keep alpha 0 outside
// their drawing. Returns a null image for a ratio that is not a finite
// positive number or a value outside the enum.
QImage image(Picture picture, qreal devicePixelRatio = 1.0);
QPixmap pixmap(Picture picture, qreal devicePixelRatio = 1.0);

// The window icon, with pixmaps for ratios 1 to 4 so the window system can
// pick a sharp one for the title bar and the task bar.
QIcon windowIcon();

} // namespace Pictures
