/*
 * Tests the hue-turned frames made from the ball picture. It checks each frame's colour from a
 * one-pixel crimson image and at the middle of the drawn ball. It checks that a turn by any angle,
 * negative or past a full turn, keeps saturation, value and alpha. It also checks that every frame
 * keeps the source's size, pixel ratio and premultiplied format, and that a null image stays null.
 */
#include "BallFrames.h"
#include "Pictures.h"

#include <QColor>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Middle-of-ball colours of the eleven ball frames, crimson to blue.
const QRgb FrameColours[BallFrames::Count] = {
    qRgb(248, 48, 86),  qRgb(248, 48, 128), qRgb(248, 48, 166), qRgb(248, 48, 208),
    qRgb(248, 48, 246), qRgb(208, 48, 248), qRgb(170, 48, 248), qRgb(128, 48, 248),
    qRgb(86, 48, 248),  qRgb(48, 48, 248),  qRgb(48, 91, 248),
};

int channelDistance(QRgb a, QRgb b)
{
    // The largest single-channel difference. Example: (248, 48, 86) against (246, 50, 90) gives 4.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QString rgbText(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// A straight-alpha test card: every hue along x, falling saturation and
// value down the rows, alpha stepping across, and a grey ramp in the last
// rows, which has no hue to turn.
QImage testCard()
{
    QImage card(72, 40, QImage::Format_ARGB32);
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            // Alpha steps by column: x % 4 of 0, 1, 2, 3 gives 255, 195, 135, 75, so every fourth
            // column is opaque.
            const int alpha = 255 - (x % 4) * 60;
            QColor c;
            if (y < 32)
                c = QColor::fromHsv(x * 5, 255 - y * 6, 255 - y * 4, alpha);
            else
                c = QColor(x * 3, x * 3, x * 3, alpha);
            card.setPixel(x, y, c.rgba());
        }
    }
    return card;
}

} // namespace

class TestBallFrames : public QObject
{
    Q_OBJECT

private slots:
    void frameColours_data();
    void frameColours();
    void turnKeepsSaturationValueAndAlpha_data();
    void turnKeepsSaturationValueAndAlpha();
    void deriveKeepsSizeAndPixelRatio();
    void nullImageGivesNull();
};

void TestBallFrames::frameColours_data()
{
    QTest::addColumn<int>("frame");
    for (int frame = 0; frame < BallFrames::Count; ++frame)
        QTest::addRow("frame %d", frame) << frame;
}

void TestBallFrames::frameColours()
{
    QFETCH(int, frame);
    QImage crimson(1, 1, QImage::Format_ARGB32);
    crimson.setPixel(0, 0, FrameColours[0]);

    const QList<QImage> frames = BallFrames::derive(crimson);
    QCOMPARE(frames.size(), BallFrames::Count);
    // Frames come back premultiplied, so the pixel is unpremultiplied before its channels are
    // compared.
    const QRgb got = qUnpremultiply(frames[frame].pixel(0, 0));
    QVERIFY2(channelDistance(got, FrameColours[frame]) <= 3,
             qPrintable(rgbText(got) + QStringLiteral(" expected about ") + rgbText(FrameColours[frame])));
    QCOMPARE(qAlpha(got), 255);

    // The same colours in the middle of the drawn ball.
    const QImage ball = Pictures::image(Pictures::Picture::Ball);
    QVERIFY(!ball.isNull());
    // Compared without unpremultiplying, because the next check requires this pixel to be opaque.
    const QRgb middle = BallFrames::derive(ball)[frame].pixel(32, 31);
    QCOMPARE(qAlpha(middle), 255);
    QVERIFY2(channelDistance(middle, FrameColours[frame]) <= 4,
             qPrintable(rgbText(middle) + QStringLiteral(" expected about ") + rgbText(FrameColours[frame])));
}

void TestBallFrames::turnKeepsSaturationValueAndAlpha_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addRow("one frame") << BallFrames::HueStepDegrees;
    QTest::addRow("last frame") << 10 * BallFrames::HueStepDegrees;
    QTest::addRow("forwards") << 95.0;
    QTest::addRow("full turn") << 360.0;
    // Wraps to 355: fmod gives -5, and adding 360 gives 355.
    QTest::addRow("more than a turn back") << -725.0;
}

void TestBallFrames::turnKeepsSaturationValueAndAlpha()
{
    QFETCH(double, degrees);
    const QImage card = testCard();
    const QImage turned = BallFrames::turnHue(card, degrees).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(turned.size(), card.size());

    // In C++ fmod keeps the sign of its first argument, so a negative result is lifted into 0 to
    // 360.
    double wanted = std::fmod(degrees, 360.0);
    if (wanted < 0)
        wanted += 360.0;

    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QRgb before = card.pixel(x, y);
            const QRgb after = turned.pixel(x, y);
            const QString where =
                QStringLiteral("at %1,%2: %3 -> %4").arg(x).arg(y).arg(rgbText(before), rgbText(after));
            QVERIFY2(qAlpha(after) == qAlpha(before), qPrintable(where));
            // Only opaque pixels keep their exact channels through the
            // premultiplied result; fainter ones are checked for alpha only.
            if (qAlpha(before) != 255)
                continue;
            const QColor b = QColor::fromRgb(before);
            const QColor a = QColor::fromRgb(after);
            const int maxBefore = std::max({b.red(), b.green(), b.blue()});
            const int minBefore = std::min({b.red(), b.green(), b.blue()});
            const int maxAfter = std::max({a.red(), a.green(), a.blue()});
            const int minAfter = std::min({a.red(), a.green(), a.blue()});
            // A hue turn in HSV leaves the largest and smallest channels in place, which here
            // means within 1 for rounding.
            QVERIFY2(std::abs(maxAfter - maxBefore) <= 1, qPrintable(where));
            QVERIFY2(std::abs(minAfter - minBefore) <= 1, qPrintable(where));
            if (maxBefore == minBefore) {
                // A grey pixel has no hue, so it must come back exactly as it was.
                QVERIFY2(after == before, qPrintable(where));
                continue;
            }
            if (maxBefore - minBefore < 40)
                continue; // too grey for a hue to be measured to a degree
            // Both hues lie in 0 to 360, so this difference lies between -360 and 360.
            double turnedBy = a.hsvHueF() * 360.0 - b.hsvHueF() * 360.0;
            // Adding 720 makes the difference positive before fmod, which maps it into 0 to 360.
            turnedBy = std::fmod(turnedBy + 720.0, 360.0);
            // The shorter way round the circle. Example: turnedBy 359 with wanted 1 gives an error
            // of 2.
            const double error = std::min(std::abs(turnedBy - wanted), 360.0 - std::abs(turnedBy - wanted));
            QVERIFY2(error <= 1.5, qPrintable(where + QStringLiteral(" turned by %1").arg(turnedBy)));
        }
    }
}

void TestBallFrames::deriveKeepsSizeAndPixelRatio()
{
    // Unequal sides and a pixel ratio of 2, so each frame must keep both exactly.
    QImage ball = testCard().scaled(128, 126);
    ball.setDevicePixelRatio(2.0);

    const QList<QImage> frames = BallFrames::derive(ball);
    QCOMPARE(frames.size(), BallFrames::Count);
    for (const QImage &frame : frames) {
        QCOMPARE(frame.size(), QSize(128, 126));
        QCOMPARE(frame.devicePixelRatio(), 2.0);
        QCOMPARE(frame.format(), QImage::Format_ARGB32_Premultiplied);
    }
    // Frame 0 is not turned: it equals the source converted to premultiplied format.
    QCOMPARE(frames[0], ball.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(frames[1] != frames[0]);
}

void TestBallFrames::nullImageGivesNull()
{
    // A null input gives a null image rather than a blank one of some size.
    QVERIFY(BallFrames::turnHue(QImage(), 30.0).isNull());
}

QTEST_MAIN(TestBallFrames)
#include "tst_ballframes.moc"
