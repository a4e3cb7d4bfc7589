#pragma once

#include <QFont>
#include <QString>

// The two Japanese Gothic faces of the main window. The layout was drawn for
// "ＭＳ ゴシック" (fixed pitch) and "ＭＳ Ｐゴシック" (proportional); where they
// are missing, the faces of GothicFaces stand in, then any Japanese Gothic
// the machine has.
namespace Fonts {

enum class Face {
    Fixed,
    Proportional
};

[[nodiscard]] QString familyName(Face face);

// Registers the stand-ins for both faces with QFont. Fontconfig on Debian maps
// neither Windows name to anything, so without this Qt would pick whatever
// face it finds first. Safe to call more than once.
void installSubstitutions();

// Point sizes are meant at the 120 dpi of the layout: 5/3 pixel per point.
[[nodiscard]] int pixelSize(double points);

// A bold face at the given point size, as every label of the window uses.
[[nodiscard]] QFont gothic(Face face, double points);

} // namespace Fonts
