// Writes the correct and wrong marks, correct.svg and wrong.svg, as line
// drawings in black ink on a transparent ground.
//
// Each drawing is a stack of parts, listed from back to front. A part in
// front hides the lines of the parts behind it (the chest hides where the
// arms go behind it), but its inside is not painted: only the ink is
// written. So when the window shows both marks at once, everything of the
// mark behind stays visible except where a line of the mark in front runs.
//
// Run it through the build target mojinomori_update_mark_pictures after
// changing a drawing here, and commit the rewritten SVGs.

#include "SvgWriter.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStringList>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

enum class Ink {
    Outline, // the region's edge is drawn; its inside stays clear
    Solid,   // the region is filled with ink, edge included
    Line,    // the path is a line of the given width
    Band,    // a broad line along the path, such as an arm, drawn as an Outline
};

struct Part
{
    QString name; // what it is, written into the SVG as a comment
    Ink ink;
    QPainterPath shape;      // region, or for Ink::Line the line's centre
    qreal width;             // width of the edge or the line; 0 for a Solid without edge
    QPainterPath holes = {}; // left clear inside a Solid
    qreal breadth = 0;       // of a Band, from the middle of one edge to the other's
};

// Path data with absolute M, L, C, Q and Z, as in SVG; a command repeats
// while numbers follow (after M as L).
QPainterPath path(const char *data)
{
    QStringList tokens;
    QString number;
    const auto flush = [&] {
        if (!number.isEmpty())
            tokens << std::exchange(number, {});
    };
    for (const QChar c : QString::fromLatin1(data)) {
        if (c.isLetter()) {
            flush();
            tokens << QString(c);
        } else if (c == QLatin1Char(',') || c.isSpace()) {
            flush();
        } else {
            number += c;
        }
    }
    flush();

    QPainterPath p;
    int i = 0;
    const auto next = [&] { return tokens.at(i++).toDouble(); };
    const auto nextPoint = [&] {
        const qreal x = next();
        return QPointF(x, next());
    };
    QChar command;
    while (i < tokens.size()) {
        if (tokens.at(i).at(0).isLetter())
            command = tokens.at(i++).at(0);
        switch (command.toLatin1()) {
        case 'M':
            p.moveTo(nextPoint());
            command = QLatin1Char('L');
            break;
        case 'L':
            p.lineTo(nextPoint());
            break;
        case 'C': {
            const QPointF c1 = nextPoint();
            const QPointF c2 = nextPoint();
            p.cubicTo(c1, c2, nextPoint());
            break;
        }
        case 'Q': {
            const QPointF c = nextPoint();
            p.quadTo(c, nextPoint());
            break;
        }
        case 'Z':
            p.closeSubpath();
            break;
        default:
            std::fprintf(stderr, "marks: unknown path command %c\n", command.toLatin1());
            std::exit(1);
        }
    }
    return p;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry, qreal degrees = 0)
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), rx, ry);
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).map(p);
}

QPainterPath stroke(const QPainterPath &centre, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre);
}

// The region covered by a broad line along `centre`, such as an arm.
QPainterPath band(const QPainterPath &centre, qreal width)
{
    return stroke(centre, width).simplified();
}

// Douglas-Peucker: drops the points of a polyline that lie within
// `tolerance` of the line through the points kept around them.
void keepCorners(const QPolygonF &line, int first, int last, qreal tolerance, std::vector<bool> &keep)
{
    const QLineF chord(line[first], line[last]);
    qreal farthest = 0;
    int at = -1;
    for (int i = first + 1; i < last; ++i) {
        const QPointF d = line[i] - chord.p1();
        const qreal length = chord.length();
        const qreal distance = length > 0 ? std::abs(d.x() * chord.dy() - d.y() * chord.dx()) / length
                                          : QLineF(chord.p1(), line[i]).length();
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (at < 0 || farthest <= tolerance)
        return;
    keep[std::size_t(at)] = true;
    keepCorners(line, first, at, tolerance, keep);
    keepCorners(line, at, last, tolerance, keep);
}

qreal area(const QPolygonF &ring)
{
    qreal twice = 0;
    for (int i = 0; i < ring.size(); ++i)
        twice += ring[i].x() * ring[(i + 1) % ring.size()].y() - ring[(i + 1) % ring.size()].x() * ring[i].y();
    return std::abs(twice) / 2;
}

// Boolean operations return curves as many short lines, and slivers where
// edges nearly meet; a hundredth of a pixel's deviation is invisible and
// saves most of the lines, and a sliver of a twentieth of a pixel shows as
// nothing at all.
QPainterPath thinned(const QPainterPath &path)
{
    constexpr qreal Tolerance = 0.01;
    constexpr qreal Sliver = 0.05;
    QPainterPath result;
    result.setFillRule(path.fillRule());
    for (const QPolygonF &ring : path.toSubpathPolygons()) {
        if (ring.size() < 3)
            continue;
        std::vector<bool> keep(std::size_t(ring.size()), false);
        keep.front() = keep.back() = true;
        keepCorners(ring, 0, int(ring.size()) - 1, Tolerance, keep);
        QPolygonF kept;
        for (int i = 0; i < ring.size(); ++i)
            if (keep[std::size_t(i)])
                kept << ring[i];
        if (area(kept) < Sliver)
            continue;
        result.addPolygon(kept);
        result.closeSubpath();
    }
    return result;
}

// The ink of each part, with what lies in front of it taken away.
std::vector<QPainterPath> inkOf(const std::vector<Part> &parts)
{
    std::vector<QPainterPath> inks(parts.size());
    QPainterPath inFront;
    for (std::size_t i = parts.size(); i-- > 0;) {
        const Part &part = parts[i];
        QPainterPath ink;
        QPainterPath covers;
        switch (part.ink) {
        case Ink::Outline: {
            const QPainterPath region = part.shape.simplified();
            ink = stroke(region, part.width);
            covers = region.united(ink);
            break;
        }
        case Ink::Solid: {
            ink = part.shape.simplified();
            if (part.width > 0)
                ink = ink.united(stroke(ink, part.width));
            covers = ink;
            if (!part.holes.isEmpty())
                ink = ink.subtracted(part.holes);
            break;
        }
        case Ink::Line:
            ink = stroke(part.shape, part.width);
            covers = ink;
            break;
        case Ink::Band:
            covers = stroke(part.shape, part.breadth + part.width);
            ink = covers.subtracted(stroke(part.shape, part.breadth - part.width));
            break;
        }
        // Boolean operations flatten curves; keep them where nothing is hidden.
        inks[i] = inFront.intersects(ink) ? thinned(ink.subtracted(inFront)) : ink;
        inFront = inFront.united(covers);
    }
    return inks;
}

bool write(const QString &fileName, const QSize &size, const QString &description, const std::vector<Part> &parts)
{
    const std::vector<QPainterPath> inks = inkOf(parts);
    QString svg = SvgWriter::header(size, description, QStringLiteral("src/assets/tools/marks.cpp"));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (inks[i].isEmpty())
            continue;
        svg += QStringLiteral("  <!-- %1 -->\n").arg(parts[i].name);
        svg += SvgWriter::pathElement(inks[i], QStringLiteral("#000000"));
    }
    svg += QStringLiteral("</svg>\n");
    return SvgWriter::writeFile(fileName, svg);
}

// A happy child, head and shoulders, eyes shut with joy and mouth wide open,
// making the まる ring with both arms: hands meeting over the head.
bool writeCorrectMark(const QString &dir)
{
    const QPainterPath arms =
        path("M24,100 C12,88 5,66 7,46 C9,24 27,10 46,9 M79,100 C91,88 98,66 96,46 C94,24 76,10 57,9");
    const QPainterPath mouth = path("M41.5,65.5 L61.5,65.5 C61.5,73 57.5,78 51.5,78 C45.5,78 41.5,73 41.5,65.5 Z");
    const QPainterPath tongue = path("M45.5,75.5 C47.5,71.5 55.5,71.5 57.5,75.5 C55.5,77.5 47.5,77.5 45.5,75.5 Z");
    const std::vector<Part> parts{
        {QStringLiteral("arms raised into a ring over the head"), Ink::Band, arms, 2.1, {}, 8.4},
        {QStringLiteral("left hand"), Ink::Outline, ellipse({46, 8.5}, 7.5, 4.6, -22), 2.1},
        {QStringLiteral("right hand, fingertips touching the left"), Ink::Outline, ellipse({57, 8.5}, 7.5, 4.6, 22),
         2.1},
        {QStringLiteral("shoulders and chest, in front of the upper arms"), Ink::Outline,
         path("M6,106 C8,97 14,91 24,89 C32,87.5 40,86.5 46,86.5 L57,86.5 C63,86.5 71,87.5 79,89 "
              "C89,91 95,97 97,106 Z"),
         2.1},
        {QStringLiteral("neck and collar"), Ink::Outline, path("M45.5,78 L45.5,87 L51.5,93 L57.5,87 L57.5,78 Z"), 2.1},
        {QStringLiteral("head"), Ink::Outline, ellipse({51.5, 57}, 23, 23), 2.2},
        {QStringLiteral("hair"), Ink::Solid,
         path("M28.5,58 C26.5,39 38,33 51.5,33 C65,33 76.5,39 74.5,58 C72.5,52 71,47 68,44.5 "
              "C63,48.5 57,47.5 53,43 C49,47.5 41,48.5 37,45 C33,48 30.5,53 28.5,58 Z"),
         1.5},
        {QStringLiteral("tuft"), Ink::Line, path("M51,33.5 C50,29 52,26 56,25"), 2},
        {QStringLiteral("eyes closed with joy"), Ink::Line,
         path("M36.5,59 C38.5,53.5 44.5,53.5 46.5,59 M56.5,59 C58.5,53.5 64.5,53.5 66.5,59"), 2.5},
        {QStringLiteral("blushing cheeks"), Ink::Line,
         path("M33,66 L35,63.5 M36.5,66 L38.5,63.5 M64.5,66 L66.5,63.5 M68,66 L70,63.5"), 1.3},
        {QStringLiteral("mouth wide open, the tongue left clear"), Ink::Solid, mouth, 2, tongue},
    };
    return write(dir + QStringLiteral("/correct.svg"), {103, 105},
                 QStringLiteral("Correct mark: a happy child making a ring with both arms, black line drawing "
                                "on a transparent ground"),
                 parts);
}

// A flustered child with tousled hair and eyes squeezed shut, both hands up
// beside the face, flurry strokes and a drop of cold sweat around the head.
bool writeWrongMark(const QString &dir)
{
    const QTransform lowered = QTransform::fromTranslate(0, 4); // head and hands
    const QTransform mirrored(-1, 0, 0, 1, 106, 0);             // left hand to right
    const QPainterPath forearms = path("M12,110 C13,98 16,88 20,74 M94,110 C93,98 90,88 86,74");
    const QPainterPath leftHand = lowered.map(
        ellipse({21, 65}, 7.5, 8)
            .united(band(path("M19,62 L10,46 M21,60 L16,42 M24,60 L23,41 M26,62 L30,45 M27,67 L34,62"), 4.1)));
    const std::vector<Part> parts{
        {QStringLiteral("shoulders and chest"), Ink::Outline,
         path("M14,109 C16,99 23,94 34,92 C40,91 45,90 47,90 L59,90 C61,90 66,91 72,92 C83,94 90,99 92,109 Z"), 2.1},
        {QStringLiteral("neck"), Ink::Line, path("M47,80 L47,90.5 M59,80 L59,90.5"), 2.1},
        {QStringLiteral("forearms up to the hands beside the face"), Ink::Band, forearms, 2.1, {}, 7.9},
        {QStringLiteral("head"), Ink::Outline, lowered.map(ellipse({53, 56}, 22, 22)), 2.2},
        {QStringLiteral("tousled hair"), Ink::Solid,
         lowered.map(path("M31,55 Q27,50 23,45 Q29,45.5 31,43.5 Q26,37 26.5,31 Q32,35.5 36,36 Q36,29.5 40.5,24 "
                          "Q42.5,30.5 45.5,32 Q47.5,25 54,21.5 Q52,28 56,31.5 Q60.5,26 67,25.5 Q63.5,30.5 65.5,34 "
                          "Q71,31 77,33 Q72.5,36.5 72.5,39.5 Q78.5,40.5 82,46 Q76.5,46.5 75,50.5 Q75.5,53 75,56 "
                          "L71,47 L68,51 L64,44 L60,49 L55,43 L51,49 L46,44 L42,50 L38,46 L35,53 L32,57 Z")),
         1.4},
        {QStringLiteral("eyes squeezed shut"), Ink::Line,
         lowered.map(path("M39.5,54 L46.5,58 L39.5,62 M66.5,54 L59.5,58 L66.5,62")), 2.5},
        {QStringLiteral("wobbly mouth"), Ink::Line,
         lowered.map(path("M43,70 C44.5,67.5 46.5,67.5 48,70 C49.5,72.5 51.5,72.5 53,70 C54.5,67.5 56.5,67.5 58,70 "
                          "C59.5,72.5 61.5,72.5 63,70")),
         2.2},
        {QStringLiteral("left hand, open, raised beside the face"), Ink::Outline, leftHand, 1.9},
        {QStringLiteral("right hand"), Ink::Outline, mirrored.map(leftHand), 1.9},
        {QStringLiteral("flurry strokes around the head"), Ink::Line,
         path("M13,31 L19,36 M20,20 L25,27 M32,12 L34,21 M93,31 L87,36 M88,19 L84,25 M74,12 L72,21"), 2},
        {QStringLiteral("a drop of cold sweat"), Ink::Outline,
         path("M80,26 C77.5,30 76.5,33 78,35 C79.5,36.5 82.5,35.5 82.3,32.5 C82.2,30.5 81.2,28.3 80,26 Z"), 1.6},
        {QStringLiteral("trembling beside the hands"), Ink::Line,
         path("M5,50 C3,54 3,58 5,62 M101,50 C103,54 103,58 101,62"), 1.8},
    };
    return write(dir + QStringLiteral("/wrong.svg"), {106, 108},
                 QStringLiteral("Wrong mark: a flustered child, hands up beside the face, black line drawing "
                                "on a transparent ground"),
                 parts);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: marks <directory of the SVG pictures>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    return writeCorrectMark(dir) && writeWrongMark(dir) ? 0 : 1;
}
