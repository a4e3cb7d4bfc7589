// Label2_Click: judging a click, the right and wrong branches, level-down and
// level-up with the menu unlock, and the counters the child sees.
#include "QuizHarness.h"

#include <QTest>

class AnswerHandling : public QObject
{
    Q_OBJECT

private slots:
    void branches_data()
    {
        QTest::addColumn<QString>("before"); // answers given 1 s earlier
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<int>("wrongCount");
        QTest::addColumn<int>("missStreak");
        QTest::addColumn<int>("streaks"); // levelRight and bonusStreak
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("rightMark");
        QTest::addColumn<bool>("wrongMark");
        QTest::addColumn<int>("beeps");

        QTest::addRow("right") << QString() << true << 1 << 0 << 0 << 1 << "0" << true << false << 1;
        QTest::addRow("wrong") << QString() << false << 0 << 1 << 1 << 0 << "-5" << false << true << 0;
        QTest::addRow("right while the prompt is still hidden") << "R" << true << 2 << 0 << 0 << 2 << "0" << true
                                                                << false << 2;
        QTest::addRow("wrong while the solved pair shows") << "R" << false << 1 << 1 << 1 << 1 << "-5" << false << true
                                                           << 1;
        QTest::addRow("right after a wrong") << "W" << true << 1 << 1 << 0 << 1 << "-5" << true << false << 1;
    }

    void branches()
    {
        QFETCH(QString, before);
        QFETCH(bool, right);
        QFETCH(int, rightCount);
        QFETCH(int, wrongCount);
        QFETCH(int, missStreak);
        QFETCH(int, streaks);
        QFETCH(QString, score);
        QFETCH(bool, rightMark);
        QFETCH(bool, wrongMark);
        QFETCH(int, beeps);

        Quiz quiz;
        quiz.advanceTo(3000);
        QVERIFY(quiz.play(before));
        // The marks of `before` are gone by now; a solved pair still shows.
        quiz.advanceTo(4000);
        const std::int16_t asked = quiz.state().qIndex;
        const QString prompt = quiz.prompt();
        const QString answer = quiz.answer();
        const QString label1 = quiz.window.text(Label::Label1);
        const QString pair0 = quiz.window.text(Label::Label6_0);
        const QString pair1 = quiz.window.text(Label::Label6_1);
        const std::int16_t promptTicks = quiz.state().promptTicks;
        QVERIFY(quiz.state().markTicks > 1);
        QVERIFY(promptTicks > 0);

        QVERIFY(right ? quiz.clickRight() : quiz.clickWrong());

        const QuizState &s = quiz.state();
        QCOMPARE(int(s.rightCount), rightCount);
        QCOMPARE(int(s.wrongCount), wrongCount);
        QCOMPARE(quiz.window.text(Label::Label4_0), QString::number(rightCount));
        QCOMPARE(quiz.window.text(Label::Label4_1), QString::number(wrongCount));
        QCOMPARE(int(s.missStreak), missStreak);
        QCOMPARE(int(s.levelRight), streaks);
        QCOMPARE(int(s.bonusStreak), streaks);
        QCOMPARE(QString::number(s.score), score);
        QCOMPARE(quiz.window.text(Label::Label8), score);
        QCOMPARE(quiz.window.shown(Image::Image1_0), rightMark);
        QCOMPARE(quiz.window.shown(Image::Image1_1), wrongMark);
        QCOMPARE(quiz.window.beeps, beeps);
        QCOMPARE(s.markTicks, std::int16_t(0));
        QCOMPARE(s.level, std::int16_t(1));

        if (right) {
            QCOMPARE(quiz.window.text(Label::Label1), QString());
            QCOMPARE(quiz.window.text(Label::Label6_0), answer);
            QCOMPARE(quiz.window.text(Label::Label6_1), prompt);
            QCOMPARE(quiz.bank().prompts[asked], QString());
            QCOMPARE(quiz.bank().answers[asked], answer);
            QCOMPARE(s.promptTicks, std::int16_t(0));
            QVERIFY(s.qIndex != asked);
            QVERIFY(!quiz.prompt().isEmpty());
        } else {
            QCOMPARE(quiz.window.text(Label::Label1), label1);
            QCOMPARE(quiz.window.text(Label::Label6_0), pair0);
            QCOMPARE(quiz.window.text(Label::Label6_1), pair1);
            QCOMPARE(quiz.bank().prompts[asked], prompt);
            QCOMPARE(s.promptTicks, promptTicks);
            QCOMPARE(s.qIndex, asked);
            QCOMPARE(quiz.window.text(choiceLabel(s.answerPos)), answer);
        }
    }

    void levelChanges_data()
    {
        QTest::addColumn<int>("startLevel"); // picked from the menu after start-up; 0: none
        QTest::addColumn<int>("levelRight"); // set before the answers
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("items"); // level items one … six, 1 shown
        QTest::addColumn<QString>("shownRight");
        QTest::addColumn<QString>("shownWrong");
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<int>("wrongCount");
        QTest::addColumn<int>("missStreak");
        QTest::addColumn<int>("levelRightAfter");
        QTest::addColumn<int>("askedCount");
        QTest::addColumn<bool>("newRun"); // bank reread, solved pair emptied

        QTest::addRow("wrong, right, wrong lowers nothing")
            << 3 << 0 << "WRW" << 3 << "111000" << "1" << "2" << 1 << 2 << 1 << 1 << 4 << false;
        QTest::addRow("two misses at level 1 restart level 1")
            << 0 << 0 << "RWW" << 1 << "100000" << "0" << "0" << 0 << 0 << 0 << 1 << 2 << true;
        QTest::addRow("two misses at level 3 drop to level 2")
            << 3 << 0 << "RWW" << 2 << "110000" << "0" << "0" << 0 << 0 << 0 << 1 << 2 << true;
        QTest::addRow("two misses at level 6 drop to level 5")
            << 6 << 0 << "WW" << 5 << "111110" << "0" << "0" << 0 << 0 << 0 << 0 << 2 << true;
        QTest::addRow("four misses from level 3 reach level 1")
            << 3 << 0 << "WWWW" << 1 << "100000" << "0" << "0" << 0 << 0 << 0 << 0 << 2 << true;
        QTest::addRow("a third miss starts a new streak")
            << 2 << 0 << "WWW" << 1 << "100000" << "0" << "1" << 0 << 1 << 1 << 0 << 3 << true;
        QTest::addRow("levelRight counts across level runs")
            << 3 << 40 << "WW" + QString(21, QLatin1Char('R')) << 3 << "111000" << "21" << "0" << 0 << 0 << 0 << 0
            << 2 << true;
        QTest::addRow("the 60th counted answer changes nothing")
            << 2 << 59 << "R" << 2 << "110000" << "1" << "0" << 1 << 0 << 0 << 60 << 2 << false;
        QTest::addRow("a level-up shows the finished run's counts")
            << 2 << 60 << "WR" << 3 << "111000" << "1" << "1" << 0 << 0 << 0 << 0 << 2 << true;
        // Start-up shows every item, so the unlock has nothing to open.
        QTest::addRow("the first level-up after start-up")
            << 0 << 60 << "R" << 2 << "110000" << "1" << "0" << 0 << 0 << 0 << 0 << 2 << true;
        QTest::addRow("a level-up from level 1 picked from the menu")
            << 1 << 60 << "R" << 2 << "110000" << "1" << "0" << 0 << 0 << 0 << 0 << 2 << true;
        QTest::addRow("a level-up from level 4 opens five")
            << 4 << 60 << "R" << 5 << "111110" << "1" << "0" << 0 << 0 << 0 << 0 << 2 << true;
        QTest::addRow("a level-up from level 5 opens six")
            << 5 << 60 << "R" << 6 << "111111" << "1" << "0" << 0 << 0 << 0 << 0 << 2 << true;
        // Level 6 is the last: its 61st answer only starts the count again.
        QTest::addRow("the 61st at level 6 keeps the level-6 run")
            << 6 << 60 << "WR" << 6 << "111111" << "1" << "1" << 1 << 1 << 0 << 0 << 3 << false;
    }

    void levelChanges()
    {
        QFETCH(int, startLevel);
        QFETCH(int, levelRight);
        QFETCH(QString, answers);
        QFETCH(int, level);
        QFETCH(QString, items);
        QFETCH(QString, shownRight);
        QFETCH(QString, shownWrong);
        QFETCH(int, rightCount);
        QFETCH(int, wrongCount);
        QFETCH(int, missStreak);
        QFETCH(int, levelRightAfter);
        QFETCH(int, askedCount);
        QFETCH(bool, newRun);

        Quiz quiz;
        if (startLevel > 0)
            quiz.rules.startLevel(startLevel);
        quiz.state().levelRight = std::int16_t(levelRight);
        QVERIFY(quiz.play(answers));

        const QuizState &s = quiz.state();
        QCOMPARE(int(s.level), level);
        QCOMPARE(quiz.window.levelItemPattern(), items);
        QCOMPARE(quiz.window.text(Label::Label4_0), shownRight);
        QCOMPARE(quiz.window.text(Label::Label4_1), shownWrong);
        QCOMPARE(int(s.rightCount), rightCount);
        QCOMPARE(int(s.wrongCount), wrongCount);
        QCOMPARE(int(s.missStreak), missStreak);
        QCOMPARE(int(s.levelRight), levelRightAfter);
        QCOMPARE(int(s.askedCount), askedCount);
        QCOMPARE(quiz.window.text(Label::Label9), QStringLiteral("レベル%1").arg(QChar(u'０' + level)));
        QVERIFY(quiz.prompt().startsWith(QStringLiteral("L%1P").arg(level)));
        const bool allAvailable = quiz.bank().availableCount(s.entryCount) == s.entryCount;
        QCOMPARE(allAvailable, newRun || !answers.contains(QLatin1Char('R')));
        QCOMPARE(quiz.window.text(Label::Label6_0).isEmpty(), newRun || !answers.contains(QLatin1Char('R')));
    }

    // Two entries share the reading ひ; whichever ひ the child clicks is right.
    void identicalAnswerTexts_data()
    {
        QTest::addColumn<int>("alt1");
        QTest::addColumn<int>("alt2");
        QTest::addColumn<int>("alt3");
        QTest::addColumn<double>("positionDraw");
        QTest::addColumn<QString>("choices"); // as shown, for 日
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("right");

        QTest::addRow("the other ひ") << 1 << 2 << 3 << 0.7 << "ひ き ひ" << 1 << true;
        QTest::addRow("the ひ at the answer's place") << 1 << 2 << 3 << 0.7 << "ひ き ひ" << 3 << true;
        QTest::addRow("another reading beside two ひ") << 1 << 2 << 3 << 0.7 << "ひ き ひ" << 2 << false;
        QTest::addRow("the other ひ in the middle") << 2 << 1 << 3 << 0.0 << "ひ ひ みず" << 2 << true;
        QTest::addRow("the twin covered by the answer") << 1 << 2 << 3 << 0.0 << "ひ き みず" << 2 << false;
    }

    void identicalAnswerTexts()
    {
        QFETCH(int, alt1);
        QFETCH(int, alt2);
        QFETCH(int, alt3);
        QFETCH(double, positionDraw);
        QFETCH(QString, choices);
        QFETCH(int, clicked);
        QFETCH(bool, right);

        Quiz quiz(Entries{{"日", "ひ"}, {"火", "ひ"}, {"木", "き"}, {"水", "みず"},
                          {"山", "やま"}, {"川", "かわ"}, {"田", "た"}, {"石", "いし"}});
        QCOMPARE(quiz.prompt(), QStringLiteral("日"));
        // Valid alternatives stay, so the next question is 日 again with these
        // three and only the answer's place drawn.
        quiz.state().alt1 = std::int16_t(alt1);
        quiz.state().alt2 = std::int16_t(alt2);
        quiz.state().alt3 = std::int16_t(alt3);
        quiz.random.push({positionDraw});
        quiz.rules.NextQuestion();
        QStringList shown;
        for (int k = 1; k <= 3; ++k)
            shown << quiz.window.text(choiceLabel(k));
        QCOMPARE(shown.join(QLatin1Char(' ')), choices);

        QVERIFY(quiz.click(clicked));

        const QuizState &s = quiz.state();
        QCOMPARE(s.rightCount, std::int16_t(right ? 1 : 0));
        QCOMPARE(s.wrongCount, std::int16_t(right ? 0 : 1));
        QCOMPARE(quiz.window.text(Label::Label8), right ? QStringLiteral("0") : QStringLiteral("-5"));
        QCOMPARE(quiz.window.shown(Image::Image1_0), right);
        QCOMPARE(quiz.window.shown(Image::Image1_1), !right);
        QCOMPARE(quiz.bank().prompts[0], right ? QString() : QStringLiteral("日"));
        QCOMPARE(quiz.bank().prompts[1], QStringLiteral("火"));
        if (right) {
            QCOMPARE(quiz.window.text(Label::Label6_0), QStringLiteral("ひ"));
            QCOMPARE(quiz.window.text(Label::Label6_1), QStringLiteral("日"));
        }
    }

    void levelSixGoesOnAfterItsLevelUps()
    {
        Quiz quiz;
        quiz.rules.six_Click();
        quiz.state().levelRight = 60;
        QVERIFY(quiz.play(QStringLiteral("R")));
        QCOMPARE(quiz.state().levelRight, std::int16_t(0));

        // Sixty more, a miss and the next 61st: still level 6, still one run.
        QVERIFY(quiz.play(QString(60, QLatin1Char('R')) + "WR"));
        const QuizState &s = quiz.state();
        QCOMPARE(s.levelRight, std::int16_t(0));
        QCOMPARE(s.level, std::int16_t(6));
        QCOMPARE(s.rightCount, std::int16_t(62));
        QCOMPARE(s.wrongCount, std::int16_t(1));
        QCOMPARE(s.askedCount, std::int16_t(1 + 63));
        QCOMPARE(quiz.bank().availableCount(s.entryCount), 200 - 62);
        QCOMPARE(quiz.window.levelItemPattern(), QStringLiteral("111111"));
        QCOMPARE(quiz.window.text(Label::Label9), QStringLiteral("レベル６"));
        QCOMPARE(quiz.window.colors.at(Label::Label1), (Rgb{0, 0, 0}));
        QVERIFY(quiz.prompt().startsWith(QStringLiteral("L6P")));
    }

    void missAtTheScoreLimits_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("shown");

        QTest::addRow("five above the limit") << -32763 << "-32768";
        QTest::addRow("two above the limit") << -32766 << "-32768";
        QTest::addRow("at the limit") << -32768 << "-32768";
        QTest::addRow("at the upper limit") << 32767 << "32762";
    }

    void missAtTheScoreLimits()
    {
        QFETCH(int, score);
        QFETCH(QString, shown);

        Quiz quiz;
        quiz.state().score = std::int16_t(score);
        QVERIFY(quiz.play(QStringLiteral("W")));
        QCOMPARE(QString::number(quiz.state().score), shown);
        QCOMPARE(quiz.window.text(Label::Label8), shown);
    }
};

QTEST_GUILESS_MAIN(AnswerHandling)
#include "tst_answering.moc"
