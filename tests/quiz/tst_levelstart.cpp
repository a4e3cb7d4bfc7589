#include "FakeWindow.h"
#include "LevelFolder.h"
#include "ScriptedRandom.h"
#include "quiz/LevelFileError.h"
#include "quiz/QuizRules.h"

#include <QFile>
#include <QTest>

#include <memory>
#include <unistd.h>

class TestLevelStart : public QObject
{
    Q_OBJECT

private slots:
    void init();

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

private:
    std::unique_ptr<LevelFolder> m_folder;
    std::unique_ptr<FakeWindow> m_window;
    std::unique_ptr<ScriptedRandom> m_random;
    std::unique_ptr<QuizRules> m_rules;
};

void TestLevelStart::init()
{
    m_folder = std::make_unique<LevelFolder>();
    m_folder->writeAllLevels(20);
    m_window = std::make_unique<FakeWindow>();
    m_random = std::make_unique<ScriptedRandom>();
    m_rules = std::make_unique<QuizRules>(*m_window, *m_random, m_folder->dir());
}

void TestLevelStart::startUpAsksTheFirstEntryOfLevelOne()
{
    m_window->levelItems.fill(false);
    m_window->texts[Label::Label8] = u"junk"_qs;
    m_rules->Form_Load();

    const QuizState &s = m_rules->state();
    QCOMPARE(m_window->levelItemPattern(), u"111111"_qs);
    QCOMPARE(m_window->text(Label::Label8), u"0"_qs);
    QCOMPARE(m_window->text(Label::Label9), u"レベル１"_qs);
    QCOMPARE(s.level, 1);
    QCOMPARE(s.entryCount, 20);
    QCOMPARE(s.askedCount, 1);
    QCOMPARE(s.qIndex, 0);
    QCOMPARE(m_rules->bank().prompts[0], u"L1P0"_qs);
    QCOMPARE(m_window->text(choiceLabel(s.answerPos)), u"L1A0"_qs);
    // The prompt waits for the prompt timer.
    QCOMPARE(m_window->text(Label::Label1), QString());
}

void TestLevelStart::levelStartHidesTheItemsAbove_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("itemsBefore");
    QTest::addColumn<QString>("itemsAfter");

    QTest::addRow("level 1") << 1 << "111111" << "100000";
    QTest::addRow("level 3") << 3 << "111111" << "111000";
    QTest::addRow("level 3 keeps the items below as they were") << 3 << "101100" << "101000";
    QTest::addRow("level 5") << 5 << "111111" << "111110";
    QTest::addRow("level 6 hides nothing") << 6 << "111111" << "111111";
}

void TestLevelStart::levelStartHidesTheItemsAbove()
{
    QFETCH(int, level);
    QFETCH(QString, itemsBefore);
    QFETCH(QString, itemsAfter);

    m_rules->Form_Load();
    for (int item = 1; item <= 6; ++item)
        m_window->levelItems[item] = itemsBefore.at(item - 1) == u'1';
    m_rules->startLevel(level);

    QCOMPARE(m_window->levelItemPattern(), itemsAfter);
    QCOMPARE(m_rules->state().level, level);
    QCOMPARE(m_rules->bank().prompts[0], QStringLiteral("L%1P0").arg(level));
    QCOMPARE(m_window->text(Label::Label9), QStringLiteral("レベル%1").arg(QChar(u'０' + level)));
}

void TestLevelStart::levelStartResetsTheRunButNotTheScore()
{
    m_rules->Form_Load();
    QuizState &s = m_rules->state();
    s.rightCount = 7;
    s.wrongCount = 3;
    s.missStreak = 1;
    s.bonusStreak = 8;
    s.levelRight = 40;
    s.score = -15;
    s.markTicks = 2;
    s.promptTicks = 9;
    m_window->texts[Label::Label8] = u"-15"_qs;
    m_window->texts[Label::Label4_0] = u"7"_qs;
    m_window->texts[Label::Label4_1] = u"3"_qs;
    m_window->texts[Label::Label6_0] = u"answer"_qs;
    m_window->texts[Label::Label6_1] = u"prompt"_qs;

    m_rules->three_Click();

    QCOMPARE(s.rightCount, 0);
    QCOMPARE(s.wrongCount, 0);
    QCOMPARE(s.missStreak, 0);
    QCOMPARE(s.bonusStreak, 0);
    QCOMPARE(s.askedCount, 1);
    QCOMPARE(s.levelRight, 40);
    QCOMPARE(s.score, -15);
    QCOMPARE(s.markTicks, 2);
    QCOMPARE(s.promptTicks, 9);
    QCOMPARE(m_window->text(Label::Label8), u"-15"_qs);
    QCOMPARE(m_window->text(Label::Label4_0), u"7"_qs);
    QCOMPARE(m_window->text(Label::Label4_1), u"3"_qs);
    QCOMPARE(m_window->text(Label::Label6_0), QString());
    QCOMPARE(m_window->text(Label::Label6_1), QString());
}

void TestLevelStart::levelStartEmptiesTheBankBeyondTheNewCount()
{
    m_folder->writeNumbered(1, 201);
    m_folder->writeNumbered(2, 5);
    m_rules->Form_Load();
    QCOMPARE(m_rules->state().entryCount, 201);

    m_rules->two_Click();

    QCOMPARE(m_rules->state().entryCount, 5);
    for (int i = 5; i < QuestionBank::Size; ++i) {
        QVERIFY2(m_rules->bank().prompts[i].isEmpty() && m_rules->bank().answers[i].isEmpty(),
                 qPrintable(QString::number(i)));
    }
}

void TestLevelStart::levelStartKeepsAStillValidQuestion()
{
    m_rules->Form_Load();
    m_rules->state().qIndex = 7;
    m_rules->four_Click();
    QCOMPARE(m_rules->state().qIndex, 7);
    QCOMPARE(m_window->text(choiceLabel(m_rules->state().answerPos)), u"L4A7"_qs);
}

void TestLevelStart::emptyPromptsAreCountedButNeverAsked()
{
    m_folder->writeEntries(1, {{"a", "A"}, {"", "X"}, {"b", "B"}, {"c", "C"}, {"", "Y"}, {"d", "D"}, {"e", "E"}});
    m_rules->Form_Load();
    QCOMPARE(m_rules->state().entryCount, 7);

    for (int call = 0; call < 200; ++call) {
        const QuizState &s = m_rules->state();
        for (std::int16_t index : {s.qIndex, s.alt1, s.alt2, s.alt3})
            QVERIFY2(index != 1 && index != 4, qPrintable(QString::number(index)));
        for (int k = 1; k <= 3; ++k)
            QVERIFY(m_window->text(choiceLabel(k)) != u"X"_qs && m_window->text(choiceLabel(k)) != u"Y"_qs);
        m_rules->bank().prompts[s.qIndex].clear(); // as a right answer does
        m_rules->NextQuestion();
    }
}

void TestLevelStart::unplayableFilesAreReported_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("reasonPart");

    QTest::addRow("missing") << "missing" << "見つかりません";
    QTest::addRow("folder") << "folder" << "フォルダー";
    QTest::addRow("link to a missing file") << "dangling link" << "見つかりません";
    QTest::addRow("empty") << "empty" << "0 個";
    QTest::addRow("three entries") << "three" << "3 個";
    QTest::addRow("five entries, two without a prompt") << "empty prompts" << "3 個";
}

void TestLevelStart::unplayableFilesAreReported()
{
    QFETCH(QString, setUp);
    QFETCH(QString, reasonPart);

    // The broken file is level 2's, so that both start-up (level 1) and a
    // later level start can be tried.
    const QString path = m_folder->path(2);
    QFile::remove(path);
    if (setUp == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (setUp == u"dangling link")
        QVERIFY(QFile::link(m_folder->dir().filePath(u"nowhere.dat"_qs), path));
    else if (setUp == u"empty")
        m_folder->writeBytes(2, {});
    else if (setUp == u"three")
        m_folder->writeNumbered(2, 3);
    else if (setUp == u"empty prompts")
        m_folder->writeEntries(2, {{"a", "A"}, {"", "B"}, {"c", "C"}, {"", "D"}, {"e", "E"}});

    m_rules->Form_Load();
    try {
        m_rules->two_Click();
        QFAIL("the level start went on");
    } catch (const LevelFileError &error) {
        QCOMPARE(error.fileName(), u"2gkanji.dat"_qs);
        QVERIFY2(error.reason().contains(reasonPart), qPrintable(error.reason()));
    }

    // The same file as level 1's fails start-up the same way.
    QVERIFY(QFile::remove(m_folder->path(1)));
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        QVERIFY(QDir().rename(path, m_folder->path(1)));
    QuizRules fresh(*m_window, *m_random, m_folder->dir());
    QVERIFY_THROWS_EXCEPTION(LevelFileError, fresh.Form_Load());
}

void TestLevelStart::unreadableFileIsReported()
{
    if (geteuid() == 0)
        QSKIP("root reads any file");
    QFile::setPermissions(m_folder->path(1), QFileDevice::Permissions{});
    try {
        m_rules->Form_Load();
        QFAIL("start-up went on");
    } catch (const LevelFileError &error) {
        QCOMPARE(error.fileName(), u"1gkanji.dat"_qs);
        QVERIFY2(error.reason().contains(u"権限"_qs), qPrintable(error.reason()));
    }
}

void TestLevelStart::failureInsideARestartIsReported()
{
    m_folder->writeNumbered(1, 5);
    m_rules->Form_Load();
    QVERIFY(QFile::remove(m_folder->path(1)));
    // Call 3 of a five-entry run restarts the level, which now fails.
    m_rules->NextQuestion();
    QVERIFY_THROWS_EXCEPTION(LevelFileError, m_rules->NextQuestion());
}

void TestLevelStart::fewerThanFourAvailableRestartsInsteadOfHanging()
{
    // Ten entries, four with a prompt: the count of calls alone would allow
    // seven questions, but one right answer leaves only three entries to draw.
    m_folder->writeEntries(1, {{"a", "A"}, {"", "1"}, {"b", "B"}, {"", "2"}, {"", "3"},
                               {"c", "C"}, {"", "4"}, {"d", "D"}, {"", "5"}, {"", "6"}});
    m_rules->Form_Load();
    QuizState &s = m_rules->state();
    s.rightCount = 1;

    m_rules->Label2_Click(s.answerPos);

    QCOMPARE(s.rightCount, 0); // the level was started again
    QCOMPARE(m_rules->bank().availableCount(s.entryCount), 4);
    QCOMPARE(s.askedCount, 1);
}

QTEST_GUILESS_MAIN(TestLevelStart)
#include "tst_levelstart.moc"
