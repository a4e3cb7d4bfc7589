// Makes the desktop icons of もじのもり from the window icon's drawing:
//
//   mojinomori_icons [--name NAME] [--overlay BADGE.svg] ICON.svg OUTDIR SIZE...
//
// writes OUTDIR/hicolor/scalable/apps/NAME.svg and, for every SIZE,
// OUTDIR/hicolor/SIZExSIZE/apps/NAME.png; NAME is mojinomori unless given.
//
// The window icon is 30 x 28, but icon themes want square icons, so the
// drawing is centred unchanged on a square white tile one unit wider than its
// longer side on each side. A badge, drawn in a square viewBox, is laid over
// the whole tile: the level editor's icon is the quiz's with a pencil. The
// markup is copied as it is, so the desktop icons follow every change to the
// window icon.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr double Margin = 1.0;       // around the longer side, in SVG units
constexpr double CornerRadius = 4.0; // of the tile, in SVG units
constexpr int LargestSize = 1024;

void fail(const QString &message)
{
    std::fprintf(stderr, "mojinomori_icons: %s\n", qUtf8Printable(message));
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// An SVG's drawing: the markup inside its root element, and its viewBox.
struct Drawing
{
    QString markup;
    QRectF viewBox;
};

// The drawing of the SVG at `path`, or nothing (after a message) when it is
// not an SVG with a usable viewBox.
std::optional<Drawing> readDrawing(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    const QString source = QString::fromUtf8(file.readAll());

    // The reader finds where the root element's content begins and ends, so
    // that the content can be copied verbatim.
    QXmlStreamReader reader(source);
    qint64 contentBegin = -1;
    qint64 contentEnd = -1;
    QRectF viewBox;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (depth == 0) {
                if (reader.name() != QLatin1String("svg")) {
                    fail(QStringLiteral("%1: the root element is not <svg>").arg(path));
                    return std::nullopt;
                }
                const QStringList box = reader.attributes()
                                            .value(QLatin1String("viewBox"))
                                            .toString()
                                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (box.size() == 4)
                    viewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
                contentBegin = reader.characterOffset();
            }
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            if (--depth == 0)
                contentEnd = source.lastIndexOf(QLatin1String("</"), reader.characterOffset() - 1);
        }
    }
    if (reader.hasError()) {
        fail(QStringLiteral("%1:%2: %3").arg(path).arg(reader.lineNumber()).arg(reader.errorString()));
        return std::nullopt;
    }
    if (contentBegin < 0 || contentEnd < contentBegin) {
        fail(QStringLiteral("%1: the <svg> element has no drawing").arg(path));
        return std::nullopt;
    }
    if (!viewBox.isValid()) {
        fail(QStringLiteral("%1: the <svg> element needs a viewBox of four numbers with a positive size").arg(path));
        return std::nullopt;
    }
    return Drawing{source.mid(contentBegin, contentEnd - contentBegin), viewBox};
}

// The square SVG, with the badge over it when there is one, or nothing
// (after a message) when a source is not usable.
std::optional<QByteArray> squareSvg(const QString &sourcePath, const QString &badgePath)
{
    const std::optional<Drawing> icon = readDrawing(sourcePath);
    if (!icon)
        return std::nullopt;
    std::optional<Drawing> badge;
    if (!badgePath.isEmpty()) {
        badge = readDrawing(badgePath);
        if (!badge)
            return std::nullopt;
        if (badge->viewBox.width() != badge->viewBox.height()) {
            fail(QStringLiteral("%1: a badge needs a square viewBox").arg(badgePath));
            return std::nullopt;
        }
    }

    const QRectF &viewBox = icon->viewBox;
    const double side = std::ceil(std::max(viewBox.width(), viewBox.height())) + 2 * Margin;
    const double dx = (side - viewBox.width()) / 2 - viewBox.x();
    const double dy = (side - viewBox.height()) / 2 - viewBox.y();
    const QString s = number(side);

    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out += QStringLiteral("<!-- The window icon (%1) on a square tile%2. Made by mojinomori_icons at build time. -->\n")
               .arg(QFileInfo(sourcePath).fileName(),
                    badge ? QStringLiteral(", under %1").arg(QFileInfo(badgePath).fileName()) : QString());
    out += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                          "width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
               .arg(s);
    out +=
        QStringLiteral("<rect width=\"%1\" height=\"%1\" rx=\"%2\" fill=\"#FFFFFF\"/>\n").arg(s, number(CornerRadius));
    out += QStringLiteral("<g transform=\"translate(%1,%2)\">").arg(number(dx), number(dy));
    out += icon->markup;
    out += QStringLiteral("</g>\n");
    if (badge) {
        const double scale = side / badge->viewBox.width();
        out += QStringLiteral("<g transform=\"scale(%1) translate(%2,%3)\">")
                   .arg(number(scale), number(-badge->viewBox.x()), number(-badge->viewBox.y()));
        out += badge->markup;
        out += QStringLiteral("</g>\n");
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

bool write(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path())) {
        fail(QStringLiteral("cannot create the folder of %1").arg(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

QImage render(QSvgRenderer &renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QString name = QStringLiteral("mojinomori");
    QString badgePath;
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (arguments.isEmpty() || (option != QLatin1String("--name") && option != QLatin1String("--overlay"))) {
            arguments.clear(); // a usage error
            break;
        }
        (option == QLatin1String("--name") ? name : badgePath) = arguments.takeFirst();
    }
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: mojinomori_icons [--name NAME] [--overlay BADGE.svg] ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    // The name becomes a file name in the theme.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) {
        fail(QStringLiteral("not an icon name: %1").arg(name));
        return 2;
    }
    const QString sourcePath = arguments.takeFirst();
    const QString outDir = arguments.takeFirst() + QStringLiteral("/hicolor/");

    std::vector<int> sizes;
    for (const QString &argument : arguments) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 1 || size > LargestSize) {
            fail(QStringLiteral("not a size from 1 to %1: %2").arg(LargestSize).arg(argument));
            return 2;
        }
        sizes.push_back(size);
    }

    const std::optional<QByteArray> svg = squareSvg(sourcePath, badgePath);
    if (!svg)
        return 1;
    QSvgRenderer renderer(*svg);
    if (!renderer.isValid()) {
        fail(QStringLiteral("the square icon made from %1 does not render").arg(sourcePath));
        return 1;
    }

    if (!write(outDir + QStringLiteral("scalable/apps/%1.svg").arg(name), *svg))
        return 1;
    for (const int size : sizes) {
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!render(renderer, size).save(&buffer, "PNG")) {
                fail(QStringLiteral("cannot encode the %1 px icon as PNG").arg(size));
                return 1;
            }
        }
        if (!write(outDir + QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name), png))
            return 1;
    }
    return 0;
}
