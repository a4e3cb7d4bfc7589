#pragma once

#include <QPainterPath>
#include <QSize>
#include <QString>

// What the picture generators share: SVG path data from a QPainterPath, the
// head of an SVG document, and writing a file.
namespace SvgWriter {

// A coordinate to two decimals, without trailing zeros ("12.5", "3").
QString number(qreal value);

// Path data ("M… L… C… Z") for every subpath of `path`, each closed.
QString pathData(const QPainterPath &path);

// A <path> element filled with `colour`, with the path's fill rule, one
// line with its indentation and line end. A positive `strokeWidth` adds an
// outline of the same colour.
QString pathElement(const QPainterPath &path, const QString &colour, qreal strokeWidth = 0);

// From the XML declaration to the opening <svg> tag of a picture of `size`
// pixels, with a comment that names what it shows and the program
// (`generator`, a path in the repository) that wrote it.
QString header(const QSize &size, const QString &description, const QString &generator);

bool writeFile(const QString &fileName, const QString &content);

} // namespace SvgWriter
