// A label's text drawn narrower when it is too wide. The fit is checked
// against what Qt itself draws and measures, never against TextFit's own
// arithmetic: the text as the label paints it is all there, and it is drawn
// no narrower than it must be. The fitting stretch is remembered per text:
// whatever came before, a text must get the font that measuring it afresh
// gives.

#include "Fonts.h"
#include "TextFit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// Label boxes of the main window, in pixels, with their fonts.
enum class Box {
    Choice,       // 211 x 51, the fixed face at 28 pixels
    SolvedAnswer, // 171 x 41, 30 pixels, centred
    Score,        // 101 x 41, 30 pixels, in a sunken frame with an indent
    Count,        // 71 x 61, 30 pixels
};

std::unique_ptr<QLabel> makeBox(Box box)
{
    auto label = std::make_unique<QLabel>();
    switch (box) {
    case Box::Choice:
        label->setFixedSize(211, 51);
        label->setFont(Fonts::gothic(Fonts::Face::Fixed, 16.8));
        break;
    case Box::SolvedAnswer:
        label->setFixedSize(171, 41);
        label->setFont(Fonts::gothic(Fonts::Face::Fixed, 18));
        label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        break;
    case Box::Score:
        label->setFixedSize(101, 41);
        label->setFont(Fonts::gothic(Fonts::Face::Fixed, 18));
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        label->setIndent(1);
        break;
    case Box::Count:
        label->setFixedSize(71, 61);
        label->setFont(Fonts::gothic(Fonts::Face::Fixed, 18));
        break;
    }
    return label;
}

std::unique_ptr<QLabel> choiceBox()
{
    return makeBox(Box::Choice);
}

// The font a label gets for `text` from a TextFit that has seen nothing else.
QFont freshFit(const QString &text)
{
    auto label = choiceBox();
    TextFit fit(label.get());
    label->setText(text);
    fit.apply();
    return label->font();
}

// The first and last pixel columns of `area` in `image` that hold ink.
struct Ink
{
    int first = -1;
    int last = -1;
    [[nodiscard]] int width() const { return first < 0 ? 0 : last - first + 1; }
};

Ink inkIn(const QImage &image, const QRect &area)
{
    Ink ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (ink.first < 0)
                    ink.first = x;
                ink.last = x;
                break;
            }
        }
    }
    return ink;
}

// The ink the label paints inside its frame, on a transparent ground.
Ink paintedInk(QLabel *label)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return inkIn(image, label->contentsRect());
}

// The ink of `text` in `font` on a canvas with room to spare.
Ink freeInk(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int margin = 2 * metrics.height();
    QImage image(metrics.horizontalAdvance(text) + 2 * margin, 2 * metrics.height(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(margin, metrics.ascent()), text);
    painter.end();
    return inkIn(image, image.rect());
}

// The width QLabel lays a line of text out in.
int room(const QLabel *label)
{
    return label->contentsRect().width() - qMax(label->indent(), 0);
}

double advance(const QString &text, const QFont &font, int stretch)
{
    QFont stretched = font;
    stretched.setStretch(stretch);
    return QFontMetricsF(stretched).horizontalAdvance(text);
}

} // namespace

Q_DECLARE_METATYPE(Box)

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsAsQtDrawsIt_data();
    void fitsAsQtDrawsIt();
    void rememberedFitIsTheMeasuredOne_data();
    void rememberedFitIsTheMeasuredOne();
    void manyTextsStillFit();
};

void TestTextFit::initTestCase()
{
    Fonts::installSubstitutions();
}

void TestTextFit::fitsAsQtDrawsIt_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("narrowed");

    QTest::addRow("choice that fits") << Box::Choice << QStringLiteral("ヒョウ・こおり") << false;
    QTest::addRow("overlong choice") << Box::Choice << QStringLiteral("ショウ・あきなう・あきない") << true;
    QTest::addRow("much longer choice") << Box::Choice << QStringLiteral("ショウ・あきなう・あきないもの") << true;
    QTest::addRow("Latin choice") << Box::Choice << QStringLiteral("Mmmmmmmmmmmmmmmm") << true;
    QTest::addRow("solved answer that fits") << Box::SolvedAnswer << QStringLiteral("キン・かね") << false;
    QTest::addRow("long solved answer, centred") << Box::SolvedAnswer << QStringLiteral("ヒョウ・こおり") << true;
    QTest::addRow("lowest score in its frame") << Box::Score << QStringLiteral("-32768") << false;
    QTest::addRow("score wider than its frame") << Box::Score << QStringLiteral("-32768-") << true;
    QTest::addRow("count that fits") << Box::Count << QStringLiteral("9999") << false;
    QTest::addRow("highest count") << Box::Count << QStringLiteral("32767") << true;
}

// Whatever the box, the text the label paints is all inside it, and it is
// narrowed only as far as it must be: one step of stretch less would not
// fit, and a text that fits at full width is not narrowed at all.
void TestTextFit::fitsAsQtDrawsIt()
{
    QFETCH(Box, box);
    QFETCH(QString, text);
    QFETCH(bool, narrowed);

    auto label = makeBox(box);
    const QFont unstretched = label->font();
    TextFit fit(label.get());
    label->setText(text);
    fit.apply();
    const QFont font = label->font();
    QCOMPARE(font.pixelSize(), unstretched.pixelSize());
    QCOMPARE(font.family(), unstretched.family());

    const int stretch = font.stretch();
    QCOMPARE(stretch < QFont::Unstretched, narrowed);
    const double fullWidth = advance(text, font, QFont::Unstretched);
    QCOMPARE(fullWidth > room(label.get()), narrowed);

    // Nothing cut off: the label paints all the ink the text has.
    const Ink painted = paintedInk(label.get());
    const Ink whole = freeInk(text, font);
    QVERIFY2(painted.width() >= whole.width() - 1,
             qPrintable(QStringLiteral("%1 of %2 columns painted").arg(painted.width()).arg(whole.width())));

    // No narrower than it must be.
    if (narrowed) {
        const double oneStepWider = advance(text, font, stretch + 1);
        QVERIFY2(oneStepWider > room(label.get()) - 1,
                 qPrintable(QStringLiteral("stretch %1 + 1 still fits: %2 of %3 pixels")
                                .arg(stretch)
                                .arg(oneStepWider)
                                .arg(room(label.get()))));
    }
}

void TestTextFit::rememberedFitIsTheMeasuredOne_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("narrowed"); // how many of them are drawn narrower

    const QString wide = QStringLiteral("ショウ・あきなう・あきない");
    const QString wider = QStringLiteral("ショウ・あきなう・あきないもの");
    const QString fits = QStringLiteral("イチ・ひとつ");
    QTest::addRow("wide, short, wide again") << QStringList{wide, fits, wide} << 2;
    QTest::addRow("two wide ones in turn") << QStringList{wide, wider, wide, wider} << 4;
    QTest::addRow("short after short") << QStringList{fits, QStringLiteral("1"), fits} << 0;
    QTest::addRow("empty between") << QStringList{wider, QString(), wider, QString()} << 2;
}

void TestTextFit::rememberedFitIsTheMeasuredOne()
{
    QFETCH(QStringList, texts);
    QFETCH(int, narrowed);

    auto label = choiceBox();
    TextFit fit(label.get());
    int drawnNarrower = 0;
    for (const QString &text : texts) {
        label->setText(text);
        fit.apply();
        QCOMPARE(label->font(), freshFit(text));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width());
        drawnNarrower += label->font().stretch() < QFont::Unstretched ? 1 : 0;
    }
    QCOMPARE(drawnNarrower, narrowed);
}

// Counts and scores bring new texts all day; past what the fit remembers it
// keeps fitting them as measured.
void TestTextFit::manyTextsStillFit()
{
    auto label = choiceBox();
    TextFit fit(label.get());
    const QString wide = QStringLiteral("ショウ・あきなう・あきない");
    for (int n = 0; n < 600; ++n) {
        const QString text = n % 7 == 0 ? wide : QString::number(n);
        label->setText(text);
        fit.apply();
        if (n % 50 == 0 || n % 7 == 0)
            QCOMPARE(label->font(), freshFit(text));
    }
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
