#include "Fonts.h"

#include "GothicFaces.h"

#include <cmath>

namespace Fonts {

QString familyName(Face face)
{
    return face == Face::Fixed ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("ＭＳ Ｐゴシック");
}

void installSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;

    const QStringList others = GothicFaces::otherInstalled();
    QFont::insertSubstitutions(familyName(Face::Fixed), GothicFaces::fixedPitch() + others);
    QFont::insertSubstitutions(familyName(Face::Proportional), GothicFaces::proportional() + others);
}

int pixelSize(double points)
{
    // Rounds to the nearest pixel: 18 points gives 30 pixels, and 16.8 gives 28.
    return int(std::lround(points * 5.0 / 3.0));
}

QFont gothic(Face face, double points)
{
    QFont font(familyName(face));
    // A pixel size keeps each label's text the same size whatever the screen's dpi.
    font.setPixelSize(pixelSize(points));
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(face == Face::Fixed);
    font.setStyleHint(face == Face::Fixed ? QFont::TypeWriter : QFont::SansSerif);
    return font;
}

} // namespace Fonts
