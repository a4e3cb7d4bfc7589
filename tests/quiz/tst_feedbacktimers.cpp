// The feedback timer hides the marks and empties the solved pair, the prompt
// timer brings the next prompt; both run freely from start-up, so every delay
// here is measured on the simulated clock to the millisecond.
#include "QuizFixture.h"

#include <QTest>

namespace {

bool marksHidden(const FakeWindow &window)
{
    return !window.shown(Image::CorrectMark) && !window.shown(Image::WrongMark);
}

// The first simulated millisecond, from now up to `until`, at which each
// effect of an answer is seen; -1 for one not seen.
struct Seen
{
    qint64 marksHidden = -1;
    qint64 pairEmptied = -1;
    qint64 promptShown = -1;
};

Seen watch(QuizFixture &quiz, qint64 until)
{
    Seen seen;
    while (quiz.now() < until) {
        quiz.clock.advance(1);
        if (seen.marksHidden < 0 && marksHidden(quiz.window))
            seen.marksHidden = quiz.now();
        if (seen.pairEmptied < 0 && quiz.window.text(Label::SolvedAnswer).isEmpty())
            seen.pairEmptied = quiz.now();
        if (seen.promptShown < 0 && !quiz.window.text(Label::Prompt).isEmpty())
            seen.promptShown = quiz.now();
    }
    return seen;
}

// The n-th tick after `t` of a timer ticking every `interval` ms from 0.
qint64 nthTickAfter(qint64 t, qint64 interval, int n)
{
    return (t / interval + n) * interval;
}

} // namespace

class TestFeedbackTimers : public QObject
{
    Q_OBJECT

private slots:
    void firstPromptThreeSecondsAfterStartUp()
    {
        QuizFixture quiz;
        quiz.advanceTo(2999);
        QCOMPARE(quiz.window.text(Label::Prompt), QString());
        quiz.advanceTo(3000);
        QCOMPARE(quiz.window.text(Label::Prompt), QStringLiteral("L1P0"));
        QVERIFY(marksHidden(quiz.window));
    }

    void effectsAtTheirTicks_data()
    {
        QTest::addColumn<int>("rightsBefore");
        QTest::addColumn<bool>("right");
        QTest::addColumn<qint64>("answerAt");

        QTest::addRow("right between ticks") << 0 << true << qint64(3137);
        QTest::addRow("right just after both timers ticked") << 0 << true << qint64(4000);
        QTest::addRow("wrong between ticks") << 0 << false << qint64(3137);
        QTest::addRow("wrong just after both timers ticked") << 0 << false << qint64(4000);
        // The draw neither delays nor hastens the feedback of its own answer.
        QTest::addRow("right that launches a bonus draw") << 9 << true << qint64(3137);
    }

    void effectsAtTheirTicks()
    {
        QFETCH(int, rightsBefore);
        QFETCH(bool, right);
        QFETCH(qint64, answerAt);

        QuizFixture quiz;
        quiz.advanceTo(3000);
        QVERIFY(quiz.play(QString(rightsBefore, QLatin1Char('R'))));
        quiz.advanceTo(answerAt);
        const QString promptBefore = quiz.window.text(Label::Prompt);
        QVERIFY(right ? quiz.clickRight() : quiz.clickWrong());
        const Image mark = right ? Image::CorrectMark : Image::WrongMark;
        QVERIFY(quiz.window.shown(mark));
        QCOMPARE(quiz.window.enabled(Timer::RocketRise), rightsBefore == 9);

        const Seen seen = watch(quiz, answerAt + 3500);
        QCOMPARE(seen.marksHidden, nthTickAfter(answerAt, 500, 2));
        if (right) {
            QCOMPARE(seen.pairEmptied, nthTickAfter(answerAt, 500, 5));
            QCOMPARE(seen.promptShown, nthTickAfter(answerAt, 1000, 3));
            QCOMPARE(quiz.window.text(Label::Prompt), quiz.prompt());
        } else {
            QCOMPARE(quiz.window.text(Label::Prompt), promptBefore);
        }
    }

    // The timers are not restarted by an answer, so the delays depend on
    // where in the timers' rhythm the answer falls.
    void delaysFollowTheTimersPhase_data()
    {
        QTest::addColumn<qint64>("phase"); // ms after a tick of both timers
        QTest::addColumn<qint64>("markDelay");
        QTest::addColumn<qint64>("pairDelay");
        QTest::addColumn<qint64>("promptDelay");

        QTest::addRow("right after both ticks") << qint64(0) << qint64(1000) << qint64(2500) << qint64(3000);
        QTest::addRow("1 ms later") << qint64(1) << qint64(999) << qint64(2499) << qint64(2999);
        QTest::addRow("mid feedback interval") << qint64(250) << qint64(750) << qint64(2250) << qint64(2750);
        QTest::addRow("just before a feedback tick") << qint64(499) << qint64(501) << qint64(2001) << qint64(2501);
        QTest::addRow("right after a feedback-only tick")
            << qint64(500) << qint64(1000) << qint64(2500) << qint64(2500);
        QTest::addRow("three quarters") << qint64(750) << qint64(750) << qint64(2250) << qint64(2250);
        QTest::addRow("just before both ticks") << qint64(999) << qint64(501) << qint64(2001) << qint64(2001);
    }

    void delaysFollowTheTimersPhase()
    {
        QFETCH(qint64, phase);
        QFETCH(qint64, markDelay);
        QFETCH(qint64, pairDelay);
        QFETCH(qint64, promptDelay);

        QuizFixture quiz;
        const qint64 answerAt = 3000 + phase;
        quiz.advanceTo(answerAt);
        QVERIFY(quiz.clickRight());

        const Seen seen = watch(quiz, answerAt + 3500);
        QCOMPARE(seen.marksHidden - answerAt, markDelay);
        QCOMPARE(seen.pairEmptied - answerAt, pairDelay);
        QCOMPARE(seen.promptShown - answerAt, promptDelay);
        QVERIFY(markDelay > 500 && markDelay <= 1000);
        QVERIFY(pairDelay > 2000 && pairDelay <= 2500);
        QVERIFY(promptDelay > 2000 && promptDelay <= 3000);
    }

    // After a right answer at 3000 ms: its mark would go at 4000, the pair
    // at 5500 and the prompt come at 6000.
    void wrongAnswerDuringThePause_data()
    {
        QTest::addColumn<qint64>("wrongAt");
        QTest::addColumn<qint64>("wrongMarkHidden");
        QTest::addColumn<qint64>("pairEmptied");

        QTest::addRow("wrong 1.2 s after") << qint64(4200) << qint64(5000) << qint64(6500);
        QTest::addRow("wrong 1.8 s after") << qint64(4800) << qint64(5500) << qint64(7000);
        QTest::addRow("wrong just before the pair goes") << qint64(5400) << qint64(6000) << qint64(7500);
    }

    void wrongAnswerDuringThePause()
    {
        QFETCH(qint64, wrongAt);
        QFETCH(qint64, wrongMarkHidden);
        QFETCH(qint64, pairEmptied);

        QuizFixture quiz;
        quiz.advanceTo(3000);
        QVERIFY(quiz.clickRight());
        const QString solvedAnswer = quiz.window.text(Label::SolvedAnswer);
        quiz.advanceTo(wrongAt);
        QVERIFY(!quiz.window.text(Label::SolvedAnswer).isEmpty());
        QVERIFY(quiz.clickWrong());
        QCOMPARE(quiz.window.text(Label::Prompt), QString());
        QCOMPARE(quiz.window.text(Label::SolvedAnswer), solvedAnswer);

        const Seen seen = watch(quiz, 8000);
        QCOMPARE(seen.marksHidden, wrongMarkHidden);
        QCOMPARE(seen.pairEmptied, pairEmptied);
        // The wrong answer leaves the prompt's pause alone.
        QCOMPARE(seen.promptShown, qint64(6000));
    }

    void bothMarksAtOnce_data()
    {
        QTest::addColumn<bool>("rightFirst");
        QTest::addColumn<qint64>("secondAt");
        QTest::addColumn<qint64>("hiddenAt");

        // The first answer is given at 3100 ms.
        QTest::addRow("wrong, then right within one feedback interval") << false << qint64(3200) << qint64(4000);
        QTest::addRow("wrong, then right across a feedback tick") << false << qint64(3550) << qint64(4500);
        QTest::addRow("right, then wrong across a feedback tick") << true << qint64(3550) << qint64(4500);
    }

    void bothMarksAtOnce()
    {
        QFETCH(bool, rightFirst);
        QFETCH(qint64, secondAt);
        QFETCH(qint64, hiddenAt);

        QuizFixture quiz;
        quiz.advanceTo(3100);
        QVERIFY(rightFirst ? quiz.clickRight() : quiz.clickWrong());
        quiz.advanceTo(secondAt);
        QVERIFY(rightFirst ? quiz.clickWrong() : quiz.clickRight());
        QVERIFY(quiz.window.shown(Image::CorrectMark));
        QVERIFY(quiz.window.shown(Image::WrongMark));

        quiz.advanceTo(hiddenAt - 1);
        QVERIFY(quiz.window.shown(Image::CorrectMark));
        QVERIFY(quiz.window.shown(Image::WrongMark));
        quiz.advanceTo(hiddenAt);
        QVERIFY(marksHidden(quiz.window));
    }

    // Once its pause is over the prompt timer keeps the prompt on the current
    // question, so a question changed without a right answer shows at the
    // next tick.
    void promptFollowsAQuestionChangedWithoutARightAnswer_data()
    {
        QTest::addColumn<int>("levelAtStart");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("menuPick");
        QTest::addColumn<QString>("newPrefix");

        QTest::addRow("level picked from the menu") << 1 << QString() << 3 << QStringLiteral("L3P");
        QTest::addRow("level-down") << 3 << QStringLiteral("WW") << 0 << QStringLiteral("L2P");
    }

    void promptFollowsAQuestionChangedWithoutARightAnswer()
    {
        QFETCH(int, levelAtStart);
        QFETCH(QString, answers);
        QFETCH(int, menuPick);
        QFETCH(QString, newPrefix);

        QuizFixture quiz;
        if (levelAtStart > 1)
            quiz.rules.startLevel(levelAtStart);
        quiz.advanceTo(3200);
        const QString oldPrompt = quiz.window.text(Label::Prompt);
        QVERIFY(oldPrompt.startsWith(QStringLiteral("L%1P").arg(levelAtStart)));
        QVERIFY(quiz.play(answers));
        if (menuPick > 0)
            quiz.rules.startLevel(menuPick);
        QVERIFY(quiz.prompt().startsWith(newPrefix));

        quiz.advanceTo(3999);
        QCOMPARE(quiz.window.text(Label::Prompt), oldPrompt);
        quiz.advanceTo(4000);
        QCOMPARE(quiz.window.text(Label::Prompt), quiz.prompt());
    }

    // Hours without an answer: the tick counters stop at their limit of
    // 32767 instead of wrapping round, so the effects they stand for stay in
    // force, and the next answer starts its pauses afresh.
    void tickCountersStopAtTheLimit_data()
    {
        QTest::addColumn<int>("ticks"); // of both timers, all at once

        // Then the feedback timer ticks twice (3500, 4000) and the prompt
        // timer once (4000): the counters reach the limit before, at or
        // after the level pick below.
        QTest::addRow("both at the limit") << 32767;
        QTest::addRow("one below") << 32766;
        QTest::addRow("two below") << 32765;
        QTest::addRow("past the limit") << 40000;
    }

    void tickCountersStopAtTheLimit()
    {
        QFETCH(int, ticks);

        QuizFixture quiz;
        quiz.advanceTo(3000);
        QVERIFY(quiz.clickRight());
        for (int tick = 0; tick < ticks; ++tick) {
            quiz.clock.tick(Timer::Feedback);
            quiz.clock.tick(Timer::Prompt);
        }
        // A level picked now changes the question without an answer; the
        // prompt timer must still follow it.
        quiz.rules.startLevel(2);
        quiz.advanceTo(4000);

        QVERIFY(marksHidden(quiz.window));
        QCOMPARE(quiz.window.text(Label::SolvedAnswer), QString());
        QCOMPARE(quiz.window.text(Label::SolvedPrompt), QString());
        QVERIFY(quiz.prompt().startsWith(u"L2P"_qs));
        QCOMPARE(quiz.window.text(Label::Prompt), quiz.prompt());
        quiz.rules.startLevel(3);
        quiz.advanceTo(5000);
        QCOMPARE(quiz.window.text(Label::Prompt), quiz.prompt());

        // A right answer counts both pauses from 0 again: the mark goes at
        // the 2nd feedback tick, the prompt comes at the 3rd prompt tick.
        QVERIFY(quiz.clickRight());
        QCOMPARE(quiz.feedbackTicksUntilMarksHidden(), 2);
        QVERIFY(quiz.promptTicksUntilShown() > 0);
        QCOMPARE(quiz.window.promptTicksSinceEmptied(), 3);
    }
};

QTEST_GUILESS_MAIN(TestFeedbackTimers)
#include "tst_feedbacktimers.moc"
