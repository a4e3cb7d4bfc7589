// Question selection: when a level run is read again, the level's style,
// which entries are asked and offered, and where the answer stands.
#include "QuizFixture.h"
#include "quiz/ClockRandom.h"
#include "quiz/QuestionPicker.h"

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
    void alternativesAreUniformOverValidTriples();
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
    for (int k = 1; k <= 3; ++k) {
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

void TestNextQuestion::alternativesAreUniformOverValidTriples()
{
    // Six entries, entry 0 asked: the alternatives are ordered triples of
    // distinct entries from 1..5, 60 of them, each equally likely.
    QuestionBank bank;
    const Entries entries = LevelFolder::numbered(1, 6);
    for (int i = 0; i < entries.size(); ++i)
        std::tie(bank.prompts[i], bank.answers[i]) = entries[i];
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
        ++counts[q.alternatives];
    }
    QCOMPARE(counts.size(), 60u);
    const double expected = Draws / 60.0;
    double chiSquare = 0;
    for (const auto &[triple, count] : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 59 degrees of freedom: 99.6 is the 0.1 % point.
    QVERIFY2(chiSquare < 99.6, qPrintable(QString::number(chiSquare)));
}

QTEST_GUILESS_MAIN(TestNextQuestion)
#include "tst_nextquestion.moc"
