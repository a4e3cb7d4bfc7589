// When a text offered as a choice is itself a reading of the answer asked.
#include "quiz/Readings.h"
#include "quiz/TaughtReadings.h"

#include <QTest>

class TestReadings : public QObject
{
    Q_OBJECT

private slots:
    void isReadingOf_data();
    void isReadingOf();
    void isAlike_data();
    void isAlike();
    void taughtReadings_data();
    void taughtReadings();
    void primarySchoolTable_data();
    void primarySchoolTable();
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
    // The relation runs one way: every part of the text must be a part of the answer, so a text
    // fails when it has a part the answer lacks, even if it holds the whole answer.
    QTest::addRow("the answer is only part of it") << u"ノウ・おさめる"_qs << u"おさめる"_qs << false;
    QTest::addRow("one part inside, one not") << u"シ・みる"_qs << u"シ・つかう"_qs << false;
    // Parts are compared whole, so a prefix of a part, like シ of シチ or つか of つかう, is no reading.
    QTest::addRow("the start of a part") << u"シ"_qs << u"シチ・ななつ"_qs << false;
    QTest::addRow("the start of a kun reading") << u"つか"_qs << u"シ・つかう"_qs << false;
    QTest::addRow("a text that holds the answer") << u"シシ"_qs << u"シ"_qs << false;
    // Kanji inside a part are compared as written, so the part 一つ matches the text 一つ character
    // for character.
    QTest::addRow("kanji in an answer") << u"一つ"_qs << u"イチ・一つ"_qs << true;

    // A word in both scripts holds its kanji's on reading in katakana.
    QTest::addRow("イン of にゅうイン") << u"イン"_qs << u"にゅうイン"_qs << true;
    // A katakana run inside a mixed word counts as a reading of its own and is folded like any
    // other, so いん matches the run イン of にゅうイン.
    QTest::addRow("いん of にゅうイン") << u"いん"_qs << u"にゅうイン"_qs << true;
    QTest::addRow("カン of としょカン") << u"カン"_qs << u"としょカン"_qs << true;
    QTest::addRow("ケン of ケンきゅう") << u"ケン"_qs << u"ケンきゅう"_qs << true;
    QTest::addRow("ハイ of ハイく") << u"ハイ"_qs << u"ハイく"_qs << true;
    QTest::addRow("カン of カンじる, beside another reading") << u"カン"_qs << u"カンじる・かんずる"_qs << true;
    QTest::addRow("half-width ｲﾝ of にゅうイン") << u"ｲﾝ"_qs << u"にゅうイン"_qs << true;
    // Only katakana runs are taken out of a mixed word: its hiragana にゅう is no reading, and
    // neither is イ, a fragment of the run イン.
    QTest::addRow("the hiragana of a word is not") << u"にゅう"_qs << u"にゅうイン"_qs << false;
    QTest::addRow("nor part of its katakana") << u"イ"_qs << u"にゅうイン"_qs << false;
    QTest::addRow("a word is no reading of its katakana") << u"ケンきゅう"_qs << u"ケン"_qs << false;
    // Each katakana run of a word is a separate reading: ドきラ yields ド and ラ, and the text ド・ラ has
    // both.
    QTest::addRow("both runs of a word") << u"ド・ラ"_qs << u"ドきラ"_qs << true;
    // A word written wholly in katakana is not split into runs, so ラーメン stays one reading and ラー
    // is only its prefix.
    QTest::addRow("a word all in katakana is one reading") << u"ラー"_qs << u"ラーメン"_qs << false;
    // ー joins a run only next to katakana: alone in かーど it forms no run, while in ラーメンや it stays
    // inside the run ラーメン.
    QTest::addRow("ー alone is no run") << u"ー"_qs << u"かーど"_qs << false;
    QTest::addRow("ー within a run") << u"ラーメン"_qs << u"ラーメンや"_qs << true;

    // Katakana and hiragana are one reading.
    QTest::addRow("hiragana of a katakana part") << u"や"_qs << u"ヤ・よる"_qs << true;
    QTest::addRow("katakana of a hiragana answer") << u"イ"_qs << u"い"_qs << true;
    QTest::addRow("hiragana of a katakana answer") << u"い"_qs << u"イ"_qs << true;
    QTest::addRow("a mixed word") << u"ドろ"_qs << u"どロ"_qs << true;
    QTest::addRow("ヴ and ゔ") << u"ヴ"_qs << u"ゔ"_qs << true;
    QTest::addRow("small ヶ and ゖ") << u"ヶ"_qs << u"ゖ"_qs << true;
    QTest::addRow("iteration marks") << u"ヽ"_qs << u"ゝ"_qs << true;
    // ヷ has no hiragana counterpart and is kept as it is, so it matches itself but わ is not folded
    // onto it.
    QTest::addRow("ヷ, which has no hiragana") << u"ヷ"_qs << u"ヷ・わ"_qs << true;
    QTest::addRow("ヷ is not わ") << u"わ"_qs << u"ヷ"_qs << false;
    QTest::addRow("ケ is not ゲ") << u"ケ"_qs << u"ゲ"_qs << false;
    QTest::addRow("か with a p-sound mark is not カ") << u"カ"_qs << u"か\u309a"_qs << false;

    // Half-width katakana, and voiced marks typed apart.
    QTest::addRow("half-width katakana") << u"ｼ"_qs << u"シ・つかう"_qs << true;
    // A half-width kana followed by a separate half-width voiced or p-sound mark folds into one
    // voiced kana, so ｶﾞｸ equals ガク; without the mark, as ｶｸ, it stays unvoiced.
    QTest::addRow("a half-width voiced kana") << u"ｶﾞｸ"_qs << u"ガク・まなぶ"_qs << true;
    QTest::addRow("a half-width p-sound") << u"ﾊﾟﾝ"_qs << u"ぱん"_qs << true;
    QTest::addRow("half-width voiced is not unvoiced") << u"ｶｸ"_qs << u"ガク"_qs << false;
    QTest::addRow("a half-width separator") << u"ｼ･ﾂｶｳ"_qs << u"し・つかう"_qs << true;
    QTest::addRow("a combining voiced mark") << u"か\u3099く"_qs << u"ガク"_qs << true;
    // Full-width Latin letters fold to ASCII, so ＡＢＣ matches the part ABC.
    QTest::addRow("full-width letters") << u"ＡＢＣ"_qs << u"ABC・えいご"_qs << true;

    // The long vowel mark stays a mark of its own.
    QTest::addRow("ー in both scripts") << u"カード"_qs << u"かーど"_qs << true;
    QTest::addRow("half-width ｰ") << u"ｺｰﾋｰ"_qs << u"コーヒー"_qs << true;
    // ー is kept as a mark and not expanded into the vowel it lengthens, so カード differs from かあど,
    // and a hyphen-minus is not taken for it.
    QTest::addRow("ー is not the vowel") << u"カード"_qs << u"かあど"_qs << false;
    QTest::addRow("シー is not しい") << u"シー"_qs << u"しい"_qs << false;
    QTest::addRow("ー is not a dash") << u"カ-ド"_qs << u"カード"_qs << false;

    // Spaces around a part, and empty parts.
    QTest::addRow("spaces around the text") << u" シ "_qs << u"シ・つかう"_qs << true;
    QTest::addRow("spaces around the answer's parts") << u"つかう"_qs << u"シ ・ つかう"_qs << true;
    QTest::addRow("an ideographic space") << u"\u3000シ"_qs << u"シ・つかう"_qs << true;
    // Each part is trimmed, the ideographic space U+3000 included, but a space inside a part
    // stays, so つ かう differs from つかう.
    QTest::addRow("a space inside a part counts") << u"つ かう"_qs << u"シ・つかう"_qs << false;
    QTest::addRow("a trailing separator") << u"シ・"_qs << u"シ・つかう"_qs << true;
    QTest::addRow("separators only around") << u"・シ・・"_qs << u"シ"_qs << true;
    // Empty parts left by leading, trailing or doubled separators are dropped on both sides before
    // comparing.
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

    // The :: prefix calls the free function isReadingOf rather than this slot of the same name.
    QCOMPARE(::isReadingOf(text, answer), reading);
}

void TestReadings::isAlike_data()
{
    // isAlike rows: two texts are alike when they hold the same readings after the same folding as
    // above; order and empty parts do not matter, one part more does.
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("alike");

    QTest::addRow("the same text") << u"イ"_qs << u"イ"_qs << true;
    QTest::addRow("in the other script") << u"イ"_qs << u"い"_qs << true;
    QTest::addRow("half-width") << u"ｲ"_qs << u"い"_qs << true;
    QTest::addRow("parts in another order") << u"イ・くらい"_qs << u"くらい・い"_qs << true;
    QTest::addRow("a separator more") << u"シ・"_qs << u"シ"_qs << true;
    QTest::addRow("one part more") << u"イ"_qs << u"イ・くらい"_qs << false;
    QTest::addRow("a word and its katakana") << u"イン"_qs << u"にゅうイン"_qs << false;
    QTest::addRow("different readings") << u"イ"_qs << u"アン"_qs << false;
    QTest::addRow("two blank texts") << QString() << u"・"_qs << true;
    QTest::addRow("a blank text and a reading") << QString() << u"イ"_qs << false;
}

void TestReadings::isAlike()
{
    QFETCH(QString, one);
    QFETCH(QString, other);
    QFETCH(bool, alike);

    // The check runs both ways because alikeness must be symmetric, unlike isReadingOf, where イ is
    // a reading of イ・くらい but not the other way round.
    QCOMPARE(Readings(one).isAlike(Readings(other)), alike);
    QCOMPARE(Readings(other).isAlike(Readings(one)), alike);
}

void TestReadings::taughtReadings_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("taught");

    // Readings come back in hiragana, in the table's order, with the okurigana dot dropped: キョウ
    // becomes きょう and おし.える becomes おしえる.
    QTest::addRow("on and kun, okurigana marks dropped")
        << u"教"_qs << QStringList{u"きょう"_qs, u"おしえる"_qs, u"おそわる"_qs};
    // The * after キョウ marks a reading of narrow use; it is still returned, without the star.
    QTest::addRow("a reading of narrow use") << u"兄"_qs << QStringList{u"きょう"_qs, u"あに"_qs};
    QTest::addRow("blanks around the prompt")
        << u" 教 "_qs << QStringList{u"きょう"_qs, u"おしえる"_qs, u"おそわる"_qs};
    // U+F9BE is a CJK compatibility ideograph; the row expects it to find the table's 料 line,
    // whose one reading is リョウ.
    QTest::addRow("a compatibility ideograph") << u"\uF9BE"_qs << QStringList{u"りょう"_qs};
    QTest::addRow("a kanji without a reading of its own") << u"媛"_qs << QStringList{};
    QTest::addRow("a place name read as a whole") << u"愛媛"_qs << QStringList{};
    // A word with okurigana, a kana, a kanji absent from the table and a null prompt all give an
    // empty list.
    QTest::addRow("a word") << u"教える"_qs << QStringList{};
    QTest::addRow("kana") << u"き"_qs << QStringList{};
    QTest::addRow("a kanji outside the table") << u"叫"_qs << QStringList{};
    QTest::addRow("nothing") << QString() << QStringList{};
}

// A small table in the built-in one's format.
void TestReadings::taughtReadings()
{
    QFETCH(QString, prompt);
    QFETCH(QStringList, taught);

    // The text covers the parser's cases: a # comment line whose 教 シ must not add シ, a blank line,
    // a CRLF ending, an entry without readings, and a two-kanji entry.
    const TaughtReadings table(QByteArray("# comment 教 シ\n"
                                          "教 キョウ おし.える おそ.わる\n"
                                          "\n"
                                          "兄 キョウ* あに\r\n"
                                          "料 リョウ\n"
                                          "媛\n"
                                          "愛媛 えひめ\n"));
    // Five lines carry entries, yet kanjiCount must be 4, so not every entry line counts as a
    // kanji.
    QCOMPARE(table.kanjiCount(), 4);
    // Comparing QStringLists checks the readings' order as well as which readings are there.
    QCOMPARE(table.of(prompt), taught);
}

void TestReadings::primarySchoolTable_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("taught");

    QTest::addRow("教 キョウ") << u"教"_qs << u"キョウ"_qs << true;
    QTest::addRow("教 おしえる") << u"教"_qs << u"おしえる"_qs << true;
    // The table holds ショウ in katakana; the row gives しょう, so the match relies on script folding.
    QTest::addRow("正 ショウ") << u"正"_qs << u"しょう"_qs << true;
    QTest::addRow("久 キュウ") << u"久"_qs << u"キュウ"_qs << true;
    QTest::addRow("六 むい, of narrow use") << u"六"_qs << u"むい"_qs << true;
    // 院 is taught with an on reading only, so にゅう, the hiragana half of にゅういん, is not among its
    // readings.
    QTest::addRow("院 has no kun reading") << u"院"_qs << u"にゅう"_qs << false;
    QTest::addRow("教 is not シ") << u"教"_qs << u"シ"_qs << false;
}

// The table built into the program: the 1026 kanji of the grade table.
void TestReadings::primarySchoolTable()
{
    QFETCH(QString, prompt);
    QFETCH(QString, reading);
    QFETCH(bool, taught);

    const TaughtReadings &table = TaughtReadings::primarySchool();
    QCOMPARE(table.kanjiCount(), 1026);
    // The verdict comes from areReadingsOf against askedReadings(prompt, "・"), so a reading in
    // either script passes when it is among those asked for the prompt.
    QCOMPARE(Readings(reading).areReadingsOf(askedReadings(prompt, u"・"_qs)), taught);
}

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
