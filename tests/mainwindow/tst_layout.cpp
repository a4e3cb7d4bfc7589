// The main window as it is created: frame, controls, fonts, colours,
// stacking, pictures and timers.

#include "WindowFixture.h"

#include "Pictures.h"
#include "quiz/BonusDraw.h"
#include "quiz/TimerTable.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QRawFont>
#include <QTest>

namespace {

// Which family a control's font uses; None marks the controls that are not labels.
enum class Face {
    None,
    Fixed,
    Proportional
};

// The exact family strings QFont::family must return for fixed and proportional labels.
const QString FixedFace = QStringLiteral("ＭＳ ゴシック");
const QString ProportionalFace = QStringLiteral("ＭＳ Ｐゴシック");

// Front to back, as the window stacks them.
const QStringList FrontToBack{
    "Label9",    "Label8",    "Label7",    "Image2",    "Line1",     "Image1(0)", "Image1(1)",
    "Label6(0)", "Label2(3)", "Label2(2)", "Label2(1)", "Label3(3)", "Label3(2)", "Label3(1)",
    "Label1",    "Label6(1)", "Label5(1)", "Label5(0)", "Label4(1)", "Label4(0)", "Image3",
};

// Finds the darkest pixel by HSL lightness. Starting from white, an all-white image returns white,
// and among equally dark pixels the first in row order wins.
QColor darkestPixel(const QImage &image)
{
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
    }
    return darkest;
}

} // namespace

Q_DECLARE_METATYPE(Timer)

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
    void controls_data();
    void controls();
    void fontsDrawTheirTexts_data();
    void fontsDrawTheirTexts();
    void stackingOrder();
    void frontmostControl_data();
    void frontmostControl();
    void counterBoxAndBackground();
    void disabledChoiceIsGreyed();
    void wideTextIsDrawnNarrower_data();
    void wideTextIsDrawnNarrower();
    void marksShowThroughEachOther();
    void rocketIsPlacedAtItsTop_data();
    void rocketIsPlacedAtItsTop();
    void timers_data();
    void timers();
    void enablingARunningTimerKeepsItsRhythm();
    void startUpState();
};

void TestLayout::windowFrame()
{
    WindowFixture w;
    QVERIFY(w.start());
    QCOMPARE(w.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("もじのもり　ver.2.5"));
    QVERIFY(!w.form->windowIcon().isNull());
    // The icon provides its 30 × 28 size without scaling.
    QCOMPARE(w.form->windowIcon().actualSize(QSize(30, 28)), QSize(30, 28));

    const Qt::WindowFlags flags = w.form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The client area is 6204 x 3168 twips; the window cannot be resized.
    QCOMPARE(w.client()->size(), QSize(517, 264));
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(w.form->minimumSize(), w.form->maximumSize());
    QCOMPARE(w.form->size(), w.form->minimumSize());
    // The client area reaches the window's bottom edge; whatever lies above it takes the rest of
    // the height.
    QCOMPARE(w.client()->geometry().bottom(), w.form->height() - 1);

    QCOMPARE(w.client()->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(w.client()->autoFillBackground());

    // The corner picture lies at the top-left corner, under every control.
    auto *corner = w.control("corner");
    QVERIFY(corner);
    QCOMPARE(corner->geometry(), QRect(0, 0, 34, 49));
    // Index 0 among the client's children is the back of the stack.
    QCOMPARE(w.client()->children().indexOf(corner), 0);
}

void TestLayout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");     // logical pixels, 12 twips each
    QTest::addColumn<int>("face");      // Face
    QTest::addColumn<int>("pixelSize"); // points x 5/3
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");

    // Face has no declared metatype, so it travels through the rows as an int.
    const auto fixed = int(Face::Fixed);
    const auto prop = int(Face::Proportional);
    const auto none = int(Face::None);
    const QColor orange(0xFF, 0x80, 0x00), red(Qt::red), black(Qt::black), blue(Qt::blue);
    const QColor green(0x00, 0x80, 0x00), brightGreen(0x00, 0xC0, 0x00);

    // Boxes: 240,240,1335,495 twips is 20,20 to 131.25,61.25 -> 20,20,111,41.
    QTest::addRow("Label9") << "Label9" << QRect(20, 20, 111, 41) << prop << 26 << orange << false << true
                            << "レベル１";
    QTest::addRow("Label8") << "Label8" << QRect(130, 10, 101, 41) << fixed << 30 << black << false << true << "0";
    // Label7 and Image2, the bonus number and the rocket, start hidden, as do both marks below.
    QTest::addRow("Label7") << "Label7" << QRect(260, 10, 31, 31) << fixed << 30 << orange << false << false << "１";
    QTest::addRow("Image2") << "Image2" << QRect(260, 220, 26, 71) << none << 0 << QColor() << false << false << "";
    QTest::addRow("Line1") << "Line1" << QRect(420, 0, 1, 70) << none << 0 << QColor() << false << true << "";
    // The two marks share the top-left 370,80; the wrong mark is 3 pixels larger each way.
    QTest::addRow("Image1(0)") << "Image1(0)" << QRect(370, 80, 103, 105) << none << 0 << QColor() << false << false
                               << "";
    QTest::addRow("Image1(1)") << "Image1(1)" << QRect(370, 80, 106, 108) << none << 0 << QColor() << false << false
                               << "";
    QTest::addRow("Label6(0)") << "Label6(0)" << QRect(180, 150, 171, 41) << fixed << 30 << red << true << true << "";
    QTest::addRow("Label2(3)") << "Label2(3)" << QRect(70, 200, 211, 51) << fixed << 28 << black << false << true << "";
    QTest::addRow("Label2(2)") << "Label2(2)" << QRect(70, 140, 211, 51) << fixed << 28 << black << false << true << "";
    QTest::addRow("Label2(1)") << "Label2(1)" << QRect(70, 80, 211, 51) << fixed << 28 << black << false << true << "";
    QTest::addRow("Label3(3)") << "Label3(3)" << QRect(20, 200, 41, 41) << fixed << 24 << blue << false << true << "３";
    QTest::addRow("Label3(2)") << "Label3(2)" << QRect(20, 140, 41, 41) << fixed << 24 << blue << false << true << "２";
    QTest::addRow("Label3(1)") << "Label3(1)" << QRect(20, 80, 41, 41) << fixed << 24 << blue << false << true << "１";
    // The prompt's 120 pixels is 72 points × 5/3.
    QTest::addRow("Label1") << "Label1" << QRect(210, 90, 141, 141) << fixed << 120 << red << false << true << "";
    QTest::addRow("Label6(1)") << "Label6(1)" << QRect(180, 80, 171, 91) << fixed << 46 << red << true << true << "";
    QTest::addRow("Label5(1)") << "Label5(1)" << QRect(430, 0, 71, 31) << fixed << 15 << red << false << true
                               << "まちがい";
    QTest::addRow("Label5(0)") << "Label5(0)" << QRect(350, 0, 51, 31) << fixed << 15 << green << false << true
                               << "正解数";
    // Reaches 4 pixels past the right edge of the client area, which clips it.
    QTest::addRow("Label4(1)") << "Label4(1)" << QRect(450, 20, 71, 61) << fixed << 30 << red << false << true << "";
    QTest::addRow("Label4(0)") << "Label4(0)" << QRect(360, 20, 71, 61) << fixed << 30 << brightGreen << false << true
                               << "";
    QTest::addRow("Image3") << "Image3" << QRect(330, 0, 181, 71) << none << 0 << QColor() << false << true << "";
}

// Checks each control as the window creates it, before start-up fills in any text.
void TestLayout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(int, face);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    QFETCH(bool, centred);
    QFETCH(bool, shown);
    QFETCH(QString, text);

    WindowFixture w;
    w.form->show(); // no start-up: the controls as created
    QVERIFY(QTest::qWaitForWindowExposed(w.form));

    QWidget *widget = w.control(name);
    QVERIFY2(widget, qPrintable(name));
    // Every control sits directly on the client area.
    QCOMPARE(widget->parentWidget(), w.client());
    QCOMPARE(widget->geometry(), box);
    QCOMPARE(widget->isVisible(), shown);
    QVERIFY(widget->isEnabled());

    auto *label = qobject_cast<QLabel *>(widget);
    // Controls with a face must be QLabels and the rest must not be, so pictures and the line are
    // checked for geometry and visibility only.
    QCOMPARE(label != nullptr, face != int(Face::None));
    if (!label)
        return;

    const QFont font = label->font();
    QCOMPARE(font.family(), face == int(Face::Fixed) ? FixedFace : ProportionalFace);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // Same colour active and inactive, so text keeps its colour when the window loses focus.
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), colour);
    QCOMPARE(label->palette().color(QPalette::Inactive, QPalette::WindowText), colour);
    // Every label is top aligned; only the two solved labels are centred.
    QCOMPARE(label->alignment(), Qt::AlignTop | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    QCOMPARE(label->text(), text);
    // Plain text format, so a label's text is never read as rich text.
    QCOMPARE(label->textFormat(), Qt::PlainText);

    // Only the score box is opaque and framed.
    const bool scoreBox = name == QLatin1String("Label8");
    QCOMPARE(label->autoFillBackground(), scoreBox);
    QCOMPARE(label->frameShadow() == QFrame::Sunken && label->frameWidth() > 0, scoreBox);
    if (scoreBox)
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
}

void TestLayout::fontsDrawTheirTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sample"); // what the label shows in play

    QTest::addRow("level name") << "Label9"
                                << "レベル１２３４５６";
    QTest::addRow("score") << "Label8"
                           << "-0123456789";
    QTest::addRow("bonus") << "Label7"
                           << "01234567891";
    QTest::addRow("solved answer") << "Label6(0)"
                                   << "かんじ・もりはやしヤマ";
    QTest::addRow("choice") << "Label2(1)"
                            << "いち、みぎ・あめカタカナ";
    QTest::addRow("numbers") << "Label3(1)"
                             << "１２３";
    QTest::addRow("prompt") << "Label1"
                            << "一右雨円王音下火花貝学気九休玉金空月犬見漢字森林";
    QTest::addRow("solved prompt") << "Label6(1)"
                                   << "一右雨円王音漢字森林";
    QTest::addRow("titles") << "Label5(0)"
                            << "正解数まちがい";
    QTest::addRow("counts") << "Label4(1)"
                            << "0123456789";
}

// The resolved face itself must hold the glyphs: a label that borrows them
// from some other font gets the other font's metrics and no longer fits.
void TestLayout::fontsDrawTheirTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, sample);

    WindowFixture w;
    QLabel *label = w.label(name);
    QVERIFY(label);

    const QFont font = label->font();
    const QString resolved = QFontInfo(font).family();
    // The face actually used must be the requested family or one of its registered substitutes.
    const QStringList acceptable = QStringList{font.family()} + QFont::substitutes(font.family());
    QVERIFY2(acceptable.contains(resolved, Qt::CaseInsensitive), qPrintable(resolved));

    // The first stand-in the machine has is the one used.
    if (!QFontDatabase::hasFamily(font.family())) {
        QString firstInstalled;
        for (const QString &family : QFont::substitutes(font.family())) {
            if (QFontDatabase::hasFamily(family)) {
                firstInstalled = family;
                break;
            }
        }
        QCOMPARE(resolved.toLower(), firstInstalled.toLower());
    }

    // The raw font is the face actually chosen. It must be the resolved family and hold every
    // character of the sample and of the label's current text.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName().toLower(), resolved.toLower());
    for (const QChar c : sample + label->text())
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QStringLiteral("%1 lacks %2").arg(resolved, c)));
}

// Qt keeps children back to front, so reversing FrontToBack gives the expected order. Children not
// in the list, such as the corner picture, are skipped.
void TestLayout::stackingOrder()
{
    WindowFixture w;
    QStringList backToFront;
    for (QObject *child : w.client()->children()) {
        if (FrontToBack.contains(child->objectName()))
            backToFront.append(child->objectName());
    }
    QStringList expected = FrontToBack;
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(backToFront, expected);
}

void TestLayout::frontmostControl_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("frontmost"); // empty: the background

    // 2700,2000 twips is 225 and about 167 pixels, inside both choice 2's box 70,140,211,51 and
    // the solved answer's 180,150,171,41; the front one must be reported.
    QTest::addRow("solved answer over choice 2") << QPoint(2700, 2000) << "Label6(0)";
    QTest::addRow("choice 2 left of the solved answer") << QPoint(1200, 2000) << "Label2(2)";
    QTest::addRow("rocket over choice 3") << QPoint(3240, 2800) << "Image2";
    QTest::addRow("choice 1 over the solved prompt") << QPoint(3000, 1200) << "Label2(1)";
    QTest::addRow("prompt over the solved prompt") << QPoint(3600, 1300) << "Label1";
    QTest::addRow("choice 3 over the prompt") << QPoint(3000, 2500) << "Label2(3)";
    QTest::addRow("correct mark over wrong mark") << QPoint(4800, 1500) << "Image1(0)";
    QTest::addRow("wrong mark beyond the correct one") << QPoint(5700, 2244) << "Image1(1)";
    QTest::addRow("title over correct count") << QPoint(4500, 300) << "Label5(0)";
    QTest::addRow("title over wrong count") << QPoint(5500, 300) << "Label5(1)";
    // 5040,600 twips is 420,50, on the one-pixel line, yet childAt must pass over it to the count
    // behind.
    QTest::addRow("line lets the count take the click") << QPoint(5040, 600) << "Label4(0)";
    QTest::addRow("counter box") << QPoint(4000, 600) << "Image3";
    // The corner picture covers 100,100 twips, about 8,8 pixels, but childAt must report no
    // control there.
    QTest::addRow("corner picture is background") << QPoint(100, 100) << "";
    QTest::addRow("empty background") << QPoint(100, 3100) << "";
}

// With every control shown, the rocket at its start and the bonus number at
// the top of its path.
void TestLayout::frontmostControl()
{
    QFETCH(QPoint, twips);
    QFETCH(QString, frontmost);

    WindowFixture w;
    w.form->setLabelVisible(Label::BonusNumber, true);
    for (Image image : {Image::CorrectMark, Image::WrongMark, Image::Rocket})
        w.form->setImageVisible(image, true);
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form));

    // childAt returns the topmost visible child at the client point, or null over bare background.
    QWidget *hit = w.client()->childAt(WindowFixture::clientPoint(twips.x(), twips.y()));
    QCOMPARE(hit ? hit->objectName() : QString(), frontmost);
}

void TestLayout::counterBoxAndBackground()
{
    WindowFixture w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form));
    const QImage shot = w.client()->grab().toImage();
    QCOMPARE(shot.size(), QSize(517, 264));

    const QColor black(Qt::black), white(Qt::white);
    // Image3's box 330,0,181,71 gives edges at x 330 and 510 and at y 0 and 70.
    QCOMPARE(shot.pixelColor(330, 40), black); // left edge of the counter box
    QCOMPARE(shot.pixelColor(510, 40), black); // right edge
    QCOMPARE(shot.pixelColor(340, 0), black);  // top edge
    QCOMPARE(shot.pixelColor(340, 70), black); // bottom edge
    // The divider is the single column x 420, reaching down to row 69.
    QCOMPARE(shot.pixelColor(420, 69), black); // the divider, down to the bottom edge
    QCOMPARE(shot.pixelColor(421, 69), white);
    QCOMPARE(shot.pixelColor(419, 69), white);
    QCOMPARE(shot.pixelColor(340, 40), white); // inside the box: transparent labels on white
    QCOMPARE(shot.pixelColor(5, 5), white);    // the corner picture
    QCOMPARE(shot.pixelColor(500, 250), white);
}

void TestLayout::disabledChoiceIsGreyed()
{
    WindowFixture w;
    w.form->setLabelText(Label::Choice1, QStringLiteral("かんじ"));
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form));
    QLabel *choice = w.label("Label2(1)");

    // The darkest pixel of the drawn text must be near black while enabled.
    const QColor enabled = darkestPixel(choice->grab().toImage());
    QVERIFY2(enabled.lightness() < 40, qPrintable(enabled.name()));

    w.form->setLabelEnabled(Label::Choice1, false);
    QVERIFY(!choice->isEnabled());
    const QColor disabled = darkestPixel(choice->grab().toImage());
    // Disabled text must be a mid grey, lighter than the enabled text yet not white, with no hue.
    QVERIFY2(disabled.lightness() > 90 && disabled.lightness() < 240, qPrintable(disabled.name()));
    QCOMPARE(disabled.hslSaturation(), 0);

    w.form->setLabelEnabled(Label::Choice1, true);
    // Enabling again must restore the exact colour.
    QCOMPARE(darkestPixel(choice->grab().toImage()), enabled);
}

void TestLayout::wideTextIsDrawnNarrower_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("narrowed");

    QTest::addRow("short solved answer") << "Label6(0)"
                                         << "キン・かね" << false;
    QTest::addRow("long solved answer") << "Label6(0)"
                                        << "ヒョウ・こおり" << true;
    QTest::addRow("longest choice of the levels") << "Label2(1)"
                                                  << "ヒョウ・こおり" << false;
    QTest::addRow("overlong choice") << "Label2(1)"
                                     << "ショウ・あきなう・あきない" << true;
    QTest::addRow("lowest score") << "Label8"
                                  << "-32768" << false;
    QTest::addRow("highest count") << "Label4(1)"
                                   << "32767" << true;
}

// A text wider than its box keeps its height and every character, drawn
// narrower on one line.
void TestLayout::wideTextIsDrawnNarrower()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, narrowed);

    WindowFixture w;
    QLabel *label = w.label(name);
    const int pixelSize = label->font().pixelSize();
    // Maps the object name to the Label role setLabelText takes; any other name falls to
    // WrongCount.
    const Label which = name == "Label6(0)" ? Label::SolvedAnswer
        : name == "Label2(1)"               ? Label::Choice1
        : name == "Label8"                  ? Label::Score
                                            : Label::WrongCount;

    w.form->setLabelText(which, text);
    QCOMPARE(label->text(), text);
    // Text is narrowed by stretch, never by shrinking the pixel size or wrapping.
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QVERIFY(!label->wordWrap());
    const int stretch = label->font().stretch();
    // Any stretch other than AnyStretch or Unstretched counts as narrowing, and it must appear
    // exactly for the rows marked narrowed.
    QCOMPARE(stretch != QFont::AnyStretch && stretch != QFont::Unstretched, narrowed);
    // With the narrowed font, the whole text fits in the label's contents width.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width());

    // A short text afterwards gets the full width back.
    w.form->setLabelText(which, QStringLiteral("1"));
    QVERIFY(label->font().stretch() == QFont::AnyStretch || label->font().stretch() == QFont::Unstretched);
}

// Where the correct mark is transparent, the wrong mark under it shows.
void TestLayout::marksShowThroughEachOther()
{
    WindowFixture w;
    w.form->setImageVisible(Image::CorrectMark, true);
    w.form->setImageVisible(Image::WrongMark, true);
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form));
    const QImage shot = w.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both pictures are taken at their default ratio and converted to ARGB32 so alpha reads
    // directly.
    const QImage correct = Pictures::image(Pictures::Picture::CorrectMark).convertToFormat(QImage::Format_ARGB32);
    const QImage wrong = Pictures::image(Pictures::Picture::WrongMark).convertToFormat(QImage::Format_ARGB32);
    // The shared top-left of both marks, in pixels.
    const QPoint origin(370, 80);

    int wrongSeen = 0, correctSeen = 0;
    // The loop covers the wrong mark, the larger of the two; points beyond the correct mark's edge
    // count as clear in it.
    for (int y = 0; y < wrong.height(); ++y) {
        for (int x = 0; x < wrong.width(); ++x) {
            const bool correctOpaque = correct.rect().contains(x, y) && qAlpha(correct.pixel(x, y)) == 255;
            const bool correctClear = !correct.rect().contains(x, y) || qAlpha(correct.pixel(x, y)) == 0;
            const QRgb onScreen = shot.pixel(origin + QPoint(x, y));
            if (correctOpaque) {
                // An opaque pixel must appear exactly, with alpha forced to 255 to match the RGB32
                // shot.
                QCOMPARE(onScreen, correct.pixel(x, y) | 0xFF000000);
                ++correctSeen;
            } else if (correctClear && qAlpha(wrong.pixel(x, y)) == 255) {
                QCOMPARE(onScreen, wrong.pixel(x, y) | 0xFF000000);
                ++wrongSeen;
            } else if (correctClear && qAlpha(wrong.pixel(x, y)) == 0) {
                // Where both marks are clear, the white client background shows. Partly
                // transparent pixels of either mark are not checked.
                QCOMPARE(onScreen, qRgb(255, 255, 255));
            }
        }
    }
    QVERIFY(correctSeen > 0);
    QVERIFY(wrongSeen > 0);
}

void TestLayout::rocketIsPlacedAtItsTop_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("y"); // pixels

    // Tops in twips are divided by 12. 2640 gives 220, and 1000.4 gives 83.37, drawn at 83. 2526
    // gives 210.5, drawn at 211, and -114 gives -9.5, drawn at -10, so halves round away from
    // zero.
    QTest::addRow("start") << 2640.0 << 220;
    QTest::addRow("first step, half a pixel") << 2526.0 << 211;
    QTest::addRow("end of the rise") << 360.0 << 30;
    QTest::addRow("fraction of a twip") << 1000.4 << 83;
    QTest::addRow("above the client area") << -114.0 << -10;
}

void TestLayout::rocketIsPlacedAtItsTop()
{
    QFETCH(double, top);
    QFETCH(int, y);

    WindowFixture w;
    // The window places the rocket where the bonus draw starts it.
    QCOMPARE(w.control("Image2")->y(), Twips::toPixels(BonusDraw::RocketStartTop));
    w.form->setImageTop(Image::Rocket, top);
    // Only the top moves; x stays at 260.
    QCOMPARE(w.control("Image2")->pos(), QPoint(260, y));
}

void TestLayout::timers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Timer>("role");

    QTest::addRow("feedback") << "Timer1" << Timer::Feedback;
    QTest::addRow("rocket rise") << "Timer2" << Timer::RocketRise;
    QTest::addRow("bonus spin") << "Timer3" << Timer::BonusSpin;
    QTest::addRow("prompt") << "Timer4" << Timer::Prompt;
}

// Each timer runs as the timer table says, and is the one the rules switch.
void TestLayout::timers()
{
    QFETCH(QString, name);
    QFETCH(Timer, role);

    // Finds the TimerTable entry for this role; every role must have one.
    const auto setting =
        std::find_if(TimerTable.begin(), TimerTable.end(), [role](const TimerSetting &s) { return s.timer == role; });
    QVERIFY(setting != TimerTable.end());

    WindowFixture w;
    QTimer *timer = w.timer(name);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), setting->intervalMs);
    QCOMPARE(timer->isActive(), setting->runningAtStart);
    QVERIFY(!timer->isSingleShot());
    // The window directly owns exactly TimerCount timers.
    QCOMPARE(w.form->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), TimerCount);

    const Timer which = role;
    // The role switches the same QTimer that is found by its object name.
    w.form->setTimerEnabled(which, false);
    QVERIFY(!timer->isActive());
    w.form->setTimerEnabled(which, true);
    QVERIFY(timer->isActive());
}

void TestLayout::enablingARunningTimerKeepsItsRhythm()
{
    WindowFixture w;
    QTimer *timer = w.timer("Timer4");
    // The prompt timer runs from creation, so the wait leaves it part-way through its period.
    QTest::qWait(300);
    const int before = timer->remainingTime();
    QVERIFY(before <= 700);
    // Enabling a timer that is already running must not restart it; a restart would set the
    // remaining time back to the whole interval, above the value read before.
    w.form->setTimerEnabled(Timer::Prompt, true);
    QVERIFY(timer->remainingTime() <= before);
}

// What start-up leaves on screen before the first answer.
void TestLayout::startUpState()
{
    WindowFixture w;
    QVERIFY(w.start());

    QCOMPARE(w.label("Label8")->text(), QStringLiteral("0"));
    QCOMPARE(w.label("Label9")->text(), QStringLiteral("レベル１"));
    QCOMPARE(w.label("Label1")->text(), QString()); // until the prompt timer writes it
    for (const char *empty : {"Label4(0)", "Label4(1)", "Label6(0)", "Label6(1)"})
        QCOMPARE(w.label(empty)->text(), QString());

    // The choices hold the answers of level 1, the first entry's among them.
    QStringList choices;
    for (const char *choice : {"Label2(1)", "Label2(2)", "Label2(3)"}) {
        // Every choice must hold a level-1 answer. Entry 0's answer must be among them and sit at
        // the choice the rules hold as the answer.
        QVERIFY(w.label(choice)->text().startsWith(QStringLiteral("L1A")));
        choices.append(w.label(choice)->text());
    }
    QVERIFY(choices.contains(QStringLiteral("L1A0")));
    QCOMPARE(w.label(QStringLiteral("Label2(%1)").arg(w.form->rules().question().answerChoice))->text(),
             QStringLiteral("L1A0"));

    for (const char *hidden : {"Label7", "Image1(0)", "Image1(1)", "Image2"})
        QVERIFY2(!w.control(hidden)->isVisible(), hidden);
    // All six level items of the menu are shown after start-up.
    for (int level = 1; level <= 6; ++level)
        QVERIFY(w.form->isLevelItemShown(level));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
