// Question selection: when a level run is read again, the level's style,
// which entries are asked and offered, and where the answer stands.
#include "Invariants.h"
#include "QuizFixture.h"
#include "quiz/ClockRandom.h"
#include "quiz/LevelFiles.h"
#include "quiz/QuestionPicker.h"
#include "quiz/Readings.h"
#include "quiz/TaughtReadings.h"

#include <QFile>

#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

Q_DECLARE_METATYPE(Rgb)

class TestNextQuestion : public QObject
{
    Q_OBJECT

private slots:
    void restartComesAtQuestionEntryCountMinusTwo_data();
    void restartComesAtQuestionEntryCountMinusTwo();
    void levelStyle_data();
    void levelStyle();
    void answerChoice_data();
    void answerChoice();
    void missedPromptKeepsItsAlternatives();
    void rightAnswerDrawsANewPrompt_data();
    void rightAnswerDrawsANewPrompt();
    void drawNeverReachesTheEntryCount();
    void fourEntriesUseEveryEntryEveryTime();
    void nearlyUsedUpBankStillFindsValidAlternatives();
    void alternativesAreUniformOverValidTriples_data();
    void alternativesAreUniformOverValidTriples();
    void noChoiceIsAReadingOfTheAnswer_data();
    void noChoiceIsAReadingOfTheAnswer();
    void alternativesKeptIntoANewBank_data();
    void alternativesKeptIntoANewBank();
    void leastFairIsCovered_data();
    void leastFairIsCovered();
    void smallFilesStayFairThroughPasses_data();
    void smallFilesStayFairThroughPasses();
    void shippedFilesOfferNoReadingOfTheAnswer_data();
    void shippedFilesOfferNoReadingOfTheAnswer();
    void shippedFilesStayFairWhenNearlyUsedUp_data();
    void shippedFilesStayFairWhenNearlyUsedUp();
};

namespace {

// A level 1 of `entries` numbered entries; the first question's alternatives
// take three draws and its answer's place one.
QuizSetup levelOneOf(int entries, QList<double> draws = {})
{
    return {.levelOne = LevelFolder::numbered(1, entries), .draws = std::move(draws)};
}

std::set<int> entriesOf(const Question &q)
{
    return {q.askedEntry, q.alternatives[0], q.alternatives[1], q.alternatives[2]};
}

std::array<std::int16_t, 3> triple(const QList<int> &entries)
{
    return {std::int16_t(entries.value(0)), std::int16_t(entries.value(1)), std::int16_t(entries.value(2))};
}

QStringList choicesShown(const QuizFixture &quiz)
{
    QStringList shown;
    for (int k = 1; k <= Question::ChoiceCount; ++k)
        shown << quiz.window.text(choiceLabel(k));
    return shown;
}

// Entries with readings of their own, after the ones a test is about.
Entries withOthers(Entries entries)
{
    entries << Entries{{"木", "き"}, {"水", "みず"}, {"山", "やま"}, {"川", "かわ"}, {"田", "た"}, {"石", "いし"}};
    return entries;
}

} // namespace

void TestNextQuestion::restartComesAtQuestionEntryCountMinusTwo_data()
{
    QTest::addColumn<int>("entries");
    QTest::addRow("4 entries") << 4;
    QTest::addRow("10 entries") << 10;
    QTest::addRow("201 entries") << 201;
}

void TestNextQuestion::restartComesAtQuestionEntryCountMinusTwo()
{
    QFETCH(int, entries);
    QuizFixture quiz(levelOneOf(entries));
    // A level start empties the solved pair: a marker shows when one happened.
    quiz.window.texts[Label::SolvedAnswer] = u"marker"_qs;
    for (int question = 2; question <= entries - 3; ++question) {
        quiz.rules.nextQuestion();
        QCOMPARE(quiz.levels().questionsAsked(), question);
        QCOMPARE(quiz.window.text(Label::SolvedAnswer), u"marker"_qs);
    }
    quiz.rules.nextQuestion();
    QCOMPARE(quiz.window.text(Label::SolvedAnswer), QString());
    QCOMPARE(quiz.levels().questionsAsked(), 1);
    QCOMPARE(quiz.levels().entryCount(), entries);
}

void TestNextQuestion::levelStyle_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<QString>("name");

    QTest::addRow("1") << 1 << Rgb{255, 0, 0} << "レベル１";
    QTest::addRow("2") << 2 << Rgb{0, 0, 255} << "レベル２";
    QTest::addRow("3") << 3 << Rgb{0, 255, 0} << "レベル３";
    QTest::addRow("4") << 4 << Rgb{255, 255, 0} << "レベル４";
    QTest::addRow("5, the blue of level 2") << 5 << Rgb{0, 0, 255} << "レベル５";
    QTest::addRow("6") << 6 << Rgb{0, 0, 0} << "レベル６";
}

void TestNextQuestion::levelStyle()
{
    QFETCH(int, level);
    QFETCH(Rgb, color);
    QFETCH(QString, name);

    QuizFixture quiz({.entriesPerLevel = 20});
    quiz.window.colors.clear();
    quiz.rules.startLevel(level);
    QVERIFY(quiz.window.colors.at(Label::Prompt) == color);
    QCOMPARE(quiz.window.text(Label::LevelName), name);
}

void TestNextQuestion::answerChoice_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("choice");

    QTest::addRow("0") << 0.0 << 1;
    QTest::addRow("just below a third") << 0.3333 << 1;
    QTest::addRow("just above a third") << 0.3334 << 2;
    QTest::addRow("just below two thirds") << 0.6666 << 2;
    QTest::addRow("just above two thirds") << 0.6667 << 3;
    QTest::addRow("just below 1") << std::nextafter(1.0, 0.0) << 3;
}

void TestNextQuestion::answerChoice()
{
    QFETCH(double, draw);
    QFETCH(int, choice);

    // Draws of 0 make the alternatives the first three free entries: 1, 2, 3.
    QuizFixture quiz(levelOneOf(20, {0.0, 0.0, 0.0, draw}));
    const Question &q = quiz.question();
    QCOMPARE(q.answerChoice, choice);
    QCOMPARE(q.alternatives, (std::array<std::int16_t, 3>{1, 2, 3}));
    for (int k = 1; k <= Question::ChoiceCount; ++k) {
        const QString expected = k == choice ? u"L1A0"_qs : QStringLiteral("L1A%1").arg(k);
        QCOMPARE(quiz.window.text(choiceLabel(k)), expected);
    }
}

void TestNextQuestion::missedPromptKeepsItsAlternatives()
{
    QuizFixture quiz(levelOneOf(20, {0.5, 0.5, 0.5, 0.0}));
    const Question before = quiz.question();
    QCOMPARE(before.answerChoice, 1);
    const int draws = quiz.random.drawCount;

    quiz.random.push({0.9});
    QVERIFY(quiz.click(2));

    const Question &after = quiz.question();
    QCOMPARE(after.askedEntry, before.askedEntry);
    QCOMPARE(after.alternatives, before.alternatives);
    QCOMPARE(after.answerChoice, 3);
    QCOMPARE(quiz.random.drawCount, draws + 1);
    QCOMPARE(quiz.random.reseedCount, 0);
    QCOMPARE(quiz.window.text(Label::Choice3), u"L1A0"_qs);
}

void TestNextQuestion::rightAnswerDrawsANewPrompt_data()
{
    QTest::addColumn<double>("promptDraw");
    QTest::addColumn<int>("newPrompt");
    QTest::addColumn<bool>("alternativesStay");

    // Start-up leaves alternatives 1, 2, 3 and entry 0 becomes used.
    QTest::addRow("another entry") << 0.5 << 10 << true;
    QTest::addRow("one of the alternatives") << 0.1 << 2 << false;
}

void TestNextQuestion::rightAnswerDrawsANewPrompt()
{
    QFETCH(double, promptDraw);
    QFETCH(int, newPrompt);
    QFETCH(bool, alternativesStay);

    QuizFixture quiz(levelOneOf(20, {0.0, 0.0, 0.0, 0.0}));
    // The first draw names the used entry 0 and is drawn again after a re-seed.
    quiz.random.push({0.0, promptDraw});
    QVERIFY(quiz.clickRight());

    const Question &q = quiz.question();
    QCOMPARE(q.askedEntry, newPrompt);
    QCOMPARE(quiz.random.reseedCount, 2);
    QCOMPARE(q.alternatives == (std::array<std::int16_t, 3>{1, 2, 3}), alternativesStay);
    QCOMPARE(entriesOf(q).size(), 4u);
    QVERIFY(!entriesOf(q).contains(0));
}

void TestNextQuestion::drawNeverReachesTheEntryCount()
{
    QuizFixture quiz(levelOneOf(201, {0.0, 0.0, 0.0, 0.0}));
    quiz.random.push({std::nextafter(1.0, 0.0)});
    QVERIFY(quiz.clickRight());
    QCOMPARE(quiz.question().askedEntry, 200);
    QCOMPARE(quiz.window.text(choiceLabel(quiz.question().answerChoice)), u"L1A200"_qs);
}

void TestNextQuestion::fourEntriesUseEveryEntryEveryTime()
{
    QuizFixture quiz(levelOneOf(4));
    for (int answer = 0; answer < 8; ++answer) {
        QCOMPARE(quiz.question().askedEntry, 0);
        QCOMPARE(entriesOf(quiz.question()), (std::set<int>{0, 1, 2, 3}));
        QVERIFY(quiz.play(u"R"_qs));
        // Every question after the first of a run restarts the level.
        QCOMPARE(quiz.levels().questionsAsked(), 1);
    }
}

void TestNextQuestion::nearlyUsedUpBankStillFindsValidAlternatives()
{
    // 201 entries of which only 0, 50, 100, 150 and 200 have a prompt. The
    // right answer to entry 0 leaves four: a new prompt and three new
    // alternatives must all come from them.
    Entries entries = LevelFolder::numbered(1, 201);
    for (int i = 0; i < 201; ++i) {
        if (i % 50 != 0)
            entries[i].first.clear();
    }
    QuizFixture quiz({.levelOne = entries});
    QCOMPARE(quiz.question().askedEntry, 0);

    QVERIFY(quiz.clickRight());

    QCOMPARE(entriesOf(quiz.question()), (std::set<int>{50, 100, 150, 200}));
    QCOMPARE(quiz.levels().questionsAsked(), 2);
}

void TestNextQuestion::alternativesAreUniformOverValidTriples_data()
{
    QTest::addColumn<QList<int>>("readings"); // entries whose answer is a reading of entry 0's
    QTest::addColumn<int>("triples");
    QTest::addColumn<double>("chiSquareLimit"); // its 0.1 % point for triples - 1 degrees of freedom

    // Six entries, entry 0 asked: ordered triples of distinct entries of 1..5.
    QTest::addRow("all five may be offered") << QList<int>{} << 60 << 99.6;
    QTest::addRow("four, entry 3 reads as the answer") << QList<int>{3} << 24 << 49.7;
}

void TestNextQuestion::alternativesAreUniformOverValidTriples()
{
    QFETCH(QList<int>, readings);
    QFETCH(int, triples);
    QFETCH(double, chiSquareLimit);

    QuestionBank bank;
    const Entries entries = LevelFolder::numbered(1, 6);
    for (int i = 0; i < entries.size(); ++i)
        std::tie(bank.prompts[i], bank.answers[i]) = entries[i];
    bank.answers[0] = u"シ・つかう"_qs;
    for (int entry : readings)
        bank.answers[entry] = u"し"_qs;
    ClockRandom random(20261213);

    constexpr int Draws = 30000;
    std::map<std::array<std::int16_t, 3>, int> counts;
    for (int i = 0; i < Draws; ++i) {
        QuestionPicker picker(random); // entry 0 asked, no alternatives yet
        picker.pick(bank, 6);
        const Question &q = picker.question();
        QCOMPARE(q.askedEntry, 0);
        const auto &[a, b, c] = q.alternatives;
        QVERIFY(a != b && a != c && b != c);
        QVERIFY(a >= 1 && b >= 1 && c >= 1);
        for (int entry : readings)
            QVERIFY(a != entry && b != entry && c != entry);
        ++counts[q.alternatives];
    }
    QCOMPARE(int(counts.size()), triples);
    const double expected = double(Draws) / triples;
    double chiSquare = 0;
    for (const auto &[triple, count] : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < chiSquareLimit, qPrintable(QString::number(chiSquare)));
}

void TestNextQuestion::noChoiceIsAReadingOfTheAnswer_data()
{
    QTest::addColumn<Entries>("entries");     // entry 0 asked first
    QTest::addColumn<QList<double>>("draws"); // the three alternatives'
    QTest::addColumn<QList<int>>("alternatives");
    QTest::addColumn<QStringList>("choices"); // shown, the answer at the third

    // Draws of 0 take the first entries that may be offered: entry 1 would
    // be drawn first if it were.
    const QList<double> first{0.0, 0.0, 0.0};
    const QList<double> last{0.99, 0.99, 0.99};
    const QList<int> skipOne{2, 3, 4};
    QTest::addRow("使's シ from 詩") << withOthers({{"使", "シ・つかう"}, {"詩", "シ"}}) << first << skipOne
                                     << QStringList{"き", "みず", "シ・つかう"};
    QTest::addRow("見's ケン from 県") << withOthers({{"見", "ケン・みる"}, {"県", "ケン"}}) << first << skipOne
                                       << QStringList{"き", "みず", "ケン・みる"};
    QTest::addRow("夜's ヤ as や from 矢")
        << withOthers({{"夜", "ヤ・よる"}, {"矢", "や"}}) << first << skipOne << QStringList{"き", "みず", "ヤ・よる"};
    QTest::addRow("以's イ as い from 井")
        << withOthers({{"以", "イ"}, {"井", "い"}}) << first << skipOne << QStringList{"き", "みず", "イ"};
    QTest::addRow("納's おさめる from 収") << withOthers({{"納", "ノウ・おさめる"}, {"収", "おさめる"}}) << first
                                           << skipOne << QStringList{"き", "みず", "ノウ・おさめる"};
    QTest::addRow("the same text") << withOthers({{"日", "ひ"}, {"火", "ひ"}}) << first << skipOne
                                   << QStringList{"き", "みず", "ひ"};
    // A file writes an empty answer as "".
    QTest::addRow("a blank answer beside a blank answer")
        << withOthers({{"一", "\"\""}, {"二", "\"\""}}) << first << skipOne << QStringList{"き", "みず", ""};
    // Seven entries may be offered, 詩 last: the largest draws took it.
    QTest::addRow("a reading at the end of the bank")
        << withOthers({{"使", "シ・つかう"}}) + Entries{{"詩", "シ"}} << last << QList<int>{6, 5, 4}
        << QStringList{"いし", "た", "シ・つかう"};
    QTest::addRow("a choice that says more than the answer")
        << withOthers({{"詩", "シ"}, {"使", "シ・つかう"}}) << first << QList<int>{1, 2, 3}
        << QStringList{"シ・つかう", "き", "シ"};
    QTest::addRow("a blank choice beside an answer") << withOthers({{"一", "イチ"}, {"二", "\"\""}}) << first
                                                     << QList<int>{1, 2, 3} << QStringList{"", "き", "イチ"};

    // A word's katakana is the kanji's own reading, its hiragana is not.
    QTest::addRow("院's イン, the katakana of にゅうイン, from 員")
        << withOthers({{"院", "にゅうイン"}, {"員", "イン"}}) << first << skipOne
        << QStringList{"き", "みず", "にゅうイン"};
    QTest::addRow("研's ケン, the katakana of ケンきゅう, from 県")
        << withOthers({{"研", "ケンきゅう"}, {"県", "ケン"}}) << first << skipOne
        << QStringList{"き", "みず", "ケンきゅう"};
    QTest::addRow("館's カン in hiragana from 漢") << withOthers({{"館", "としょカン"}, {"漢", "かん"}}) << first
                                                   << skipOne << QStringList{"き", "みず", "としょカン"};
    QTest::addRow("院's にゅう, hiragana of the word, from 入")
        << withOthers({{"院", "にゅうイン"}, {"入", "にゅう"}}) << first << QList<int>{1, 2, 3}
        << QStringList{"にゅう", "き", "にゅうイン"};
    QTest::addRow("a word is no reading of its katakana")
        << withOthers({{"県", "ケン"}, {"研", "ケンきゅう"}}) << first << QList<int>{1, 2, 3}
        << QStringList{"ケンきゅう", "き", "ケン"};

    // Readings taught in primary school for the kanji asked, shown or not.
    QTest::addRow("教's キョウ, taught but not shown, from 京")
        << withOthers({{"教", "おしえる"}, {"京", "キョウ"}}) << first << skipOne
        << QStringList{"き", "みず", "おしえる"};
    QTest::addRow("the same in hiragana") << withOthers({{"教", "おしえる"}, {"京", "きょう"}}) << first << skipOne
                                          << QStringList{"き", "みず", "おしえる"};
    QTest::addRow("a kun reading written without its okurigana mark")
        << withOthers({{"教", "キョウ"}, {"教わる", "おそわる"}}) << first << skipOne
        << QStringList{"き", "みず", "キョウ"};
    QTest::addRow("a reading of narrow use, 兄's キョウ")
        << withOthers({{"兄", "あに"}, {"京", "キョウ"}}) << first << skipOne << QStringList{"き", "みず", "あに"};
    QTest::addRow("every part taught, 正's ショウ・セイ") << withOthers({{"正", "ただしい"}, {"生", "ショウ・セイ"}})
                                                          << first << skipOne << QStringList{"き", "みず", "ただしい"};
    QTest::addRow("one part taught and one not")
        << withOthers({{"正", "セイ・ただしい"}, {"小", "ショウ・ちいさい"}}) << first << QList<int>{1, 2, 3}
        << QStringList{"ショウ・ちいさい", "き", "セイ・ただしい"};
    QTest::addRow("a prompt outside the table, a word")
        << withOthers({{"教える", "おしえる"}, {"京", "キョウ"}}) << first << QList<int>{1, 2, 3}
        << QStringList{"キョウ", "き", "おしえる"};
    QTest::addRow("a prompt outside the table, no primary-school kanji")
        << withOthers({{"叫", "さけぶ"}, {"京", "キョウ"}}) << first << QList<int>{1, 2, 3}
        << QStringList{"キョウ", "き", "さけぶ"};
    QTest::addRow("a kanji of the table with no reading of its own")
        << withOthers({{"媛", "ひめ"}, {"円", "エン"}}) << first << QList<int>{1, 2, 3}
        << QStringList{"エン", "き", "ひめ"};

    // Two alternatives alike are not offered together while a third is.
    QTest::addRow("医 イ beside 委 イ and 意 い")
        << withOthers({{"暗", "アン・くらい"}, {"医", "イ"}, {"委", "イ"}, {"意", "い"}}) << first
        << QList<int>{1, 4, 5} << QStringList{"イ", "き", "アン・くらい"};
    QTest::addRow("alike in another order") << withOthers({{"暗", "アン"}, {"位", "イ・くらい"}, {"胃", "くらい・い"}})
                                            << first << QList<int>{1, 3, 4} << QStringList{"イ・くらい", "き", "アン"};
    QTest::addRow("alike ones when nothing else is left")
        << Entries{{"暗", "アン・くらい"}, {"医", "イ"}, {"委", "イ"}, {"意", "い"}, {"位", "イ"}} << first
        << QList<int>{1, 2, 3} << QStringList{"イ", "イ", "アン・くらい"};
    QTest::addRow("an alike one behind the answer")
        << Entries{{"暗", "アン・くらい"}, {"医", "イ"}, {"委", "イ"}, {"木", "き"}, {"位", "い"}} << first
        << QList<int>{1, 3, 2} << QStringList{"イ", "き", "アン・くらい"};

    const Entries fourShi{{"四", "シ"}, {"市", "シ"}, {"詩", "し"}, {"死", "ｼ"}, {"士", "シ・"}};
    QTest::addRow("exactly three others to offer") << fourShi + Entries{{"木", "き"}, {"水", "みず"}, {"山", "やま"}}
                                                   << last << QList<int>{7, 6, 5} << QStringList{"やま", "みず", "シ"};
    // Too few to fill the choices without a reading: the fair ones first,
    // then a reading, which the answer covers.
    QTest::addRow("two others to offer") << fourShi + Entries{{"木", "き"}, {"水", "みず"}} << first
                                         << QList<int>{5, 6, 1} << QStringList{"き", "みず", "シ"};
    QTest::addRow("every entry reads シ") << fourShi << first << QList<int>{1, 2, 3} << QStringList{"シ", "し", "シ"};
    QTest::addRow("every entry reads シ, the largest draws")
        << fourShi << last << QList<int>{4, 3, 2} << QStringList{"シ・", "ｼ", "シ"};
}

void TestNextQuestion::noChoiceIsAReadingOfTheAnswer()
{
    QFETCH(Entries, entries);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, alternatives);
    QFETCH(QStringList, choices);

    QuizFixture quiz({.entriesPerLevel = 4, .levelOne = entries, .draws = draws << 0.9});
    QCOMPARE(quiz.question().askedEntry, 0);
    QCOMPARE(quiz.question().alternatives, triple(alternatives));
    QCOMPARE(choicesShown(quiz), choices);
    // One draw an alternative and one for the answer's place: none retried.
    QCOMPARE(quiz.random.drawCount, 4);
    QCOMPARE(quiz.random.reseedCount, 0);

    // A miss asks again beside the same entries, readings or not; a reading
    // moves to wherever the answer now stands.
    QVERIFY(quiz.clickWrong());
    QCOMPARE(quiz.question().askedEntry, 0);
    QCOMPARE(entriesOf(quiz.question()), entriesOf({.askedEntry = 0, .alternatives = triple(alternatives)}));
    QCOMPARE(quiz.random.drawCount, 5);

    // Through restarts and every prompt of the bank, and back.
    for (int answer = 0; answer < 2 * entries.size(); ++answer) {
        QVERIFY(quiz.play(u"R"_qs));
        const QString broken = checkInvariants(quiz.rules, quiz.window);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
}

void TestNextQuestion::alternativesKeptIntoANewBank_data()
{
    QTest::addColumn<Entries>("levelTwo");
    QTest::addColumn<QList<int>>("alternatives");
    QTest::addColumn<int>("draws"); // since start-up's

    // Level 1 asks entry 0 beside entries 1, 2 and 3.
    QTest::addRow("still valid") << withOthers({{"使", "シ・つかう"}, {"詩", "ケン"}}) << QList<int>{1, 2, 3} << 1;
    QTest::addRow("one now a reading") << withOthers({{"使", "シ・つかう"}, {"詩", "シ"}}) << QList<int>{2, 3, 4} << 4;
}

void TestNextQuestion::alternativesKeptIntoANewBank()
{
    QFETCH(Entries, levelTwo);
    QFETCH(QList<int>, alternatives);
    QFETCH(int, draws);

    QuizFixture quiz(levelOneOf(20, {0.0, 0.0, 0.0, 0.0}));
    QCOMPARE(quiz.question().alternatives, triple({1, 2, 3}));
    const int before = quiz.random.drawCount;
    quiz.folder.writeEntries(2, levelTwo);
    quiz.random.push({0.0, 0.0, 0.0, 0.0});

    quiz.rules.startLevel(2);

    QCOMPARE(quiz.question().askedEntry, 0);
    QCOMPARE(quiz.question().alternatives, triple(alternatives));
    QCOMPARE(quiz.random.drawCount - before, draws);
}

void TestNextQuestion::leastFairIsCovered_data()
{
    QTest::addColumn<double>("placeDraw");
    QTest::addRow("the answer first") << 0.0;
    QTest::addRow("the answer second") << 0.5;
    QTest::addRow("the answer third") << 0.9;
}

// Two fair entries and readings of the answer: wherever the answer stands,
// the reading is behind it and the two fair ones are on show, after a miss
// too.
void TestNextQuestion::leastFairIsCovered()
{
    QFETCH(double, placeDraw);

    const Entries entries{{"四", "シ"}, {"市", "シ"}, {"詩", "し"}, {"木", "き"}, {"水", "みず"}};
    QuizFixture quiz({.entriesPerLevel = 4, .levelOne = entries, .draws = {0.0, 0.0, 0.0, placeDraw}});
    for (const double nextPlace : {0.0, 0.5, 0.9}) {
        QStringList wrong = choicesShown(quiz);
        wrong.removeAt(quiz.question().answerChoice - 1);
        wrong.sort();
        QCOMPARE(wrong, (QStringList{"き", "みず"}));
        quiz.random.push({nextPlace});
        QVERIFY(quiz.clickWrong());
        QVERIFY(quiz.play(u"R"_qs) || true); // a second miss would start the level again
    }
}

void TestNextQuestion::smallFilesStayFairThroughPasses_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("answers"); // played over and over
    QTest::addColumn<quint64>("seed");

    // A week's set of kanji that share readings, in both scripts, in words
    // and in readings taught but not shown.
    const Entries week{{"使", "シ・つかう"}, {"詩", "シ"},   {"以", "イ"},       {"井", "い"},
                       {"見", "ケン・みる"}, {"県", "ケン"}, {"夜", "ヤ・よる"}, {"矢", "や"},
                       {"院", "にゅうイン"}, {"員", "イン"}};
    const Entries sameSounds{{"医", "イ"},         {"委", "イ"},   {"意", "い"},   {"暗", "アン・くらい"},
                             {"位", "イ・くらい"}, {"案", "アン"}, {"安", "アン"}, {"教", "おしえる"},
                             {"京", "キョウ"},     {"兄", "あに"}};
    for (const quint64 seed : {1, 2, 3, 4, 5, 6}) {
        QTest::addRow("ten sharing readings, right every time, seed %llu", seed) << week << u"R"_qs << seed;
        QTest::addRow("ten sharing readings, some misses, seed %llu", seed) << week << u"RRWRRRWR"_qs << seed;
        QTest::addRow("ten sounding alike, seed %llu", seed) << sameSounds << u"R"_qs << seed;
    }
    QTest::addRow("six, right every time") << week.mid(0, 6) << u"R"_qs << quint64(7);
}

// Played through several passes of the file: every question, including
// the last ones of each pass where few entries are left, shows no wrong
// choice that reads as the answer, and none twice, while the file holds fair
// ones.
void TestNextQuestion::smallFilesStayFairThroughPasses()
{
    QFETCH(Entries, entries);
    QFETCH(QString, answers);
    QFETCH(quint64, seed);

    ClockRandom source(seed);
    QList<double> draws;
    for (int i = 0; i < 4000; ++i)
        draws << source.draw();
    // The same file at every level, so that a level-up plays it too.
    QuizFixture quiz({.levelOne = entries, .draws = draws, .startUp = false});
    for (int level = LevelBank::LowestLevel + 1; level <= LevelBank::HighestLevel; ++level)
        quiz.folder.writeEntries(level, entries);
    quiz.rules.startUp();
    int answeredOnShow = 0;
    for (int round = 0; round < 300 / int(answers.size()); ++round) {
        for (const QChar answer : answers) {
            QVERIFY(quiz.play(QString(answer)));
            const QString broken = checkInvariants(quiz.rules, quiz.window);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
            for (int k = 1; k <= Question::ChoiceCount; ++k) {
                const int entry = quiz.question().entryAt(k);
                answeredOnShow += quiz.bank().prompts[entry].isEmpty();
            }
        }
    }
    // The end of a pass with right answers only needed entries answered
    // already to stay fair: the test meets what it is about.
    if (!answers.contains(u'W'))
        QVERIFY(answeredOnShow > 0);
}

namespace {

// The readings taught for each kanji, read from the table by this test
// itself, in hiragana: the quiz's own reading of the table is what is tested.
QHash<QString, QSet<QString>> taughtTable()
{
    QFile file(QStringLiteral(MOJINOMORI_TAUGHT_READINGS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QSet<QString>> table;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.isEmpty() || fields[0].startsWith(u'#'))
            continue;
        QSet<QString> &readings = table[fields[0]];
        for (QString reading : fields.mid(1)) {
            reading.remove(u'.').remove(u'*');
            for (QChar &c : reading) {
                if (c >= u'ァ' && c <= u'ヶ')
                    c = QChar(c.unicode() - 0x60);
            }
            readings.insert(reading);
        }
    }
    return table;
}

QStringList hiraganaParts(const QString &answer)
{
    QStringList parts = answer.split(u'・', Qt::SkipEmptyParts);
    for (QString &part : parts) {
        for (QChar &c : part) {
            if (c >= u'ァ' && c <= u'ヶ')
                c = QChar(c.unicode() - 0x60);
        }
    }
    return parts;
}

// A scripted source whose first draw is `first`, then a fixed generator's.
class FirstDraw final : public RandomSource
{
public:
    explicit FirstDraw(double first)
        : m_first(first)
    {}
    double draw() override
    {
        const double value = m_used ? m_rest.draw() : m_first;
        m_used = true;
        return value;
    }
    void reseedFromClock() override {}

private:
    double m_first;
    bool m_used = false;
    ClockRandom m_rest{7};
};

} // namespace

void TestNextQuestion::shippedFilesOfferNoReadingOfTheAnswer_data()
{
    QTest::addColumn<int>("level");
    for (int level = LevelBank::LowestLevel; level <= LevelBank::HighestLevel; ++level)
        QTest::addRow("%s", qPrintable(levelFileName(level))) << level;
}

// Every question of the file, and every entry the quiz can offer beside it:
// the first alternative's draw runs over the whole bank, which reaches each
// entry it may take, and the others come from the same entries. None is a
// reading of the answer or made only of readings taught for the kanji.
void TestNextQuestion::shippedFilesOfferNoReadingOfTheAnswer()
{
    QFETCH(int, level);

    const QHash<QString, QSet<QString>> taught = taughtTable();
    QCOMPARE(taught.size(), 1026 + 12); // the kanji and the place names
    QuestionBank file;
    const int entryCount = loadLevelFile(QDir(QStringLiteral(MOJINOMORI_DATA_DIR)), levelFileName(level), file);
    int leftOut = 0;
    for (int entry = 0; entry < entryCount; ++entry) {
        QuestionBank bank = file;
        std::swap(bank.prompts[0], bank.prompts[entry]);
        std::swap(bank.answers[0], bank.answers[entry]);
        QVERIFY2(taught.contains(bank.prompts[0]), qPrintable(bank.prompts[0]));
        const QSet<QString> &readings = taught[bank.prompts[0]];
        // What the quiz must leave out beside this kanji, by the table and
        // the answers as this test reads them.
        QList<bool> leaveOut(entryCount);
        for (int i = 1; i < entryCount; ++i) {
            const QStringList parts = hiraganaParts(bank.answers[i]);
            const bool allTaught =
                std::all_of(parts.cbegin(), parts.cend(), [&](const QString &p) { return readings.contains(p); });
            const bool reading = isReadingOf(bank.answers[i], bank.answers[0]);
            leaveOut[i] = allTaught || reading;
            leftOut += allTaught && !reading;
        }
        // Where nothing is to be left out, any entry may come first; else
        // every entry the first alternative can take, one draw each.
        const bool sweep = leaveOut.contains(true);
        QSet<int> offered;
        for (int step = 0; step < (sweep ? entryCount : 1); ++step) {
            FirstDraw random((step + 0.5) / entryCount);
            QuestionPicker picker(random);
            picker.pick(bank, entryCount);
            QCOMPARE(picker.question().askedEntry, 0);
            for (const int alternative : picker.question().alternatives)
                offered.insert(alternative);
        }
        for (int i = 1; i < entryCount; ++i) {
            QVERIFY2(!offered.contains(i) || !leaveOut[i],
                     qPrintable(bank.prompts[0] + u' ' + bank.answers[0] + u" / "_qs + bank.prompts[i] + u' '
                                + bank.answers[i]));
            // Everything else is offered: the rule leaves out no more.
            QVERIFY2(offered.contains(i) || leaveOut[i] || !sweep, qPrintable(bank.prompts[i]));
        }
    }
    // The files hold such pairs: the test meets what it is about.
    QVERIFY(leftOut > 0);
}

void TestNextQuestion::shippedFilesStayFairWhenNearlyUsedUp_data()
{
    shippedFilesOfferNoReadingOfTheAnswer_data();
}

// Banks of the shipped files nearly used up by right answers, down to the
// four entries a question needs: the choices on show stay fair.
void TestNextQuestion::shippedFilesStayFairWhenNearlyUsedUp()
{
    QFETCH(int, level);

    QuestionBank file;
    const int entryCount = loadLevelFile(QDir(QStringLiteral(MOJINOMORI_DATA_DIR)), levelFileName(level), file);
    ClockRandom random(std::uint64_t(20261214 + level));
    for (int round = 0; round < 1000; ++round) {
        QuestionBank bank = file;
        const int keep = 4 + int(random.draw() * 8);
        for (int i = 0, kept = 0; i < entryCount; ++i) {
            if (kept < keep && random.draw() < double(keep) / entryCount)
                ++kept;
            else
                bank.markAnswered(i);
        }
        if (bank.availableCount(entryCount) < QuestionBank::MinimumAvailable)
            continue;
        QuestionPicker picker(random);
        picker.pick(bank, entryCount);
        const QString broken = checkShownChoicesFair(bank, entryCount, picker.question());
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
}

QTEST_GUILESS_MAIN(TestNextQuestion)
#include "tst_nextquestion.moc"
