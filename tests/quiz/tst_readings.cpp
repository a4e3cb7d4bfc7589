// When a text offered as a choice is itself a reading of the answer asked.
#include "quiz/Readings.h"

#include <QTest>

class TestReadings : public QObject
{
    Q_OBJECT

private slots:
    void isReadingOf_data();
    void isReadingOf();
};

void TestReadings::isReadingOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reading");

    // Parts of the answer, and the answer itself.
    QTest::addRow("the same text") << u"シ・つかう"_qs << u"シ・つかう"_qs << true;
    QTest::addRow("its on reading") << u"シ"_qs << u"シ・つかう"_qs << true;
    QTest::addRow("its kun reading") << u"おさめる"_qs << u"ノウ・おさめる"_qs << true;
    QTest::addRow("both, the other way round") << u"つかう・シ"_qs << u"シ・つかう"_qs << true;
    QTest::addRow("another kanji's reading") << u"ケン"_qs << u"シ・つかう"_qs << false;
    QTest::addRow("the answer is only part of it") << u"ノウ・おさめる"_qs << u"おさめる"_qs << false;
    QTest::addRow("one part inside, one not") << u"シ・みる"_qs << u"シ・つかう"_qs << false;
    QTest::addRow("the start of a part") << u"シ"_qs << u"シチ・ななつ"_qs << false;
    QTest::addRow("the start of a kun reading") << u"つか"_qs << u"シ・つかう"_qs << false;
    QTest::addRow("a text that holds the answer") << u"シシ"_qs << u"シ"_qs << false;
    QTest::addRow("kanji in an answer") << u"一つ"_qs << u"イチ・一つ"_qs << true;

    // Katakana and hiragana are one reading.
    QTest::addRow("hiragana of a katakana part") << u"や"_qs << u"ヤ・よる"_qs << true;
    QTest::addRow("katakana of a hiragana answer") << u"イ"_qs << u"い"_qs << true;
    QTest::addRow("hiragana of a katakana answer") << u"い"_qs << u"イ"_qs << true;
    QTest::addRow("a mixed word") << u"ドろ"_qs << u"どロ"_qs << true;
    QTest::addRow("ヴ and ゔ") << u"ヴ"_qs << u"ゔ"_qs << true;
    QTest::addRow("small ヶ and ゖ") << u"ヶ"_qs << u"ゖ"_qs << true;
    QTest::addRow("iteration marks") << u"ヽ"_qs << u"ゝ"_qs << true;
    QTest::addRow("ヷ, which has no hiragana") << u"ヷ"_qs << u"ヷ・わ"_qs << true;
    QTest::addRow("ヷ is not わ") << u"わ"_qs << u"ヷ"_qs << false;
    QTest::addRow("ケ is not ゲ") << u"ケ"_qs << u"ゲ"_qs << false;
    QTest::addRow("か with a p-sound mark is not カ") << u"カ"_qs << u"か\u309a"_qs << false;

    // Half-width katakana, and voiced marks typed apart.
    QTest::addRow("half-width katakana") << u"ｼ"_qs << u"シ・つかう"_qs << true;
    QTest::addRow("a half-width voiced kana") << u"ｶﾞｸ"_qs << u"ガク・まなぶ"_qs << true;
    QTest::addRow("a half-width p-sound") << u"ﾊﾟﾝ"_qs << u"ぱん"_qs << true;
    QTest::addRow("half-width voiced is not unvoiced") << u"ｶｸ"_qs << u"ガク"_qs << false;
    QTest::addRow("a half-width separator") << u"ｼ･ﾂｶｳ"_qs << u"し・つかう"_qs << true;
    QTest::addRow("a combining voiced mark") << u"か\u3099く"_qs << u"ガク"_qs << true;
    QTest::addRow("full-width letters") << u"ＡＢＣ"_qs << u"ABC・えいご"_qs << true;

    // The long vowel mark stays a mark of its own.
    QTest::addRow("ー in both scripts") << u"カード"_qs << u"かーど"_qs << true;
    QTest::addRow("half-width ｰ") << u"ｺｰﾋｰ"_qs << u"コーヒー"_qs << true;
    QTest::addRow("ー is not the vowel") << u"カード"_qs << u"かあど"_qs << false;
    QTest::addRow("シー is not しい") << u"シー"_qs << u"しい"_qs << false;
    QTest::addRow("ー is not a dash") << u"カ-ド"_qs << u"カード"_qs << false;

    // Spaces around a part, and empty parts.
    QTest::addRow("spaces around the text") << u" シ "_qs << u"シ・つかう"_qs << true;
    QTest::addRow("spaces around the answer's parts") << u"つかう"_qs << u"シ ・ つかう"_qs << true;
    QTest::addRow("an ideographic space") << u"\u3000シ"_qs << u"シ・つかう"_qs << true;
    QTest::addRow("a space inside a part counts") << u"つ かう"_qs << u"シ・つかう"_qs << false;
    QTest::addRow("a trailing separator") << u"シ・"_qs << u"シ・つかう"_qs << true;
    QTest::addRow("separators only around") << u"・シ・・"_qs << u"シ"_qs << true;
    QTest::addRow("an answer with empty parts") << u"つかう"_qs << u"・シ・・つかう・"_qs << true;

    // A text without readings: only beside another.
    QTest::addRow("an empty text beside an answer") << QString() << u"シ・つかう"_qs << false;
    QTest::addRow("a blank text beside an answer") << u"  "_qs << u"シ"_qs << false;
    QTest::addRow("only a separator beside an answer") << u"・"_qs << u"シ"_qs << false;
    QTest::addRow("a reading beside an empty answer") << u"シ"_qs << QString() << false;
    QTest::addRow("two empty texts") << QString() << QString() << true;
    QTest::addRow("an empty text and a blank one") << QString() << u" ・ "_qs << true;
    QTest::addRow("a separator beside an empty answer") << u"・"_qs << QString() << true;
}

void TestReadings::isReadingOf()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(bool, reading);

    QCOMPARE(::isReadingOf(text, answer), reading);
}

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
