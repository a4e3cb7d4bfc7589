#include "Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>
#include <limits>

using Pictures::Picture;

Q_DECLARE_METATYPE(Picture)

namespace {

constexpr QRgb kBannerGreen = qRgb(0x00, 0xBD, 0x52);

// Pixel rows and columns, inclusive, that the two banner lines may use.
const QRect kHeadingBand(QPoint(19, 17), QPoint(378, 46));
const QRect kCreditBand(QPoint(269, 171), QPoint(389, 197));

QRect scaled(const QRect &r, int factor)
{
    return QRect(r.topLeft() * factor, r.size() * factor);
}

bool closeTo(QRgb a, QRgb b, int tolerance = 2)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Dark as the eye sees it on the window's white.
bool isDark(QRgb opaque)
{
    return qGray(opaque) < 128;
}

// Hue of a premultiplied pixel in degrees, or -1 where it is too grey or too
// faint to have a meaningful one.
qreal hueOf(QRgb premultiplied)
{
    if (qAlpha(premultiplied) < 128)
        return -1;
    const QColor c = QColor::fromRgba(qUnpremultiply(premultiplied)).toHsv();
    if (c.hsvSaturationF() < 0.25 || c.valueF() < 0.2)
        return -1;
    return c.hsvHueF() * 360.0;
}

// Every picture with the size of the box that shows it and whether it covers
// that box (opaque) or lets the window show through around its drawing.
void addPictureRows()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    QTest::addRow("window icon") << Picture::WindowIcon << QSize(30, 28) << true;
    QTest::addRow("corner") << Picture::Corner << QSize(34, 49) << true;
    QTest::addRow("rocket") << Picture::Rocket << QSize(26, 71) << false;
    QTest::addRow("correct mark") << Picture::CorrectMark << QSize(103, 105) << false;
    QTest::addRow("wrong mark") << Picture::WrongMark << QSize(106, 108) << false;
    QTest::addRow("banner") << Picture::Banner << QSize(402, 218) << false;
    QTest::addRow("ball") << Picture::Ball << QSize(64, 63) << false;
    QTest::addRow("globe") << Picture::Globe << QSize(64, 64) << true;
}

void addWholeRatioRows()
{
    QTest::addColumn<int>("ratio");
    QTest::addRow("1x") << 1;
    QTest::addRow("2x") << 2;
}

// The first pixel for which `match` holds, as "x,y #aarrggbb" for a failure
// message; empty when there is none.
template <typename Match>
QString firstPixelWhere(const QImage &image, Match match)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (match(QPoint(x, y), c))
                return QStringLiteral("%1,%2 #%3").arg(x).arg(y).arg(c, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// The pictures drawn one over the other at the same top-left corner, first
// at the back, on white: the window shows the two marks so, the correct mark
// in front of the wrong one.
QImage stackedOnWhite(const QList<QImage> &backToFront)
{
    QSize size;
    for (const QImage &picture : backToFront)
        size = size.expandedTo(picture.size());
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (QImage picture : backToFront) {
        picture.setDevicePixelRatio(1.0); // place device pixel on device pixel
        painter.drawImage(0, 0, picture);
    }
    return canvas;
}

template <typename Match>
int countPixels(const QImage &image, Match match)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += match(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Bounding box of the pixels with any coverage inside `area`.
QRect inkBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void rendersAtItsExactSize_data();
    void rendersAtItsExactSize();
    void doublesItsPixelsAtRatioTwo_data();
    void doublesItsPixelsAtRatioTwo();
    void fractionalRatioRoundsToWholePixels();
    void rejectsUnusableRatios_data();
    void rejectsUnusableRatios();
    void rejectsUnknownPicture();

    void background_data();
    void background();
    void cornerIsPlainWhite();
    void marksAreBlackLineDrawings_data();
    void marksAreBlackLineDrawings();
    void wrongMarkShowsThroughTheCorrectMark_data();
    void wrongMarkShowsThroughTheCorrectMark();

    void ballMiddleIsCrimson_data();
    void ballMiddleIsCrimson();
    void ballIsOneHue();

    void bannerInkStaysInItsBands_data();
    void bannerInkStaysInItsBands();
    void bannerLinesFillTheirBands_data();
    void bannerLinesFillTheirBands();

    void windowIconIsRedOnWhite();
};

void TestPictures::rendersAtItsExactSize_data()
{
    addPictureRows();
}

void TestPictures::rendersAtItsExactSize()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);

    QCOMPARE(Pictures::logicalSize(picture), size);

    // The drawing's own coordinates must be the picture's pixels, or it would
    // be scaled when rendered.
    QSvgRenderer renderer(Pictures::resourcePath(picture));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

    const QImage image = Pictures::image(picture);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.devicePixelRatio(), 1.0);

    const QPixmap pixmap = Pictures::pixmap(picture);
    QCOMPARE(pixmap.size(), size);
}

void TestPictures::doublesItsPixelsAtRatioTwo_data()
{
    addPictureRows();
}

void TestPictures::doublesItsPixelsAtRatioTwo()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);

    const QImage image = Pictures::image(picture, 2.0);
    QCOMPARE(image.size(), size * 2);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.deviceIndependentSize(), QSizeF(size));

    const QPixmap pixmap = Pictures::pixmap(picture, 2.0);
    QCOMPARE(pixmap.size(), size * 2);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
}

void TestPictures::fractionalRatioRoundsToWholePixels()
{
    const QImage image = Pictures::image(Picture::Ball, 1.5);
    QCOMPARE(image.size(), QSize(96, 95)); // 64 x 63 times 1.5, 94.5 rounded up
    QCOMPARE(image.devicePixelRatio(), 1.5);
}

void TestPictures::rejectsUnusableRatios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addRow("zero") << 0.0;
    QTest::addRow("negative") << -2.0;
    QTest::addRow("not a number") << std::numeric_limits<qreal>::quiet_NaN();
    QTest::addRow("infinite") << std::numeric_limits<qreal>::infinity();
}

void TestPictures::rejectsUnusableRatios()
{
    QFETCH(qreal, ratio);
    QVERIFY(Pictures::image(Picture::Rocket, ratio).isNull());
    QVERIFY(Pictures::pixmap(Picture::Rocket, ratio).isNull());
}

void TestPictures::rejectsUnknownPicture()
{
    const auto unknown = static_cast<Picture>(99);
    QVERIFY(!Pictures::logicalSize(unknown).isValid());
    QVERIFY(Pictures::resourcePath(unknown).isEmpty());
    QVERIFY(Pictures::image(unknown).isNull());
}

void TestPictures::background_data()
{
    addPictureRows();
}

void TestPictures::background()
{
    QFETCH(Picture, picture);
    QFETCH(bool, opaque);

    for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = Pictures::image(picture, ratio);
        const QRect r = image.rect();
        const QList<QPoint> corners{r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};

        if (opaque) {
            const QString seeThrough = firstPixelWhere(image, [](QPoint, QRgb c) { return qAlpha(c) != 255; });
            QVERIFY2(seeThrough.isEmpty(), qPrintable(seeThrough));
            for (const QPoint &p : corners)
                QCOMPARE(image.pixel(p), qRgb(255, 255, 255));
        } else {
            for (const QPoint &p : corners)
                QCOMPARE(qAlpha(image.pixel(p)), 0);
            // ...and there is a drawing on the transparent ground.
            const int drawn = countPixels(image, [](QRgb c) { return qAlpha(c) == 255; });
            QVERIFY(drawn > 200 * ratio * ratio);
        }
    }
}

void TestPictures::cornerIsPlainWhite()
{
    const QImage image = Pictures::image(Picture::Corner, 2.0);
    const QString notWhite = firstPixelWhere(image, [](QPoint, QRgb c) { return c != qRgb(255, 255, 255); });
    QVERIFY2(notWhite.isEmpty(), qPrintable(notWhite));
}

void TestPictures::marksAreBlackLineDrawings_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addRow("correct mark") << Picture::CorrectMark;
    QTest::addRow("wrong mark") << Picture::WrongMark;
}

void TestPictures::marksAreBlackLineDrawings()
{
    QFETCH(Picture, picture);
    for (const qreal ratio : {1.0, 2.0}) {
        // Black ink, antialiased into the transparent ground, and nothing
        // else: no white or grey paint that would cover what lies behind.
        const QImage image = Pictures::image(picture, ratio);
        const QString painted = firstPixelWhere(image, [](QPoint, QRgb c) { return qRed(c) | qGreen(c) | qBlue(c); });
        QVERIFY2(painted.isEmpty(), qPrintable(painted));
        const int black = countPixels(image, [](QRgb c) { return qAlpha(c) == 255; });
        QVERIFY(black > 600 * ratio * ratio); // real lines, not a faint sketch
    }
}

void TestPictures::wrongMarkShowsThroughTheCorrectMark_data()
{
    addWholeRatioRows();
}

void TestPictures::wrongMarkShowsThroughTheCorrectMark()
{
    QFETCH(int, ratio);
    const QImage wrong = Pictures::image(Picture::WrongMark, ratio);
    const QImage correct = Pictures::image(Picture::CorrectMark, ratio);
    const QImage wrongAlone = stackedOnWhite({wrong});
    const QImage correctAlone = stackedOnWhite({correct});
    const QImage both = stackedOnWhite({wrong, correct});

    // Where the correct mark has no line of its own, every dark pixel of the
    // wrong mark stays dark.
    const auto ownLine = [&](QPoint p) { return correctAlone.rect().contains(p) && isDark(correctAlone.pixel(p)); };
    const QString hidden = firstPixelWhere(
        both, [&](QPoint p, QRgb c) { return isDark(wrongAlone.pixel(p)) && !ownLine(p) && !isDark(c); });
    QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("the correct mark hides %1").arg(hidden)));

    // ...and the check covers the wrong mark's figure: most of its lines lie
    // within the correct mark's drawing, away from its lines.
    const QRect drawing = inkBounds(correct, correct.rect());
    int dark = 0;
    int overlapped = 0;
    for (int y = 0; y < wrongAlone.height(); ++y) {
        for (int x = 0; x < wrongAlone.width(); ++x) {
            if (!isDark(wrongAlone.pixel(x, y)))
                continue;
            ++dark;
            overlapped += drawing.contains(x, y) && !ownLine(QPoint(x, y)) ? 1 : 0;
        }
    }
    QVERIFY2(overlapped > dark / 2, qPrintable(QStringLiteral("%1 of %2").arg(overlapped).arg(dark)));
}

void TestPictures::ballMiddleIsCrimson_data()
{
    addWholeRatioRows();
}

void TestPictures::ballMiddleIsCrimson()
{
    QFETCH(int, ratio);
    const QImage image = Pictures::image(Picture::Ball, ratio);
    const QColor middle = image.pixelColor(32 * ratio, 31 * ratio);
    QCOMPARE(middle.alpha(), 255);
    QVERIFY2(closeTo(middle.rgb(), qRgb(248, 48, 86), 6), qPrintable(middle.name()));
    QVERIFY(std::abs(middle.hsvHueF() * 360.0 - 349.0) < 2.0);
}

void TestPictures::ballIsOneHue()
{
    // The title animation makes the other ten balls by turning every pixel's
    // hue; that only gives one clean colour per frame if the ball has one hue.
    const QImage image = Pictures::image(Picture::Ball, 2.0);
    const QString offHue = firstPixelWhere(image, [](QPoint, QRgb c) {
        const qreal hue = hueOf(c);
        return hue >= 0 && std::abs(std::remainder(hue - 349.0, 360.0)) >= 4.0;
    });
    QVERIFY2(offHue.isEmpty(), qPrintable(offHue));
    const int coloured = countPixels(image, [](QRgb c) { return hueOf(c) >= 0; });
    QVERIFY(coloured > image.width() * image.height() / 2);
}

void TestPictures::bannerInkStaysInItsBands_data()
{
    addWholeRatioRows();
}

void TestPictures::bannerInkStaysInItsBands()
{
    QFETCH(int, ratio);
    const QImage image = Pictures::image(Picture::Banner, ratio);
    const QRect heading = scaled(kHeadingBand, ratio);
    const QRect credit = scaled(kCreditBand, ratio);

    const QString outside = firstPixelWhere(
        image, [&](QPoint p, QRgb c) { return qAlpha(c) > 0 && !heading.contains(p) && !credit.contains(p); });
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    // Overlapping antialiased edges may round a channel by one.
    const QString offGreen =
        firstPixelWhere(image, [](QPoint, QRgb c) { return qAlpha(c) == 255 && !closeTo(c, kBannerGreen); });
    QVERIFY2(offGreen.isEmpty(), qPrintable(offGreen));
}

void TestPictures::bannerLinesFillTheirBands_data()
{
    QTest::addColumn<QRect>("band");
    QTest::addColumn<int>("ratio");
    for (const int ratio : {1, 2}) {
        QTest::addRow("heading %dx", ratio) << kHeadingBand << ratio;
        QTest::addRow("credit line %dx", ratio) << kCreditBand << ratio;
    }
}

void TestPictures::bannerLinesFillTheirBands()
{
    QFETCH(QRect, band);
    QFETCH(int, ratio);
    const QImage image = Pictures::image(Picture::Banner, ratio);
    const QRect area = scaled(band, ratio);
    const QRect ink = inkBounds(image, area);

    // Each line reaches every edge of its band, short only of the pixel or
    // so that antialiasing keeps clear; a line fitted by its width alone
    // would leave rows free above and below it.
    const int slack = 2 * ratio;
    const auto shortfall = QStringLiteral("ink %1,%2 to %3,%4 in the band %5,%6 to %7,%8")
                               .arg(ink.left())
                               .arg(ink.top())
                               .arg(ink.right())
                               .arg(ink.bottom())
                               .arg(area.left())
                               .arg(area.top())
                               .arg(area.right())
                               .arg(area.bottom());
    QVERIFY2(ink.top() - area.top() <= slack, qPrintable(shortfall));
    QVERIFY2(area.bottom() - ink.bottom() <= slack, qPrintable(shortfall));
    QVERIFY2(ink.left() - area.left() <= slack, qPrintable(shortfall));
    QVERIFY2(area.right() - ink.right() <= slack, qPrintable(shortfall));
}

void TestPictures::windowIconIsRedOnWhite()
{
    const QIcon icon = Pictures::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(30, 28)));

    // A high-DPI title bar gets a sharp pixmap drawn at twice the pixels.
    QCOMPARE(icon.pixmap(QSize(30, 28), 2.0).size(), QSize(60, 56));

    const QImage image = icon.pixmap(QSize(30, 28)).toImage();
    QCOMPARE(image.size(), QSize(30, 28));
    // Only red, white and the pinks between them.
    const QString other =
        firstPixelWhere(image, [](QPoint, QRgb c) { return qRed(c) < 250 || std::abs(qGreen(c) - qBlue(c)) > 2; });
    QVERIFY2(other.isEmpty(), qPrintable(other));
    const int red = countPixels(image, [](QRgb c) { return qGreen(c) < 60; });
    QVERIFY(red > image.width() * image.height() / 5); // heavy strokes, not a hairline kanji
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
