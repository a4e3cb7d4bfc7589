/*
 * Turns Qt painter paths into SVG text. pathElement wraps pathData, which formats every point
 * through number, so all coordinates come out rounded to hundredths. A generator concatenates
 * header, its path elements and its own closing tag, then passes the whole string to writeFile.
 */
#include "SvgWriter.h"

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace SvgWriter {

namespace {

QString point(const QPointF &p)
{
    return number(p.x()) + QLatin1Char(',') + number(p.y());
}

} // namespace

QString number(qreal value)
{
    // Adding 0.0 turns a negative zero into zero, so that no "-0" is written.
    QString s = QString::number(std::round(value * 100.0) / 100.0 + 0.0, 'f', 2);
    // Trailing zeros go first, then a bare point: 12.5 gives "12.50" then "12.5", and 3 gives
    // "3.00", "3." and then "3". 100 stays "100", because the loop stops at the point.
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

QString pathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                d += QLatin1Char('Z');
            d += QLatin1Char('M') + point(e);
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + point(e);
            break;
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C') + point(e) + QLatin1Char(' ') + point(path.elementAt(i + 1)) + QLatin1Char(' ')
                + point(path.elementAt(i + 2));
            // The two elements after a CurveToElement hold the second control point and the end
            // point; skipping them keeps the loop from reaching them as separate elements.
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break; // consumed with its CurveToElement
        }
    }
    if (!d.isEmpty())
        d += QLatin1Char('Z');
    return d;
}

QString pathElement(const QPainterPath &path, const QString &colour, qreal strokeWidth)
{
    QString attrs = QStringLiteral("fill=\"%1\"").arg(colour);
    // Winding fill writes no attribute, which leaves SVG's default nonzero rule in force.
    if (path.fillRule() == Qt::OddEvenFill)
        attrs += QStringLiteral(" fill-rule=\"evenodd\"");
    if (strokeWidth > 0)
        attrs += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                     .arg(colour, number(strokeWidth));
    return QStringLiteral("  <path %1 d=\"%2\"/>\n").arg(attrs, pathData(path));
}

QString header(const QSize &size, const QString &description, const QString &generator)
{
    // The chained args fill %1 and %2 first, then %3 and %4 in both places. The viewBox equals the
    // width and height, so one SVG unit is one pixel.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!-- %1. Written by %2; change the generator, not this file. -->\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                          "width=\"%3\" height=\"%4\" viewBox=\"0 0 %3 %4\">\n")
        .arg(description, generator)
        .arg(size.width())
        .arg(size.height());
}

bool writeFile(const QString &fileName, const QString &content)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
        return false;
    }
    // The temporary stream flushes when it is destroyed, before the file closes on return.
    QTextStream(&file) << content;
    return true;
}

} // namespace SvgWriter
