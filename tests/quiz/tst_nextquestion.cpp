#include "FakeWindow.h"
#include "LevelFolder.h"
#include "ScriptedRandom.h"
#include "quiz/ClockRandom.h"
#include "quiz/QuizRules.h"

#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

Q_DECLARE_METATYPE(Rgb)

class TestNextQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void restartComesAtCallEntryCountMinusTwo_data();
    void restartComesAtCallEntryCountMinusTwo();
    void levelStyle_data();
    void levelStyle();
    void answerPosition_data();
    void answerPosition();
    void missedPromptKeepsItsAlternatives();
    void rightAnswerDrawsANewPrompt_data();
    void rightAnswerDrawsANewPrompt();
    void drawNeverReachesTheEntryCount();
    void fourEntriesUseEveryEntryEveryTime();
    void nearlyUsedUpBankStillFindsValidAlternatives();
    void alternativesAreUniformOverValidTriples();

private:
    void start(int entries, std::initializer_list<double> draws = {});

    std::unique_ptr<LevelFolder> m_folder;
    std::unique_ptr<FakeWindow> m_window;
    std::unique_ptr<ScriptedRandom> m_random;
    std::unique_ptr<QuizRules> m_rules;
};

void TestNextQuestion::init()
{
    m_folder = std::make_unique<LevelFolder>();
    m_folder->writeAllLevels(20);
    m_window = std::make_unique<FakeWindow>();
    m_random = std::make_unique<ScriptedRandom>();
    m_rules = std::make_unique<QuizRules>(*m_window, *m_random, m_folder->dir());
}

// Starts up on a level-1 file of `entries` entries. The first question's
// alternatives take three draws and its position one.
void TestNextQuestion::start(int entries, std::initializer_list<double> draws)
{
    m_folder->writeNumbered(1, entries);
    m_random->push(draws);
    m_rules->Form_Load();
}

void TestNextQuestion::restartComesAtCallEntryCountMinusTwo_data()
{
    QTest::addColumn<int>("entries");
    QTest::addRow("4 entries") << 4;
    QTest::addRow("10 entries") << 10;
    QTest::addRow("201 entries") << 201;
}

void TestNextQuestion::restartComesAtCallEntryCountMinusTwo()
{
    QFETCH(int, entries);
    start(entries);
    QuizState &s = m_rules->state();
    // A level start zeroes rightCount: a marker shows when one happened.
    s.rightCount = 99;
    for (int call = 2; call <= entries - 3; ++call) {
        m_rules->NextQuestion();
        QCOMPARE(s.askedCount, call);
        QCOMPARE(s.rightCount, 99);
    }
    m_rules->NextQuestion();
    QCOMPARE(s.rightCount, 0);
    QCOMPARE(s.askedCount, 1);
    QCOMPARE(s.entryCount, entries);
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

    start(20);
    m_window->colors.clear();
    m_rules->startLevel(level);
    QVERIFY(m_window->colors.at(Label::Label1) == color);
    QCOMPARE(m_window->text(Label::Label9), name);
}

void TestNextQuestion::answerPosition_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("position");

    QTest::addRow("0") << 0.0 << 1;
    QTest::addRow("just below a third") << 0.3333 << 1;
    QTest::addRow("just above a third") << 0.3334 << 2;
    QTest::addRow("just below two thirds") << 0.6666 << 2;
    QTest::addRow("just above two thirds") << 0.6667 << 3;
    QTest::addRow("just below 1") << std::nextafter(1.0, 0.0) << 3;
}

void TestNextQuestion::answerPosition()
{
    QFETCH(double, draw);
    QFETCH(int, position);

    // Draws of 0 make the alternatives the first three free entries: 1, 2, 3.
    start(20, {0.0, 0.0, 0.0, draw});
    const QuizState &s = m_rules->state();
    QCOMPARE(s.answerPos, position);
    QCOMPARE(std::tuple(s.alt1, s.alt2, s.alt3), std::tuple(1, 2, 3));
    for (int k = 1; k <= 3; ++k) {
        const QString expected = k == position ? u"L1A0"_qs : QStringLiteral("L1A%1").arg(k);
        QCOMPARE(m_window->text(choiceLabel(k)), expected);
    }
}

void TestNextQuestion::missedPromptKeepsItsAlternatives()
{
    start(20, {0.5, 0.5, 0.5, 0.0});
    QuizState &s = m_rules->state();
    const auto before = std::tuple(s.qIndex, s.alt1, s.alt2, s.alt3);
    QCOMPARE(s.answerPos, 1);
    const int draws = m_random->drawCount;

    m_random->push({0.9});
    m_rules->Label2_Click(2);

    QCOMPARE(std::tuple(s.qIndex, s.alt1, s.alt2, s.alt3), before);
    QCOMPARE(s.answerPos, 3);
    QCOMPARE(m_random->drawCount, draws + 1);
    QCOMPARE(m_random->reseedCount, 0);
    QCOMPARE(m_window->text(Label::Label2_3), u"L1A0"_qs);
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

    start(20, {0.0, 0.0, 0.0, 0.0});
    QuizState &s = m_rules->state();
    // The first draw names the used entry 0 and is drawn again after a re-seed.
    m_random->push({0.0, promptDraw});
    m_rules->Label2_Click(s.answerPos);

    QCOMPARE(s.qIndex, newPrompt);
    QCOMPARE(m_random->reseedCount, 2);
    QCOMPARE(std::tuple(s.alt1, s.alt2, s.alt3) == std::tuple(1, 2, 3), alternativesStay);
    const std::set<int> question{s.qIndex, s.alt1, s.alt2, s.alt3};
    QCOMPARE(question.size(), 4u);
    QVERIFY(!question.contains(0));
}

void TestNextQuestion::drawNeverReachesTheEntryCount()
{
    start(201, {0.0, 0.0, 0.0, 0.0});
    m_random->push({std::nextafter(1.0, 0.0)});
    m_rules->Label2_Click(m_rules->state().answerPos);
    QCOMPARE(m_rules->state().qIndex, 200);
    QCOMPARE(m_window->text(choiceLabel(m_rules->state().answerPos)), u"L1A200"_qs);
}

void TestNextQuestion::fourEntriesUseEveryEntryEveryTime()
{
    start(4);
    const QuizState &s = m_rules->state();
    for (int answer = 0; answer < 8; ++answer) {
        QCOMPARE(s.qIndex, 0);
        QCOMPARE((std::set<int>{s.qIndex, s.alt1, s.alt2, s.alt3}), (std::set<int>{0, 1, 2, 3}));
        m_rules->Label2_Click(s.answerPos);
        // Every call after the first of a run restarts the level.
        QCOMPARE(s.askedCount, 1);
    }
}

void TestNextQuestion::nearlyUsedUpBankStillFindsValidAlternatives()
{
    start(201);
    QuizState &s = m_rules->state();
    QuestionBank &bank = m_rules->bank();
    // Leave entries 50, 100, 150 and 200 available; ask for a new prompt.
    for (int i = 0; i < 201; ++i) {
        if (i % 50 != 0 || i == 0)
            bank.prompts[i].clear();
    }
    s.qIndex = 0;
    s.alt1 = s.alt2 = s.alt3 = 0;
    m_rules->NextQuestion();

    QCOMPARE((std::set<int>{s.qIndex, s.alt1, s.alt2, s.alt3}), (std::set<int>{50, 100, 150, 200}));
    QCOMPARE(s.askedCount, 2);
}

void TestNextQuestion::alternativesAreUniformOverValidTriples()
{
    // Six entries, entry 0 asked: the alternatives are ordered triples of
    // distinct entries from 1..5, 60 of them, each equally likely.
    m_folder->writeNumbered(1, 6);
    ClockRandom random(20261213);
    QuizRules rules(*m_window, random, m_folder->dir());
    rules.Form_Load();
    QuizState &s = rules.state();

    constexpr int Draws = 30000;
    std::map<std::tuple<int, int, int>, int> counts;
    for (int i = 0; i < Draws; ++i) {
        s.qIndex = 0;
        s.alt1 = s.alt2 = s.alt3 = 0; // invalid: forces a fresh triple
        s.askedCount = 0;             // no restart in between
        rules.NextQuestion();
        QCOMPARE(s.qIndex, 0);
        QVERIFY(s.alt1 != s.alt2 && s.alt1 != s.alt3 && s.alt2 != s.alt3);
        QVERIFY(s.alt1 >= 1 && s.alt2 >= 1 && s.alt3 >= 1);
        ++counts[{s.alt1, s.alt2, s.alt3}];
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
