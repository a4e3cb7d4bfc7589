// Makes the desktop icons of もじのもり from the window icon's drawing:
//
//   mojinomori_icons ICON.svg OUTDIR SIZE...
//
// writes OUTDIR/hicolor/scalable/apps/mojinomori.svg and, for every SIZE,
// OUTDIR/hicolor/SIZExSIZE/apps/mojinomori.png.
//
// The window icon is 30 x 28, but icon themes want square icons, so the
// drawing is centred unchanged on a square white tile one unit wider than its
// longer side on each side. Its markup is copied as it is, so the desktop
// icon follows every change to the window icon.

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

// The square SVG, or nothing (after a message) when the source is not an SVG
// with a usable viewBox.
std::optional<QByteArray> squareSvg(const QString &sourcePath)
{
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(sourcePath, file.errorString()));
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
                    fail(QStringLiteral("%1: the root element is not <svg>").arg(sourcePath));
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
        fail(QStringLiteral("%1:%2: %3").arg(sourcePath).arg(reader.lineNumber()).arg(reader.errorString()));
        return std::nullopt;
    }
    if (contentBegin < 0 || contentEnd < contentBegin) {
        fail(QStringLiteral("%1: the <svg> element has no drawing").arg(sourcePath));
        return std::nullopt;
    }
    if (!viewBox.isValid()) {
        fail(QStringLiteral("%1: the <svg> element needs a viewBox of four numbers with a positive size")
                 .arg(sourcePath));
        return std::nullopt;
    }

    const double side = std::ceil(std::max(viewBox.width(), viewBox.height())) + 2 * Margin;
    const double dx = (side - viewBox.width()) / 2 - viewBox.x();
    const double dy = (side - viewBox.height()) / 2 - viewBox.y();
    const QString s = number(side);

    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out += QStringLiteral("<!-- The window icon (%1) on a square tile. Made by mojinomori_icons at build time. -->\n")
               .arg(QFileInfo(sourcePath).fileName());
    out += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                          "width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
               .arg(s);
    out += QStringLiteral("<rect width=\"%1\" height=\"%1\" rx=\"%2\" fill=\"#FFFFFF\"/>\n").arg(s, number(CornerRadius));
    out += QStringLiteral("<g transform=\"translate(%1,%2)\">").arg(number(dx), number(dy));
    out += QStringView(source).mid(contentBegin, contentEnd - contentBegin);
    out += QStringLiteral("</g>\n</svg>\n");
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
    if (argc < 4) {
        std::fprintf(stderr, "usage: mojinomori_icons ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/hicolor/");

    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > LargestSize) {
            fail(QStringLiteral("not a size from 1 to %1: %2").arg(LargestSize).arg(QString::fromLocal8Bit(argv[i])));
            return 2;
        }
        sizes.push_back(size);
    }

    const std::optional<QByteArray> svg = squareSvg(sourcePath);
    if (!svg)
        return 1;
    QSvgRenderer renderer(*svg);
    if (!renderer.isValid()) {
        fail(QStringLiteral("the square icon made from %1 does not render").arg(sourcePath));
        return 1;
    }

    if (!write(outDir + QStringLiteral("scalable/apps/mojinomori.svg"), *svg))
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
        if (!write(outDir + QStringLiteral("%1x%1/apps/mojinomori.png").arg(size), png))
            return 1;
    }
    return 0;
}
