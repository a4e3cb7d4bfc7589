#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace Fonts {

namespace {

// Stand-ins in order of preference. The IPA faces share the metrics of the
// Windows faces, so the layout holds; the others at least draw the kanji.
const QStringList &knownStandIns(Face face)
{
    static const QStringList fixed{
        QStringLiteral("MS Gothic"),   QStringLiteral("IPAGothic"),        QStringLiteral("IPAゴシック"),
        QStringLiteral("TakaoGothic"), QStringLiteral("VL Gothic"),        QStringLiteral("Noto Sans Mono CJK JP"),
        QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
    };
    static const QStringList proportional{
        QStringLiteral("MS PGothic"),       QStringLiteral("IPAPGothic"),         QStringLiteral("IPA Pゴシック"),
        QStringLiteral("TakaoPGothic"),     QStringLiteral("VL PGothic"),         QStringLiteral("IPAexGothic"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"), QStringLiteral("IPAGothic"),
    };
    return face == Face::Fixed ? fixed : proportional;
}

// Last resort: any installed family that can write Japanese and calls itself
// a Gothic (sans-serif) face.
QStringList otherJapaneseGothics()
{
    QStringList found;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Japanese)) {
        const bool gothic = family.contains(QLatin1String("Gothic"), Qt::CaseInsensitive)
            || family.contains(QStringLiteral("ゴシック")) || family.contains(QLatin1String("Sans"));
        if (gothic)
            found.append(family);
    }
    return found;
}

} // namespace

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

    const QStringList others = otherJapaneseGothics();
    for (Face face : {Face::Fixed, Face::Proportional}) {
        QStringList standIns = knownStandIns(face);
        for (const QString &family : others) {
            if (!standIns.contains(family))
                standIns.append(family);
        }
        QFont::insertSubstitutions(familyName(face), standIns);
    }
}

int pixelSize(double points)
{
    return int(std::lround(points * 5.0 / 3.0));
}

QFont gothic(Face face, double points)
{
    QFont font(familyName(face));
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
