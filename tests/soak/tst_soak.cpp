#include "Invariants.h"
#include "QuizFixture.h"

#include <QTest>

#include <random>
#include <set>

// A long game played by a child who clicks everything: a million events of
// clicks, level picks and passing time, over level files of every awkward
// shape, checking after each event what must always hold.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void millionEvents();
};

void TestSoak::millionEvents()
{
    // Far more bonuses than a year of play would give: the good stretches
    // take the score to its upper limit, the bad ones to its lower. Nothing
    // is scripted: a fixed-seed generator draws throughout.
    QuizFixture quiz({.carryover = {.score = 32700}, .startUp = false});
    const LevelFolder &folder = quiz.folder;
    folder.writeNumbered(1, 201);
    folder.writeNumbered(2, 4);
    folder.writeEntries(3,
                        {{"a", "same"},
                         {"", "x"},
                         {"b", "same"},
                         {"c", "C"},
                         {"", "y"},
                         {"d", "D"},
                         {"e", "same"},
                         {"f", "F"},
                         {"", "z"},
                         {"g", "G"},
                         {"h", "H"},
                         {"i", "I"}});
    folder.writeNumbered(4, 60);
    folder.writeNumbered(5, 201);
    folder.writeNumbered(6, 7);

    const FakeWindow &window = quiz.window;
    const ScriptedRandom &random = quiz.random;
    QuizRules &rules = quiz.rules;
    std::mt19937 player(20261213);
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(player) < p; };

    rules.startUp();
    const Tally &s = rules.tally();

    std::set<int> levelsSeen;
    int lowestScore = 0;
    int highestScore = 0;
    int levelSixRoundsCompleted = 0;
    int mostDrawsInOneEvent = 0;

    auto check = [&](qint64 event) {
        const QString broken = checkInvariants(rules, window);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("event %1: %2").arg(event).arg(broken)));
    };

    // Hours without an answer take the tick counters to their limit, where
    // they stay: the prompt still follows a question changed by a level pick.
    for (int tick = 0; tick < 33000; ++tick) {
        quiz.clock.tick(Timer::Feedback);
        quiz.clock.tick(Timer::Prompt);
    }
    check(0);
    rules.startLevel(2);
    quiz.clock.tick(Timer::Prompt);
    QVERIFY(quiz.prompt().startsWith(u"L2P"_qs));
    QCOMPARE(window.text(Label::Prompt), quiz.prompt());
    check(0);

    constexpr qint64 Events = 1'000'000;
    double rightChance = 0.97;
    for (qint64 event = 1; event <= Events; ++event) {
        // Long stretches of good and bad play: the good ones climb the
        // levels, the bad ones drive the score down to its limit.
        if (event % 100'000 == 0)
            rightChance = rightChance > 0.5 ? 0.25 : 0.97;

        const int drawsBefore = random.drawCount;
        const int levelBefore = rules.levels().level();
        const int kind = std::uniform_int_distribution<>(0, 199)(player);
        if (kind < 110) {
            if (window.choicesEnabled()) {
                int choice = rules.question().answerChoice;
                if (!chance(rightChance))
                    choice = std::uniform_int_distribution<>(1, 3)(player);
                const bool atSixBefore = rules.levels().level() == 6 && s.levelRight == 60;
                rules.answer(choice);
                if (atSixBefore && s.levelRight == 0 && rules.levels().level() == 6)
                    ++levelSixRoundsCompleted;
            }
        } else if (kind < 199) {
            quiz.clock.advance(std::uniform_int_distribution<>(1, 300)(player));
        } else {
            std::vector<int> shown;
            for (int level = 1; level <= 6; ++level) {
                if (window.isLevelItemShown(level))
                    shown.push_back(level);
            }
            rules.startLevel(shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(player)]);
        }
        mostDrawsInOneEvent = std::max(mostDrawsInOneEvent, random.drawCount - drawsBefore);
        levelsSeen.insert(levelBefore);
        lowestScore = std::min<int>(lowestScore, s.score);
        highestScore = std::max<int>(highestScore, s.score);
        check(event);
    }

    QCOMPARE(levelsSeen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(lowestScore, -32768);
    QCOMPARE(highestScore, 32767);
    QVERIFY(levelSixRoundsCompleted > 0);
    // The prompt draw retries; with four of 201 entries left a retry
    // succeeds with chance 1/50, so even 2000 draws mean a fault.
    QVERIFY2(mostDrawsInOneEvent < 2000, qPrintable(QString::number(mostDrawsInOneEvent)));
}

QTEST_GUILESS_MAIN(TestSoak)
#include "tst_soak.moc"
