// Start-up and level starts: which level file is read, what a level start
// resets and keeps, and the files that cannot be played from.
#include "QuizFixture.h"
#include "quiz/LevelFileError.h"
#include "quiz/LevelFiles.h"

#include <QFile>
#include <QTest>

class TestLevelStart : public QObject
{
    Q_OBJECT

private slots:
    void startUpAsksTheFirstEntryOfLevelOne();
    void levelStartHidesTheItemsAbove_data();
    void levelStartHidesTheItemsAbove();
    void levelStartResetsTheRunButNotTheScore();
    void levelStartEmptiesTheBankBeyondTheNewCount();
    void levelStartKeepsAStillValidQuestion();
    void emptyPromptsAreCountedButNeverAsked();
    void unplayableFilesAreReported_data();
    void unplayableFilesAreReported();
    void unreadableFileIsReported();
    void failureInsideARestartIsReported();
    void fewerThanFourAvailableRestartsInsteadOfHanging();
};

namespace {

// Twenty numbered entries a level, not yet started up.
const QuizSetup NotStarted{.entriesPerLevel = 20, .startUp = false};

} // namespace

void TestLevelStart::startUpAsksTheFirstEntryOfLevelOne()
{
    QuizFixture quiz(NotStarted);
    quiz.window.levelItems.fill(false);
    quiz.window.texts[Label::Score] = u"junk"_qs;
    quiz.rules.startUp();

    QCOMPARE(quiz.window.levelItemPattern(), u"111111"_qs);
    QCOMPARE(quiz.window.text(Label::Score), u"0"_qs);
    QCOMPARE(quiz.window.text(Label::LevelName), u"レベル１"_qs);
    QCOMPARE(quiz.levels().level(), 1);
    QCOMPARE(quiz.levels().entryCount(), 20);
    QCOMPARE(quiz.levels().questionsAsked(), 1);
    QCOMPARE(quiz.question().askedEntry, 0);
    QCOMPARE(quiz.bank().prompts[0], u"L1P0"_qs);
    QCOMPARE(quiz.window.text(choiceLabel(quiz.question().answerChoice)), u"L1A0"_qs);
    // The prompt waits for the prompt timer.
    QCOMPARE(quiz.window.text(Label::Prompt), QString());
}

void TestLevelStart::levelStartHidesTheItemsAbove_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("itemsBefore");
    QTest::addColumn<QString>("itemsAfter");

    QTest::addRow("level 1") << 1 << "111111"
                             << "100000";
    QTest::addRow("level 3") << 3 << "111111"
                             << "111000";
    QTest::addRow("level 3 keeps the items below as they were") << 3 << "101100"
                                                                << "101000";
    QTest::addRow("level 5") << 5 << "111111"
                             << "111110";
    QTest::addRow("level 6 hides nothing") << 6 << "111111"
                                           << "111111";
}

void TestLevelStart::levelStartHidesTheItemsAbove()
{
    QFETCH(int, level);
    QFETCH(QString, itemsBefore);
    QFETCH(QString, itemsAfter);

    QuizFixture quiz({.entriesPerLevel = 20});
    for (int item = 1; item <= 6; ++item)
        quiz.window.levelItems[item] = itemsBefore.at(item - 1) == u'1';
    quiz.rules.startLevel(level);

    QCOMPARE(quiz.window.levelItemPattern(), itemsAfter);
    QCOMPARE(quiz.levels().level(), level);
    QCOMPARE(quiz.bank().prompts[0], QStringLiteral("L%1P0").arg(level));
    QCOMPARE(quiz.window.text(Label::LevelName), QStringLiteral("レベル%1").arg(QChar(u'０' + level)));
}

void TestLevelStart::levelStartResetsTheRunButNotTheScore()
{
    QuizFixture quiz({.entriesPerLevel = 20, .carryover = {.levelRight = 30}});
    // Seven right and three wrong answers, the last a miss a second later;
    // the clock runs on so that both timers have counted since.
    QVERIFY(quiz.play(u"RRRWRRWRR"_qs));
    quiz.advanceTo(1000);
    QVERIFY(quiz.play(u"W"_qs));
    quiz.advanceTo(1500);
    const Tally before = quiz.tally();
    QCOMPARE(before.rightCount, 7);
    QCOMPARE(before.wrongCount, 3);
    QCOMPARE(before.missStreak, 1);
    QCOMPARE(before.bonusStreak, 7);
    QCOMPARE(before.score, -15);
    // One feedback tick since the miss, one prompt tick since the last
    // right answer: the mark and the prompt's pause are still on.
    QCOMPARE(quiz.window.feedbackTicksSinceMark(), 1);
    QCOMPARE(quiz.window.promptTicksSinceEmptied(), 1);
    QVERIFY(quiz.window.shown(Image::WrongMark));
    QCOMPARE(quiz.window.text(Label::Prompt), QString());
    QVERIFY(!quiz.window.text(Label::SolvedAnswer).isEmpty());

    quiz.rules.startLevel(3);

    const Tally &after = quiz.tally();
    QCOMPARE(after.rightCount, 0);
    QCOMPARE(after.wrongCount, 0);
    QCOMPARE(after.missStreak, 0);
    QCOMPARE(after.bonusStreak, 0);
    QCOMPARE(quiz.levels().questionsAsked(), 1);
    QCOMPARE(after.levelRight, 37);
    QCOMPARE(after.score, -15);
    // The counts on screen wait for the next answer; the solved pair goes.
    QCOMPARE(quiz.window.text(Label::Score), u"-15"_qs);
    QCOMPARE(quiz.window.text(Label::RightCount), u"7"_qs);
    QCOMPARE(quiz.window.text(Label::WrongCount), u"3"_qs);
    QCOMPARE(quiz.window.text(Label::SolvedAnswer), QString());
    QCOMPARE(quiz.window.text(Label::SolvedPrompt), QString());
    // The timers count on from the answers, not from the level start: the
    // mark goes at the next feedback tick, the 2nd since the miss, and the
    // new level's prompt comes at the 3rd prompt tick since the right answer.
    QCOMPARE(quiz.feedbackTicksUntilMarksHidden(), 1);
    QVERIFY(quiz.promptTicksUntilShown() > 0);
    QCOMPARE(quiz.window.promptTicksSinceEmptied(), 3);
    QVERIFY(quiz.prompt().startsWith(u"L3P"_qs));
    QCOMPARE(quiz.window.text(Label::Prompt), quiz.prompt());
}

void TestLevelStart::levelStartEmptiesTheBankBeyondTheNewCount()
{
    QuizFixture quiz(NotStarted);
    quiz.folder.writeNumbered(1, 201);
    quiz.folder.writeNumbered(2, 5);
    quiz.rules.startUp();
    QCOMPARE(quiz.levels().entryCount(), 201);

    quiz.rules.startLevel(2);

    QCOMPARE(quiz.levels().entryCount(), 5);
    for (int i = 5; i < QuestionBank::Size; ++i) {
        QVERIFY2(quiz.bank().prompts[i].isEmpty() && quiz.bank().answers[i].isEmpty(), qPrintable(QString::number(i)));
    }
}

void TestLevelStart::levelStartKeepsAStillValidQuestion()
{
    // Start-up asks entry 0 with alternatives 1, 2, 3; after the right
    // answer the prompt draw (7.5 of 20) names entry 7.
    QuizFixture quiz({.entriesPerLevel = 20, .draws = {0.0, 0.0, 0.0, 0.0, 7.5 / 20}});
    QVERIFY(quiz.clickRight());
    QCOMPARE(quiz.question().askedEntry, 7);

    quiz.rules.startLevel(4);
    QCOMPARE(quiz.question().askedEntry, 7);
    QCOMPARE(quiz.window.text(choiceLabel(quiz.question().answerChoice)), u"L4A7"_qs);
}

void TestLevelStart::emptyPromptsAreCountedButNeverAsked()
{
    QuizFixture quiz({.levelOne = {{"a", "A"}, {"", "X"}, {"b", "B"}, {"c", "C"}, {"", "Y"}, {"d", "D"}, {"e", "E"}}});
    QCOMPARE(quiz.levels().entryCount(), 7);

    // Right answers use entries up; every second answer is a miss, so the
    // level neither drops nor rises.
    for (int answer = 0; answer < 120; ++answer) {
        const Question &q = quiz.question();
        for (std::int16_t entry : {q.askedEntry, q.alternatives[0], q.alternatives[1], q.alternatives[2]})
            QVERIFY2(entry != 1 && entry != 4, qPrintable(QString::number(entry)));
        for (int k = 1; k <= Question::ChoiceCount; ++k) {
            const QString shown = quiz.window.text(choiceLabel(k));
            QVERIFY(shown != u"X"_qs && shown != u"Y"_qs);
        }
        QVERIFY(quiz.play(answer % 2 == 0 ? u"R"_qs : u"W"_qs));
    }
    QCOMPARE(quiz.levels().level(), 1);
}

void TestLevelStart::unplayableFilesAreReported_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reasonPart");

    // The reasons as the code writes them; the user reads them translated.
    QTest::addRow("missing") << "missing"
                             << "does not exist";
    QTest::addRow("folder") << "folder"
                            << "folder";
    QTest::addRow("link to a missing file") << "dangling link"
                                            << "does not exist";
    QTest::addRow("empty") << "empty"
                           << "Only 0 entries";
    QTest::addRow("three entries") << "three"
                                   << "Only 3 entries";
    QTest::addRow("five entries, two without a prompt") << "empty prompts"
                                                        << "Only 3 entries";
}

void TestLevelStart::unplayableFilesAreReported()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reasonPart);

    // The broken file is level 2's, so that both start-up (level 1) and a
    // later level start can be tried.
    QuizFixture quiz(NotStarted);
    const QString path = quiz.folder.path(2);
    QFile::remove(path);
    if (setUp == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (setUp == u"dangling link")
        QVERIFY(QFile::link(quiz.folder.dir().filePath(u"nowhere.dat"_qs), path));
    else if (setUp == u"empty")
        quiz.folder.writeBytes(2, {});
    else if (setUp == u"three")
        quiz.folder.writeNumbered(2, 3);
    else if (setUp == u"empty prompts")
        quiz.folder.writeEntries(2, {{"a", "A"}, {"", "B"}, {"c", "C"}, {"", "D"}, {"e", "E"}});

    quiz.rules.startUp();
    try {
        quiz.rules.startLevel(2);
        QFAIL("the level start went on");
    } catch (const LevelFileError &error) {
        QCOMPARE(error.fileName(), u"2gkanji.dat"_qs);
        QVERIFY2(error.reason().contains(reasonPart), qPrintable(error.reason()));
    }

    // The same file as level 1's fails start-up the same way.
    QVERIFY(QFile::remove(quiz.folder.path(1)));
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        QVERIFY(QDir().rename(path, quiz.folder.path(1)));
    QuizRules fresh(quiz.window, quiz.random, quiz.folder.dir());
    QVERIFY_THROWS_EXCEPTION(LevelFileError, fresh.startUp());
}

void TestLevelStart::unreadableFileIsReported()
{
    QuizFixture quiz(NotStarted);
    // A link to a file nobody may read, root included: a file's mode alone
    // would not stop root, and CI runs as root.
    QVERIFY(QFile::remove(quiz.folder.path(1)));
    QVERIFY(LevelFolder::linkToUnreadableFile(quiz.folder.path(1)));
    try {
        quiz.rules.startUp();
        QFAIL("start-up went on");
    } catch (const LevelFileError &error) {
        QCOMPARE(error.fileName(), u"1gkanji.dat"_qs);
        QVERIFY2(error.reason().contains(u"permission"_qs), qPrintable(error.reason()));
    }
}

void TestLevelStart::failureInsideARestartIsReported()
{
    QuizFixture quiz({.levelOne = LevelFolder::numbered(1, 5)});
    QVERIFY(QFile::remove(quiz.folder.path(1)));
    // Question 3 of a five-entry run restarts the level, which now fails.
    quiz.rules.nextQuestion();
    QVERIFY_THROWS_EXCEPTION(LevelFileError, quiz.rules.nextQuestion());
}

void TestLevelStart::fewerThanFourAvailableRestartsInsteadOfHanging()
{
    // Ten entries, four with a prompt: the count of questions alone would
    // allow seven, but one right answer leaves only three entries to draw.
    QuizFixture quiz({.levelOne = {{"a", "A"},
                                   {"", "1"},
                                   {"b", "B"},
                                   {"", "2"},
                                   {"", "3"},
                                   {"c", "C"},
                                   {"", "4"},
                                   {"d", "D"},
                                   {"", "5"},
                                   {"", "6"}}});

    QVERIFY(quiz.clickRight());

    QCOMPARE(quiz.tally().rightCount, 0); // the level was started again
    QCOMPARE(quiz.bank().availableCount(quiz.levels().entryCount()), 4);
    QCOMPARE(quiz.levels().questionsAsked(), 1);
}

QTEST_GUILESS_MAIN(TestLevelStart)
#include "tst_levelstart.moc"
