// A label's text drawn narrower when it is too wide, with the fitting
// stretch remembered per text: whatever came before, a text must get the
// font that measuring it afresh gives.

#include "Fonts.h"
#include "TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

namespace {

// A choice box of the main window: 211 pixels, the fixed face at 28 pixels.
std::unique_ptr<QLabel> choiceBox()
{
    auto label = std::make_unique<QLabel>();
    label->setFixedSize(211, 51);
    label->setFont(Fonts::gothic(Fonts::Face::Fixed, 16.8));
    return label;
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

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rememberedFitIsTheMeasuredOne_data();
    void rememberedFitIsTheMeasuredOne();
    void manyTextsStillFit();
};

void TestTextFit::initTestCase()
{
    Fonts::installSubstitutions();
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
