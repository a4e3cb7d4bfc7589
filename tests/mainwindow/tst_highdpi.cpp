// Both windows on a screen of scale 2 against a screen of scale 1: twice the
// size to the device pixel, every box in its place, the pictures drawn from
// their SVG for the finer screen rather than enlarged, and no text cut that
// fits at scale 1. The scale must be chosen before the application object
// exists, so dpi_probe shows the windows in a process of its own per scale.

#include "BallFrames.h"
#include "Pictures.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// One text that dpi_probe puts into one label. row names the test row, label is the control's
// object name, and cutAtOne says whether the text is cut at scale 1.
struct TextCase
{
    const char *row;
    const char *label;
    const char16_t *text;
    bool cutAtOne;
};

// The widest texts each label shows in play, and two that no box can hold.
const TextCase TextCases[] = {
    {"level name", "Label9", u"レベル６", false},
    {"lowest score", "Label8", u"-32768", false},
    {"bonus number", "Label7", u"20", false},
    {"longest reading as a choice", "Label2(1)", u"リョク・ちから", false},
    {"overlong reading, narrowed", "Label2(2)", u"ショウ・あきなう・あきない", false},
    {"longest reading solved", "Label6(0)", u"ロウ・ほがらか", false},
    {"prompt", "Label1", u"鬱", false},
    {"four-kanji prompt", "Label1", u"漢字森林", true},
    {"solved prompt", "Label6(1)", u"鬱", false},
    {"choice number", "Label3(2)", u"２", false},
    {"correct title", "Label5(0)", u"正解数", false},
    {"wrong title", "Label5(1)", u"まちがい", false},
    {"highest correct count", "Label4(0)", u"32767", false},
    {"wrong count", "Label4(1)", u"9999", false},
    {"reading far too long", "Label2(3)", u"アイウエオカキクケコ・さしすせそたちつてと", true},
};

// What one dpi_probe run leaves behind: its JSON report, and its screenshots keyed by file name
// without extension.
struct Probe
{
    QJsonObject report;
    QHash<QString, QImage> shots;
};

QRect rect(const QJsonValue &value)
{
    // The report stores a box as an array of x, y, width and height in logical pixels.
    const QJsonArray a = value.toArray();
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

QSize size(const QJsonValue &value)
{
    // A size is stored as an array of width and height.
    const QJsonArray a = value.toArray();
    return QSize(a[0].toInt(), a[1].toInt());
}

// A picture as it shows over white, pixel for pixel.
QImage overWhite(const QImage &picture)
{
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QImage plain = picture;
    // The ratio is reset to 1 so drawImage lays one source pixel on one canvas pixel. With ratio 2
    // kept, a 206-pixel-wide drawing would be drawn at its logical 103.
    plain.setDevicePixelRatio(1);
    QPainter(&canvas).drawImage(0, 0, plain);
    return canvas;
}

int channelDifference(QRgb a, QRgb b)
{
    // The largest of the red, green and blue differences; alpha is ignored.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowIsTwiceAsLarge();
    void titleWindowIsTwiceAsLarge();
    void boxesKeepTheirPlaces_data();
    void boxesKeepTheirPlaces();
    void picturesAreDrawnForTheScreen_data();
    void picturesAreDrawnForTheScreen();
    void noTextIsCutThatFitsAtOne_data();
    void noTextIsCutThatFitsAtOne();

private:
    bool probe(const QString &scale, Probe &result);

    QTemporaryDir m_dir;
    Probe m_one;
    Probe m_two;
};

// Runs dpi_probe at one scale in a child process and loads what it wrote. It returns false on any
// failed step, and initTestCase then stops the whole test.
bool TestHighDpi::probe(const QString &scale, Probe &result)
{
    // Each scale writes to its own subfolder of m_dir, named by the scale string.
    const QString out = m_dir.filePath(scale);
    if (!QDir().mkpath(out))
        return false;
    // The output folder comes first, then one label=text pair per TextCases entry in table order.
    // noTextIsCutThatFitsAtOne relies on the report's texts following that order.
    QStringList arguments{out};
    for (const TextCase &c : TextCases)
        arguments << QStringLiteral("%1=%2").arg(QLatin1String(c.label), QString::fromUtf16(c.text));

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display. QT_SCALE_FACTOR sets the device pixel ratio the
    // probe's windows get.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    process.setProcessEnvironment(env);
    // The probe's own output shows in this test's output.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral(DPI_PROBE), arguments);
    // A run over 60 seconds, a crash or a nonzero exit code all count as failure.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;

    QFile report(QDir(out).filePath(QStringLiteral("report.json")));
    if (!report.open(QIODevice::ReadOnly))
        return false;
    // A report that does not parse gives an empty object, which makes the ratio checks in
    // initTestCase fail.
    result.report = QJsonDocument::fromJson(report.readAll()).object();
    // All six screenshots must exist. They are kept as RGB32 so pixel comparisons see opaque
    // colours only.
    for (const char *shot : {"main", "main-correct", "main-wrong", "title-banner", "title-ball", "title-globe"}) {
        const QImage image(QDir(out).filePath(QLatin1String(shot) + QLatin1String(".png")));
        if (image.isNull())
            return false;
        result.shots.insert(QLatin1String(shot), image.convertToFormat(QImage::Format_RGB32));
    }
    return true;
}

// Qt Test runs this before any data function, so the rows that boxesKeepTheirPlaces_data builds
// from m_one's report exist by then.
void TestHighDpi::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(probe(QStringLiteral("1"), m_one));
    QVERIFY(probe(QStringLiteral("2"), m_two));
    // These checks confirm the requested scales were applied: ratio 1, then ratio 2 for both the
    // main and the title window.
    QCOMPARE(m_one.report["ratio"].toDouble(), 1.0);
    QCOMPARE(m_two.report["ratio"].toDouble(), 2.0);
    QCOMPARE(m_two.report["title"].toObject()["ratio"].toDouble(), 2.0);
}

void TestHighDpi::mainWindowIsTwiceAsLarge()
{
    const QSize one = size(m_one.report["grab"]);
    // At scale 1 the grab equals the window size, so the grab holds the whole window and nothing
    // more.
    QCOMPARE(one, size(m_one.report["window"]));
    QCOMPARE(size(m_two.report["grab"]), one * 2);
    QCOMPARE(m_two.shots["main"].size(), one * 2);
    // The same logical window: the menu bar kept its height, the client area
    // its 517 x 264.
    QCOMPARE(size(m_two.report["window"]), one);
    // Logical geometry is unchanged at scale 2; only the device pixels double.
    QCOMPARE(rect(m_two.report["menuBar"]), rect(m_one.report["menuBar"]));
    QCOMPARE(rect(m_two.report["controls"].toObject()["client"]).size(), QSize(517, 264));
}

void TestHighDpi::titleWindowIsTwiceAsLarge()
{
    const QSize one = size(m_one.report["title"].toObject()["grab"]);
    QCOMPARE(one, QSize(497, 282));
    QCOMPARE(size(m_two.report["title"].toObject()["grab"]), one * 2);
    QCOMPARE(m_two.shots["title-globe"].size(), one * 2);
}

void TestHighDpi::boxesKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("window"); // "" for the main window, else "title"
    QTest::addColumn<QString>("control");

    // One row per control the scale-1 report lists. A control missing at scale 2 fails its row on
    // the contains check.
    for (const QString &name : m_one.report["controls"].toObject().keys())
        QTest::addRow("%s", qPrintable(name)) << QString() << name;
    for (const QString &name : m_one.report["title"].toObject()["controls"].toObject().keys())
        QTest::addRow("title %s", qPrintable(name)) << QStringLiteral("title") << name;
}

void TestHighDpi::boxesKeepTheirPlaces()
{
    QFETCH(QString, window);
    QFETCH(QString, control);

    // An empty window name selects the report's top level; otherwise the nested title object is
    // used.
    const QJsonObject one = (window.isEmpty() ? m_one.report : m_one.report[window].toObject())["controls"].toObject();
    const QJsonObject two = (window.isEmpty() ? m_two.report : m_two.report[window].toObject())["controls"].toObject();
    QVERIFY(two.contains(control));
    // Boxes are compared in logical pixels, so they must be equal rather than doubled.
    QCOMPARE(rect(two[control]), rect(one[control]));
}

void TestHighDpi::picturesAreDrawnForTheScreen_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("picture"); // Pictures::Picture; -1 for the first ball

    const QString title = QStringLiteral("title");
    QTest::addRow("correct mark") << "main-correct" << QString() << "Image1(0)" << int(Pictures::Picture::CorrectMark);
    QTest::addRow("rocket") << "main-correct" << QString() << "Image2" << int(Pictures::Picture::Rocket);
    QTest::addRow("wrong mark") << "main-wrong" << QString() << "Image1(1)" << int(Pictures::Picture::WrongMark);
    QTest::addRow("banner") << "title-banner" << title << "Picture7" << int(Pictures::Picture::Banner);
    QTest::addRow("first ball") << "title-ball" << title << "Picture8(0)" << -1;
    QTest::addRow("globe") << "title-globe" << title << "Picture8(11)" << int(Pictures::Picture::Globe);
}

// On screen, a picture matches its drawing made for ratio 2, and not the
// drawing made for ratio 1 and enlarged; where its box lies partly outside
// the window, the visible part does.
void TestHighDpi::picturesAreDrawnForTheScreen()
{
    QFETCH(QString, shot);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, picture);

    // Boxes are read from the scale-2 report because that is the screen the pixels are checked
    // against.
    const QJsonObject controls =
        (window.isEmpty() ? m_two.report : m_two.report[window].toObject())["controls"].toObject();
    const QRect box = rect(controls[control]);
    QVERIFY(box.isValid());

    // For the ball, this is the first frame BallFrames derives from the ball picture at the given
    // ratio; for every other row, the picture itself.
    auto drawing = [picture](qreal ratio) {
        if (picture < 0)
            return BallFrames::derive(Pictures::image(Pictures::Picture::Ball, ratio)).first();
        return Pictures::image(Pictures::Picture(picture), ratio);
    };
    const QImage sharp = overWhite(drawing(2.0));
    // The ratio-1 drawing smoothly scaled up to the ratio-2 size: what the screen would show if
    // the picture were enlarged rather than drawn again.
    const QImage enlarged =
        overWhite(drawing(1.0).scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QCOMPARE(sharp.size(),
             Pictures::logicalSize(picture < 0 ? Pictures::Picture::Ball : Pictures::Picture(picture)) * 2);

    const QImage &screen = m_two.shots[shot];
    // The box is in logical pixels and the screenshot in device pixels, hence the doubling.
    const QPoint origin = box.topLeft() * 2;
    const QRect seen = QRect(origin, sharp.size()).intersected(screen.rect());
    // More than half of the drawing must be on screen, so a box lying mostly outside the window
    // cannot pass on a handful of pixels.
    QVERIFY(seen.width() * seen.height() > sharp.width() * sharp.height() / 2);

    int unlikeSharp = 0;
    int unlikeEnlarged = 0;
    for (int y = seen.top(); y <= seen.bottom(); ++y) {
        for (int x = seen.left(); x <= seen.right(); ++x) {
            const QRgb onScreen = screen.pixel(x, y);
            const QPoint inPicture = QPoint(x, y) - origin;
            // Tolerance 2 absorbs rounding in blending over white; tolerance 32 counts only clear
            // departures from the enlarged drawing.
            unlikeSharp += channelDifference(onScreen, sharp.pixel(inPicture)) > 2 ? 1 : 0;
            unlikeEnlarged += channelDifference(onScreen, enlarged.pixel(inPicture)) > 32 ? 1 : 0;
        }
    }
    QCOMPARE(unlikeSharp, 0);
    // More than 1 in 200 visible pixels must differ clearly from the enlargement. For a 206 × 210
    // area of 43260 pixels, that means more than 216.
    QVERIFY2(unlikeEnlarged > seen.width() * seen.height() / 200, qPrintable(QString::number(unlikeEnlarged)));
}

void TestHighDpi::noTextIsCutThatFitsAtOne_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("cutAtOne");

    for (int i = 0; i < int(std::size(TextCases)); ++i)
        QTest::addRow("%s", TextCases[i].row) << i << TextCases[i].cutAtOne;
}

void TestHighDpi::noTextIsCutThatFitsAtOne()
{
    QFETCH(int, index);
    QFETCH(bool, cutAtOne);

    // Index i in the report's texts is TextCases[i]; the next two lines confirm the label and the
    // text.
    const QJsonObject one = m_one.report["texts"].toArray()[index].toObject();
    const QJsonObject two = m_two.report["texts"].toArray()[index].toObject();
    QCOMPARE(one["label"].toString(), QLatin1String(TextCases[index].label));
    QCOMPARE(one["text"].toString(), QString::fromUtf16(TextCases[index].text));
    // Drawn against whole extents at both scales, printed only when a check fails.
    const QString sizes = QStringLiteral("at 1: %1 of %2 drawn; at 2: %3 of %4")
                              .arg(QJsonDocument(one["drawn"].toArray()).toJson(QJsonDocument::Compact),
                                   QJsonDocument(one["whole"].toArray()).toJson(QJsonDocument::Compact),
                                   QJsonDocument(two["drawn"].toArray()).toJson(QJsonDocument::Compact),
                                   QJsonDocument(two["whole"].toArray()).toJson(QJsonDocument::Compact));
    // Rows cut at scale 1 are only checked to be cut there. Every other row must also stay uncut
    // at scale 2.
    QVERIFY2(one["cut"].toBool() == cutAtOne, qPrintable(sizes));
    if (!cutAtOne)
        QVERIFY2(!two["cut"].toBool(), qPrintable(sizes));
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
