// Judging an answer: the right and wrong branches, level-down and level-up
// with the menu unlock, and the counters the child sees.
#include "QuizFixture.h"

#include <QTest>

namespace {

// What one answer leaves in the counts, after `before` was played.
struct Counts
{
    // Both counts are checked twice: in the tally and on their labels.
    int rightCount = 0;
    int wrongCount = 0;
    // The number of misses in a row. The rows show a right answer setting it back to 0.
    int missStreak = 0;
    int streaks = 0; // right answers toward the next level, and toward the next draw
    // The score as the window shows it. A miss costs 5 and a right answer adds nothing in these
    // rows, so W then R shows "-5".
    QString score;
    // All beeps the fake window recorded. In these rows only right answers add one.
    int beeps = 0;
};

// Where a quiz stands after a level change.
struct LevelAfter
{
    // From 1 to 6. The level name also shows it, as a full-width digit.
    int level = 0;
    QString items;       // level items one … six, '1' shown
    QString shownCounts; // right and wrong counts on screen, as "right/wrong"
    int rightCount = 0;
    int wrongCount = 0;
    int missStreak = 0;
    // Right answers toward the next level. As the rows show, it survives a level drop.
    int levelRight = 0;
    // One more than the answers given in the current run. WRW in one run gives 4, and right after
    // a level change it is 2.
    int questionsAsked = 0;
    bool newRun = false; // the bank was read again and the solved pair emptied
};

} // namespace

// Both structs must be metatypes for addColumn and QFETCH to carry them.
Q_DECLARE_METATYPE(Counts)
Q_DECLARE_METATYPE(LevelAfter)

class TestAnswering : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the table for its namesake, which then runs once per row.
    void branches_data();
    void branches();
    void levelDown_data();
    void levelDown();
    void levelUp_data();
    void levelUp();
    void identicalAnswerTexts_data();
    void identicalAnswerTexts();
    void levelSixGoesOnAfterItsLevelUps();
    void missAtTheScoreLimits_data();
    void missAtTheScoreLimits();
    void noSuchChoice_data();
    void noSuchChoice();

private:
    void checkLevelChange(const QuizFixture &quiz, const QString &answers, const LevelAfter &after);
};

void TestAnswering::branches_data()
{
    QTest::addColumn<QString>("before"); // answers given 1 s earlier
    QTest::addColumn<bool>("right");
    QTest::addColumn<Counts>("after");

    // Alone, a right answer leaves the score at 0 and starts both streaks at 1. A wrong answer
    // costs 5 and starts the miss streak.
    QTest::addRow("right") << QString() << true << Counts{.rightCount = 1, .streaks = 1, .score = "0", .beeps = 1};
    QTest::addRow("wrong") << QString() << false << Counts{.wrongCount = 1, .missStreak = 1, .score = "-5"};
    QTest::addRow("right while the prompt is still hidden")
        << "R" << true << Counts{.rightCount = 2, .streaks = 2, .score = "0", .beeps = 2};
    // A miss after a right answer leaves levelRight and bonusStreak at the 1 that right answer
    // made.
    QTest::addRow("wrong while the solved pair shows")
        << "R" << false
        << Counts{.rightCount = 1, .wrongCount = 1, .missStreak = 1, .streaks = 1, .score = "-5", .beeps = 1};
    // A right answer after a miss sets the miss streak back to 0, but it does not win back the 5
    // points.
    QTest::addRow("right after a wrong")
        << "W" << true << Counts{.rightCount = 1, .wrongCount = 1, .streaks = 1, .score = "-5", .beeps = 1};
}

void TestAnswering::branches()
{
    QFETCH(QString, before);
    QFETCH(bool, right);
    QFETCH(Counts, after);

    QuizFixture quiz;
    // The answers in `before` are played at 3000, one second before the click at 4000. The row
    // therefore sees what is still on screen one second after them.
    quiz.advanceTo(3000);
    QVERIFY(quiz.play(before));
    // The marks of `before` are gone by now; a solved pair still shows.
    quiz.advanceTo(4000);
    // A snapshot of the question and of three labels, taken before the click so the checks can
    // tell what the click changed.
    const std::int16_t asked = quiz.question().askedEntry;
    const QString prompt = quiz.prompt();
    const QString answer = quiz.answer();
    const QString promptShown = quiz.window.text(Label::Prompt);
    const QString pairAnswer = quiz.window.text(Label::SolvedAnswer);
    const QString pairPrompt = quiz.window.text(Label::SolvedPrompt);
    // Both marks must be gone before the click, so the checks below see only the mark this click
    // brings.
    QVERIFY(!quiz.window.shown(Image::CorrectMark) && !quiz.window.shown(Image::WrongMark));
    QVERIFY(quiz.window.promptTicksSinceEmptied() > 0);

    QVERIFY(right ? quiz.clickRight() : quiz.clickWrong());

    const Tally &t = quiz.tally();
    QCOMPARE(int(t.rightCount), after.rightCount);
    QCOMPARE(int(t.wrongCount), after.wrongCount);
    QCOMPARE(quiz.window.text(Label::RightCount), QString::number(after.rightCount));
    QCOMPARE(quiz.window.text(Label::WrongCount), QString::number(after.wrongCount));
    QCOMPARE(int(t.missStreak), after.missStreak);
    // levelRight and bonusStreak rise together in every row, so one expected value serves both.
    QCOMPARE(int(t.levelRight), after.streaks);
    QCOMPARE(int(t.bonusStreak), after.streaks);
    QCOMPARE(QString::number(t.score), after.score);
    QCOMPARE(quiz.window.text(Label::Score), after.score);
    QCOMPARE(quiz.window.shown(Image::CorrectMark), right);
    QCOMPARE(quiz.window.shown(Image::WrongMark), !right);
    QCOMPARE(quiz.window.beeps, after.beeps);
    // No row here reaches a level change, so the level stays 1.
    QCOMPARE(quiz.levels().level(), std::int16_t(1));

    if (right) {
        // A right answer empties the prompt label and moves the solved pair to the answered entry.
        // In the bank, that entry keeps its answer but loses its prompt. A different entry is
        // already asked, though its prompt is not yet shown.
        QCOMPARE(quiz.window.text(Label::Prompt), QString());
        QCOMPARE(quiz.window.text(Label::SolvedAnswer), answer);
        QCOMPARE(quiz.window.text(Label::SolvedPrompt), prompt);
        QCOMPARE(quiz.bank().prompts[asked], QString());
        QCOMPARE(quiz.bank().answers[asked], answer);
        QVERIFY(quiz.question().askedEntry != asked);
        QVERIFY(!quiz.prompt().isEmpty());
    } else {
        // A wrong answer changes no text. The same entry stays asked, and its answer is still on
        // the choice at answerChoice.
        QCOMPARE(quiz.window.text(Label::Prompt), promptShown);
        QCOMPARE(quiz.window.text(Label::SolvedAnswer), pairAnswer);
        QCOMPARE(quiz.window.text(Label::SolvedPrompt), pairPrompt);
        QCOMPARE(quiz.bank().prompts[asked], prompt);
        QCOMPARE(quiz.question().askedEntry, asked);
        QCOMPARE(quiz.window.text(choiceLabel(quiz.question().answerChoice)), answer);
    }

    // Any answer starts the mark's pause afresh: the mark goes at the 2nd
    // feedback tick. Only a right answer starts the prompt's: a prompt
    // still to come comes at the 3rd prompt tick after the last right one.
    QCOMPARE(quiz.feedbackTicksUntilMarksHidden(), 2);
    // This check runs whenever the prompt label is empty after the click.
    if (quiz.window.text(Label::Prompt).isEmpty()) {
        QVERIFY(quiz.promptTicksUntilShown() > 0);
        QCOMPARE(quiz.window.promptTicksSinceEmptied(), 3);
    }
}

// Compares the quiz after `answers` with `after`. It checks the level, the menu items, both counts
// in the tally and on screen, the streaks, the questions asked, the level name and the prompt's
// level prefix.
void TestAnswering::checkLevelChange(const QuizFixture &quiz, const QString &answers, const LevelAfter &after)
{
    const Tally &t = quiz.tally();
    // The two labels joined as "right/wrong", e.g. "1/2". After a level-up this can differ from
    // the tally.
    const QString shownCounts = quiz.window.text(Label::RightCount) + u'/' + quiz.window.text(Label::WrongCount);
    QCOMPARE(int(quiz.levels().level()), after.level);
    QCOMPARE(quiz.window.levelItemPattern(), after.items);
    QCOMPARE(shownCounts, after.shownCounts);
    QCOMPARE(int(t.rightCount), after.rightCount);
    QCOMPARE(int(t.wrongCount), after.wrongCount);
    QCOMPARE(int(t.missStreak), after.missStreak);
    QCOMPARE(int(t.levelRight), after.levelRight);
    QCOMPARE(int(quiz.levels().questionsAsked()), after.questionsAsked);
    // u'０' + level gives the full-width digit, so level 3 shows "レベル３".
    QCOMPARE(quiz.window.text(Label::LevelName), QStringLiteral("レベル%1").arg(QChar(u'０' + after.level)));
    // The asked prompt must start with "L<level>P", e.g. "L2P" at level 2. This ties the question
    // to the level the quiz now stands at.
    QVERIFY(quiz.prompt().startsWith(QStringLiteral("L%1P").arg(after.level)));
    // A new run, or a play with no right answer, has used no entry. All entries are then available
    // and no solved pair shows.
    const bool fresh = after.newRun || !answers.contains(QLatin1Char('R'));
    // availableCount equals entryCount only while no entry has been used.
    QCOMPARE(quiz.bank().availableCount(quiz.levels().entryCount()) == quiz.levels().entryCount(), fresh);
    QCOMPARE(quiz.window.text(Label::SolvedAnswer).isEmpty(), fresh);
}

void TestAnswering::levelDown_data()
{
    QTest::addColumn<int>("pickLevel"); // picked from the menu after start-up; 0: none
    QTest::addColumn<QString>("answers");
    QTest::addColumn<LevelAfter>("after");

    // The right answer between the misses resets the miss streak. The two misses never come in a
    // row, so the level holds at 3.
    QTest::addRow("wrong, right, wrong lowers nothing") << 3 << "WRW"
                                                        << LevelAfter{.level = 3,
                                                                      .items = "111000",
                                                                      .shownCounts = "1/2",
                                                                      .rightCount = 1,
                                                                      .wrongCount = 2,
                                                                      .missStreak = 1,
                                                                      .levelRight = 1,
                                                                      .questionsAsked = 4};
    // Level 1 has no level below it, so two misses start it again with counts 0/0. levelRight
    // keeps the 1 earned before.
    QTest::addRow("two misses at level 1 restart level 1") << 0 << "RWW"
                                                           << LevelAfter{.level = 1,
                                                                         .items = "100000",
                                                                         .shownCounts = "0/0",
                                                                         .levelRight = 1,
                                                                         .questionsAsked = 2,
                                                                         .newRun = true};
    QTest::addRow("two misses at level 3 drop to level 2") << 3 << "RWW"
                                                           << LevelAfter{.level = 2,
                                                                         .items = "110000",
                                                                         .shownCounts = "0/0",
                                                                         .levelRight = 1,
                                                                         .questionsAsked = 2,
                                                                         .newRun = true};
    QTest::addRow("two misses at level 6 drop to level 5")
        << 6 << "WW"
        << LevelAfter{.level = 5, .items = "111110", .shownCounts = "0/0", .questionsAsked = 2, .newRun = true};
    // Two misses drop 3 to 2, and two more drop 2 to 1. Each drop starts a new run, so the counts
    // show 0/0.
    QTest::addRow("four misses from level 3 reach level 1")
        << 3 << "WWWW"
        << LevelAfter{.level = 1, .items = "100000", .shownCounts = "0/0", .questionsAsked = 2, .newRun = true};
    // WW drops 2 to 1 and clears the miss streak. The third W is then the first miss of the new
    // run.
    QTest::addRow("a third miss starts a new streak") << 2 << "WWW"
                                                      << LevelAfter{.level = 1,
                                                                    .items = "100000",
                                                                    .shownCounts = "0/1",
                                                                    .wrongCount = 1,
                                                                    .missStreak = 1,
                                                                    .questionsAsked = 3,
                                                                    .newRun = true};
}

void TestAnswering::levelDown()
{
    QFETCH(int, pickLevel);
    QFETCH(QString, answers);
    QFETCH(LevelAfter, after);

    QuizFixture quiz({.pickLevel = pickLevel});
    QVERIFY(quiz.play(answers));
    checkLevelChange(quiz, answers, after);
}

void TestAnswering::levelUp_data()
{
    QTest::addColumn<int>("pickLevel");  // picked from the menu after start-up; 0: none
    QTest::addColumn<int>("levelRight"); // right answers toward the next level before these
    QTest::addColumn<QString>("answers");
    QTest::addColumn<LevelAfter>("after");

    // 40 carried plus 20 right answers make 60, and the 21st takes the quiz up. The two misses
    // first drop 3 to 2 without clearing levelRight, so the climb ends at 3 again.
    QTest::addRow("levelRight counts across level runs")
        << 3 << 40 << "WW" + QString(21, QLatin1Char('R'))
        << LevelAfter{.level = 3, .items = "111000", .shownCounts = "21/0", .questionsAsked = 2, .newRun = true};
    // The level changes only on the answer after the 60th: 59 + 1 makes 60 and only counts.
    QTest::addRow("the 60th counted answer changes nothing") << 2 << 59 << "R"
                                                             << LevelAfter{.level = 2,
                                                                           .items = "110000",
                                                                           .shownCounts = "1/0",
                                                                           .rightCount = 1,
                                                                           .levelRight = 60,
                                                                           .questionsAsked = 2};
    // After a level-up the labels keep the finished run's 1/1, while the tally starts again at 0.
    QTest::addRow("a level-up shows the finished run's counts")
        << 2 << 60 << "WR"
        << LevelAfter{.level = 3, .items = "111000", .shownCounts = "1/1", .questionsAsked = 2, .newRun = true};
    // Start-up shows every item, so the unlock has nothing to open.
    QTest::addRow("the first level-up after start-up")
        << 0 << 60 << "R"
        << LevelAfter{.level = 2, .items = "110000", .shownCounts = "1/0", .questionsAsked = 2, .newRun = true};
    QTest::addRow("a level-up from level 1 picked from the menu")
        << 1 << 60 << "R"
        << LevelAfter{.level = 2, .items = "110000", .shownCounts = "1/0", .questionsAsked = 2, .newRun = true};
    // Each level-up opens the next menu item, so from level 4 the pattern becomes 111110.
    QTest::addRow("a level-up from level 4 opens five")
        << 4 << 60 << "R"
        << LevelAfter{.level = 5, .items = "111110", .shownCounts = "1/0", .questionsAsked = 2, .newRun = true};
    QTest::addRow("a level-up from level 5 opens six")
        << 5 << 60 << "R"
        << LevelAfter{.level = 6, .items = "111111", .shownCounts = "1/0", .questionsAsked = 2, .newRun = true};
    // Level 6 is the last: its 61st answer only starts the count again.
    QTest::addRow("the 61st at level 6 keeps the level-6 run") << 6 << 60 << "WR"
                                                               << LevelAfter{.level = 6,
                                                                             .items = "111111",
                                                                             .shownCounts = "1/1",
                                                                             .rightCount = 1,
                                                                             .wrongCount = 1,
                                                                             .questionsAsked = 3};
}

void TestAnswering::levelUp()
{
    QFETCH(int, pickLevel);
    QFETCH(int, levelRight);
    QFETCH(QString, answers);
    QFETCH(LevelAfter, after);

    // carryover sets the tally's starting levelRight, and the row's answers count on from there.
    QuizFixture quiz({.carryover = {.levelRight = std::int16_t(levelRight)}, .pickLevel = pickLevel});
    QVERIFY(quiz.play(answers));
    checkLevelChange(quiz, answers, after);
}

// Two entries share the reading ひ; whichever ひ the child clicks is right.
// Selection leaves a second ひ out of 日's choices while two other readings
// can fill them: with only き beside three ひ, one ひ stands beside the
// answer, and the others go behind it.
void TestAnswering::identicalAnswerTexts_data()
{
    QTest::addColumn<Entries>("entries");     // 日 asked first
    QTest::addColumn<QList<double>>("draws"); // the alternatives', then the answer's place
    QTest::addColumn<QString>("choices");     // as shown
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("right");

    const Entries threeHi{{"日", "ひ"}, {"火", "ひ"}, {"木", "き"}, {"灯", "ひ"}, {"陽", "ひ"}};
    // き first, the only other reading; then two ひ, one behind the answer.
    const QList<double> third{0.0, 0.0, 0.0, 0.7};
    QTest::addRow("the other ひ") << threeHi << third << "き ひ ひ" << 2 << true;
    // Clicking the answer's own place and clicking the other ひ are both right.
    QTest::addRow("the ひ at the answer's place") << threeHi << third << "き ひ ひ" << 3 << true;
    QTest::addRow("another reading beside two ひ") << threeHi << third << "き ひ ひ" << 1 << false;
    // With 0.0 for the answer's place, 日's ひ comes first and the other ひ last.
    QTest::addRow("the other ひ last") << threeHi << QList<double>{0.0, 0.0, 0.0, 0.0} << "ひ き ひ" << 3 << true;
    const Entries twoOthers{{"日", "ひ"}, {"火", "ひ"}, {"木", "き"}, {"水", "みず"}, {"灯", "ひ"}};
    // With みず as a second other reading, no other ひ is offered, and clicking みず at place 2 is
    // wrong.
    QTest::addRow("the twin kept out") << twoOthers << third << "き みず ひ" << 2 << false;
}

void TestAnswering::identicalAnswerTexts()
{
    QFETCH(Entries, entries);
    QFETCH(QList<double>, draws);
    QFETCH(QString, choices);
    QFETCH(int, clicked);
    QFETCH(bool, right);

    // levelOne replaces the first level's entries, and draws scripts the random numbers, so 日 is
    // asked first.
    QuizFixture quiz({.levelOne = entries, .draws = draws});
    QCOMPARE(quiz.prompt(), QStringLiteral("日"));
    QStringList shown;
    for (int k = 1; k <= Question::ChoiceCount; ++k)
        shown << quiz.window.text(choiceLabel(k));
    QCOMPARE(shown.join(QLatin1Char(' ')), choices);

    // Choices are numbered from 1.
    QVERIFY(quiz.click(clicked));

    const Tally &t = quiz.tally();
    QCOMPARE(t.rightCount, std::int16_t(right ? 1 : 0));
    QCOMPARE(t.wrongCount, std::int16_t(right ? 0 : 1));
    QCOMPARE(quiz.window.text(Label::Score), right ? QStringLiteral("0") : QStringLiteral("-5"));
    QCOMPARE(quiz.window.shown(Image::CorrectMark), right);
    QCOMPARE(quiz.window.shown(Image::WrongMark), !right);
    // Only the asked entry loses its prompt. 火, whose reading matches the clicked ひ, keeps its
    // own.
    QCOMPARE(quiz.bank().prompts[0], right ? QString() : QStringLiteral("日"));
    QCOMPARE(quiz.bank().prompts[1], QStringLiteral("火"));
    if (right) {
        QCOMPARE(quiz.window.text(Label::SolvedAnswer), QStringLiteral("ひ"));
        QCOMPARE(quiz.window.text(Label::SolvedPrompt), QStringLiteral("日"));
    }
}

void TestAnswering::levelSixGoesOnAfterItsLevelUps()
{
    // Level 6 is picked with 60 carried, so the first R is the 61st. At level 6 it only sets
    // levelRight back to 0.
    QuizFixture quiz({.carryover = {.levelRight = 60}, .pickLevel = 6});
    QVERIFY(quiz.play(QStringLiteral("R")));
    QCOMPARE(quiz.tally().levelRight, std::int16_t(0));

    // Sixty more, a miss and the next 61st: still level 6, still one run.
    QVERIFY(quiz.play(QString(60, QLatin1Char('R')) + "WR"));
    const Tally &t = quiz.tally();
    // After sixty more right answers, the miss leaves levelRight at 60. The final R is the next
    // 61st, so levelRight falls to 0 again.
    QCOMPARE(t.levelRight, std::int16_t(0));
    QCOMPARE(quiz.levels().level(), std::int16_t(6));
    // 1 + 60 + 1 right answers and one miss make 63 answers, so questionsAsked is 64.
    QCOMPARE(t.rightCount, std::int16_t(62));
    QCOMPARE(t.wrongCount, std::int16_t(1));
    QCOMPARE(quiz.levels().questionsAsked(), std::int16_t(1 + 63));
    // Each of the 62 right answers used up one entry of the level's 200.
    QCOMPARE(quiz.bank().availableCount(quiz.levels().entryCount()), 200 - 62);
    QCOMPARE(quiz.window.levelItemPattern(), QStringLiteral("111111"));
    QCOMPARE(quiz.window.text(Label::LevelName), QStringLiteral("レベル６"));
    QCOMPARE(quiz.window.colors.at(Label::Prompt), (Rgb{0, 0, 0}));
    QVERIFY(quiz.prompt().startsWith(QStringLiteral("L6P")));
}

void TestAnswering::missAtTheScoreLimits_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("shown");

    // A miss costs 5, and the score stops at -32768, the lowest std::int16_t. -32763 - 5 lands on
    // it exactly, and -32766 is held there.
    QTest::addRow("five above the limit") << -32763 << "-32768";
    QTest::addRow("two above the limit") << -32766 << "-32768";
    QTest::addRow("at the limit") << -32768 << "-32768";
    // At the top there is no clamping: 32767 - 5 = 32762.
    QTest::addRow("at the upper limit") << 32767 << "32762";
}

void TestAnswering::missAtTheScoreLimits()
{
    QFETCH(int, score);
    QFETCH(QString, shown);

    QuizFixture quiz({.carryover = {.score = std::int16_t(score)}});
    QVERIFY(quiz.play(QStringLiteral("W")));
    QCOMPARE(QString::number(quiz.tally().score), shown);
    QCOMPARE(quiz.window.text(Label::Score), shown);
}

void TestAnswering::noSuchChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addRow("0") << 0;
    // Choices run from 1 to ChoiceCount, so 0, ChoiceCount + 1 and -1 all lie outside.
    QTest::addRow("one past the last") << Question::ChoiceCount + 1;
    QTest::addRow("negative") << -1;
}

// A click can only come from one of the choices; anything else is no
// answer at all, right or wrong.
void TestAnswering::noSuchChoice()
{
    QFETCH(int, choice);

    QuizFixture quiz;
    // RW is played first, so the counts, streak and score that this call must not touch are not
    // all zero.
    QVERIFY(quiz.play(QStringLiteral("RW")));
    // A copy of the fake window, kept to compare its texts, images and beeps after the call.
    const FakeWindow before = quiz.window;
    const Tally tally = quiz.tally();
    const std::int16_t asked = quiz.question().askedEntry;
    const std::int16_t answerChoice = quiz.question().answerChoice;
    // Any call that drew a random number would raise drawCount.
    const int draws = quiz.random.drawCount;

    // rules.answer is called directly, past the click helpers, to reach it with a choice no click
    // can make.
    quiz.rules.answer(choice);

    QCOMPARE(quiz.tally().rightCount, tally.rightCount);
    QCOMPARE(quiz.tally().wrongCount, tally.wrongCount);
    QCOMPARE(quiz.tally().missStreak, tally.missStreak);
    QCOMPARE(quiz.tally().score, tally.score);
    QCOMPARE(quiz.question().askedEntry, asked);
    QCOMPARE(quiz.question().answerChoice, answerChoice);
    QCOMPARE(quiz.random.drawCount, draws);
    QCOMPARE(quiz.window.texts, before.texts);
    QCOMPARE(quiz.window.imageVisible, before.imageVisible);
    QCOMPARE(quiz.window.beeps, before.beeps);
}

// Runs the slots under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestAnswering)
#include "tst_answering.moc"
