// Writes the two pictures that carry lettering, icon.svg and banner.svg, with
// the glyphs of IPA Gothic turned into SVG paths. Outlines instead of <text>
// make the pictures independent of the fonts installed where the program
// runs, and let each line be fitted exactly into the pixel box it must fill.
//
// Run it through the build target mojinomori_update_text_pictures after
// changing a wording or a box here, and commit the rewritten SVGs.

#include "SvgWriter.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct Lettering
{
    QString text;
    QString family;
    QRectF box;        // pixel box the ink must stay inside
    qreal strokeWidth; // extra outline in the fill colour, for heavier strokes
    // Fill the box's height even where the text is too long for its width at
    // that height: the letters are then narrowed to fit, as in a condensed
    // face. Otherwise the text keeps its proportions and fills whichever of
    // width or height it reaches first.
    bool condensed = false;
};

// Antialiasing touches the pixel next to an edge; keep this much clear of
// the box so that no tinted pixel falls outside it.
constexpr qreal kAntialiasMargin = 0.75;

// The text's outline, scaled and centred so that its ink, stroke included,
// fills the box: as far as its aspect ratio allows, or, when condensed, to the
// box's full height.
std::optional<QPainterPath> fittedOutline(const Lettering &l)
{
    QFont font(l.family);
    font.setPixelSize(100);
    if (QFontInfo(font).family() != l.family) {
        std::fprintf(stderr, "textpaths: font %s is not installed (got %s)\n", qPrintable(l.family),
                     qPrintable(QFontInfo(font).family()));
        return std::nullopt;
    }
    QPainterPath path;
    path.addText(0, 0, font, l.text);
    const QRectF ink = path.boundingRect();
    const qreal inset = l.strokeWidth / 2 + kAntialiasMargin;
    const QRectF room = l.box.adjusted(inset, inset, -inset, -inset);
    const qreal scaleY =
        l.condensed ? room.height() / ink.height() : std::min(room.width() / ink.width(), room.height() / ink.height());
    const qreal scaleX = std::min(scaleY, room.width() / ink.width());
    QTransform t;
    t.translate(room.center().x(), room.center().y());
    t.scale(scaleX, scaleY);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QString header(const QSize &size, const QString &description)
{
    return SvgWriter::header(size, description,
                             QStringLiteral("src/assets/tools/textpaths.cpp from IPA Gothic outlines"));
}

bool writeIcon(const QString &dir)
{
    // Heavy red strokes: the glyph plus an outline of its own colour, on an
    // opaque white square; antialiasing softens the edges into pinks.
    const auto glyph = fittedOutline({QStringLiteral("漢"), QStringLiteral("IPAGothic"), QRectF(0, 0, 30, 28), 1.3});
    if (!glyph)
        return false;
    const QString svg = header({30, 28}, QStringLiteral("Window icon: the kanji 漢"))
        + QStringLiteral("  <rect width=\"30\" height=\"28\" fill=\"#FFFFFF\"/>\n")
        + SvgWriter::pathElement(*glyph, QStringLiteral("#FF0000"), 1.3) + QStringLiteral("</svg>\n");
    return SvgWriter::writeFile(dir + QStringLiteral("/icon.svg"), svg);
}

bool writeBanner(const QString &dir)
{
    // The heading fills the band across the top, the credit line the band at
    // the bottom right; the ball of the title animation flies in between.
    // The credit line is too long for its band at the band's height, so its
    // letters are narrowed, and thickened a little to keep their upright
    // strokes from thinning.
    const Lettering heading{QStringLiteral("かんじクイズ　もじのもり"), QStringLiteral("IPAGothic"),
                            QRectF(19, 17, 360, 30), 1.0};
    const Lettering credit{QStringLiteral("ver.2.5 もじのもり"), QStringLiteral("IPAPGothic"),
                           QRectF(269, 171, 121, 27), 0.8, true};
    const auto headingOutline = fittedOutline(heading);
    const auto creditOutline = fittedOutline(credit);
    if (!headingOutline || !creditOutline)
        return false;
    const QString green = QStringLiteral("#00BD52");
    const QString svg = header({402, 218}, QStringLiteral("Title banner: heading and credit line"))
        + SvgWriter::pathElement(*headingOutline, green, heading.strokeWidth)
        + SvgWriter::pathElement(*creditOutline, green, credit.strokeWidth) + QStringLiteral("</svg>\n");
    return SvgWriter::writeFile(dir + QStringLiteral("/banner.svg"), svg);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: textpaths <directory of the SVG pictures>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    return writeIcon(dir) && writeBanner(dir) ? 0 : 1;
}
