// The bonus draw: preview at the 9th right answer, launch at the 10th, the
// rocket's rise on Timer2 and the settlement on the next Timer3 tick.
//
// Quiz::playToLaunch gives the 9th answer at some time P and the 10th at
// P + 7 ms. Timer3 then ticks at P + 30n, 23 ms after the launch and every
// 30 ms; the rise ends at the 21st Timer2 tick (launch + 2100 ms) and the
// bonus settles at launch + 2123 ms, after the number has stepped 71 times:
// a start value v settles as (v + 71) mod 21, so a launch draw of 0.35 (v = 4)
// gives 12.
#include "QuizHarness.h"

#include <QTest>

namespace {

constexpr qint64 RiseEnd = 2100;
constexpr qint64 Settlement = 2123;

} // namespace

class BonusDraw : public QObject
{
    Q_OBJECT

private slots:
    void previewCyclesTheNumber()
    {
        Quiz quiz;
        QVERIFY(quiz.play(QString(8, QLatin1Char('R'))));
        QVERIFY(!quiz.window.enabled(Timer::Timer3));
        QVERIFY(!quiz.window.shown(Image::Image2));
        QVERIFY(quiz.play(QStringLiteral("R")));

        QVERIFY(quiz.window.enabled(Timer::Timer3));
        QVERIFY(!quiz.window.enabled(Timer::Timer2));
        QVERIFY(quiz.window.shown(Image::Image2));
        QCOMPARE(quiz.window.imageTop(Image::Image2), 2640.0);
        QVERIFY(quiz.window.labelVisible.at(Label::Label7));
        QVERIFY(quiz.window.choicesEnabled());

        // From 0 at start-up, one step a Timer3 tick, 20 wrapping to 0.
        const qint64 preview = quiz.now();
        const QList<std::pair<int, QString>> ticks{{1, "1"}, {2, "2"}, {20, "20"}, {21, "0"}, {22, "1"}, {43, "1"}};
        for (const auto &[tick, shown] : ticks) {
            quiz.advanceTo(preview + 30 * tick - 1);
            QVERIFY(quiz.window.text(Label::Label7) != shown);
            quiz.advanceTo(preview + 30 * tick);
            QCOMPARE(quiz.window.text(Label::Label7), shown);
        }
        QVERIFY(quiz.window.choicesEnabled());
        QCOMPARE(quiz.state().score, std::int16_t(0));
    }

    void launchStartValue_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("shown");

        QTest::addRow("lowest draw") << 0.0 << "1";
        QTest::addRow("a tenth") << 0.1 << "2";
        QTest::addRow("0.35") << 0.35 << "4";
        QTest::addRow("0.95") << 0.95 << "10";
        QTest::addRow("just below 1") << 0.9999999 << "10";
    }

    void launchStartValue()
    {
        QFETCH(double, draw);
        QFETCH(QString, shown);

        Quiz quiz;
        QVERIFY(quiz.playToLaunch(draw));

        QCOMPARE(quiz.window.text(Label::Label7), shown);
        QCOMPARE(QString::number(quiz.state().bonusValue), shown);
        QCOMPARE(quiz.state().riseOffset, std::int16_t(0));
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(10));
        QVERIFY(quiz.window.enabled(Timer::Timer2));
        QVERIFY(quiz.window.enabled(Timer::Timer3));
        for (int k = 1; k <= 3; ++k)
            QVERIFY(!quiz.window.labelEnabled.at(choiceLabel(k)));
        QVERIFY(quiz.window.shown(Image::Image2));
        QCOMPARE(quiz.window.imageTop(Image::Image2), 2640.0);
    }

    void riseAndSettlement()
    {
        Quiz quiz;
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        const int beeps = quiz.window.beeps;

        QList<double> tops;
        for (int tick = 1; tick <= 21; ++tick) {
            quiz.advanceTo(launch + 100 * tick - 1);
            QVERIFY(quiz.window.enabled(Timer::Timer2));
            QVERIFY(quiz.window.shown(Image::Image2));
            QVERIFY(!quiz.window.choicesEnabled());
            QCOMPARE(quiz.window.beeps, beeps);
            quiz.advanceTo(launch + 100 * tick);
            tops << quiz.window.imageTop(Image::Image2);
        }
        QCOMPARE(tops.size(), 21);
        QCOMPARE(tops[0], 2640.0);
        QCOMPARE(tops[1], 2526.0);
        QCOMPARE(tops[19], 474.0);
        QCOMPARE(tops[20], 360.0);
        for (int i = 1; i < tops.size(); ++i)
            QCOMPARE(tops[i - 1] - tops[i], 114.0);

        // The 21st tick ends the rise; the number is still running.
        QCOMPARE(quiz.window.beeps, beeps + 1);
        QVERIFY(!quiz.window.enabled(Timer::Timer2));
        QVERIFY(!quiz.window.shown(Image::Image2));
        QVERIFY(quiz.window.enabled(Timer::Timer3));
        QCOMPARE(quiz.window.text(Label::Label7), QStringLiteral("11"));

        quiz.advanceTo(launch + Settlement - 1);
        QVERIFY(quiz.window.enabled(Timer::Timer3));
        QVERIFY(!quiz.window.choicesEnabled());
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(10));
        QCOMPARE(quiz.window.text(Label::Label8), QStringLiteral("0"));

        quiz.advanceTo(launch + Settlement);
        QVERIFY(!quiz.window.enabled(Timer::Timer3));
        QCOMPARE(quiz.window.text(Label::Label7), QStringLiteral("12"));
        QCOMPARE(quiz.state().score, std::int16_t(12));
        QCOMPARE(quiz.window.text(Label::Label8), QStringLiteral("12"));
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(0));
        QVERIFY(quiz.window.choicesEnabled());

        // After the draw the bonus stays on show and the rocket stays up, hidden.
        quiz.clock.advance(3000);
        QCOMPARE(quiz.window.text(Label::Label7), QStringLiteral("12"));
        QVERIFY(quiz.window.labelVisible.at(Label::Label7));
        QCOMPARE(quiz.window.imageTop(Image::Image2), 360.0);
        QCOMPARE(quiz.window.beeps, beeps + 1);

        // The next right answer puts the rocket back and hides the number.
        QVERIFY(quiz.play(QStringLiteral("R")));
        QCOMPARE(quiz.window.imageTop(Image::Image2), 2640.0);
        QVERIFY(!quiz.window.shown(Image::Image2));
        QVERIFY(!quiz.window.labelVisible.at(Label::Label7));
    }

    void bonusAfterAMissAndTheMissAfterIt()
    {
        Quiz quiz;
        QVERIFY(quiz.play(QStringLiteral("W")));
        QCOMPARE(quiz.window.text(Label::Label8), QStringLiteral("-5"));
        QVERIFY(quiz.playToLaunch(0.35));
        QVERIFY(quiz.settleDraw());
        QCOMPARE(quiz.window.text(Label::Label7), QStringLiteral("12"));
        QCOMPARE(quiz.window.text(Label::Label8), QStringLiteral("7"));
        QVERIFY(quiz.play(QStringLiteral("W")));
        QCOMPARE(quiz.window.text(Label::Label8), QStringLiteral("2"));
    }

    // The number settled is whatever the last step shows; timer jitter can
    // make it any value, so some rows set the number the rise ended on.
    void settlement_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("presetScore"); // 0: the score the answers leave
        QTest::addColumn<int>("numberAtRiseEnd"); // -1: as it ran
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QString>("score");

        QTest::addRow("a bonus of 0") << QString() << 0 << 20 << "0" << "0";
        QTest::addRow("a bonus of 0 after a miss") << "W" << 0 << 20 << "0" << "-5";
        QTest::addRow("the highest bonus") << QString() << 0 << 19 << "20" << "20";
        QTest::addRow("as it ran") << "WW" << 0 << -1 << "12" << "2";
        QTest::addRow("near the upper limit") << QString() << 32760 << -1 << "12" << "32767";
        QTest::addRow("at the upper limit") << QString() << 32767 << -1 << "12" << "32767";
    }

    void settlement()
    {
        QFETCH(QString, before);
        QFETCH(int, presetScore);
        QFETCH(int, numberAtRiseEnd);
        QFETCH(QString, bonus);
        QFETCH(QString, score);

        Quiz quiz;
        QVERIFY(quiz.play(before));
        if (presetScore != 0)
            quiz.state().score = std::int16_t(presetScore);
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        quiz.advanceTo(launch + RiseEnd);
        QVERIFY(!quiz.window.enabled(Timer::Timer2));
        if (numberAtRiseEnd >= 0)
            quiz.state().bonusValue = std::int16_t(numberAtRiseEnd);
        quiz.advanceTo(launch + Settlement);

        QCOMPARE(quiz.window.text(Label::Label7), bonus);
        QCOMPARE(QString::number(quiz.state().score), score);
        QCOMPARE(quiz.window.text(Label::Label8), score);
        QVERIFY(!quiz.window.enabled(Timer::Timer3));
        QVERIFY(quiz.window.choicesEnabled());
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(0));
    }

    // The menus stay usable during a draw, and a level start leaves the
    // timers, the rocket and the choices to the draw.
    void levelStartDuringTheDraw_data()
    {
        QTest::addColumn<qint64>("pickAt"); // ms after the launch
        QTest::addColumn<int>("level");

        QTest::addRow("level 2 early in the rise") << qint64(50) << 2;
        QTest::addRow("level 6 mid-rise") << qint64(1030) << 6;
        QTest::addRow("level 1 between the rise and the settlement") << qint64(2110) << 1;
    }

    void levelStartDuringTheDraw()
    {
        QFETCH(qint64, pickAt);
        QFETCH(int, level);

        Quiz quiz;
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        const int beeps = quiz.window.beeps;
        quiz.advanceTo(launch + pickAt);
        const bool rising = quiz.window.enabled(Timer::Timer2);
        quiz.rules.startLevel(level);
        QCOMPARE(quiz.window.enabled(Timer::Timer2), rising);
        QVERIFY(quiz.window.enabled(Timer::Timer3));
        QVERIFY(!quiz.window.choicesEnabled());
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(0));

        if (rising) {
            const int nextTick = int(pickAt / 100) + 1;
            quiz.advanceTo(launch + 100 * nextTick);
            QCOMPARE(quiz.window.imageTop(Image::Image2), 2640.0 - 114 * (nextTick - 1));
        }
        quiz.advanceTo(launch + RiseEnd);
        QCOMPARE(quiz.window.imageTop(Image::Image2), 360.0);
        QVERIFY(!quiz.window.enabled(Timer::Timer2));
        QCOMPARE(quiz.window.beeps, beeps + 1);

        quiz.advanceTo(launch + Settlement);
        QCOMPARE(quiz.window.text(Label::Label7), QStringLiteral("12"));
        QCOMPARE(quiz.window.text(Label::Label8), QStringLiteral("12"));
        QVERIFY(!quiz.window.enabled(Timer::Timer3));
        QVERIFY(quiz.window.choicesEnabled());
        QCOMPARE(int(quiz.state().level), level);
    }

    void levelStartBetweenTheNinthAndTenth()
    {
        Quiz quiz;
        QVERIFY(quiz.play(QString(9, QLatin1Char('R'))));
        QVERIFY(quiz.window.enabled(Timer::Timer3));
        quiz.rules.two_Click();
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(0));

        // The number keeps cycling above the rocket at its start.
        const QString number = quiz.window.text(Label::Label7);
        quiz.clock.advance(300);
        QVERIFY(quiz.window.enabled(Timer::Timer3));
        QVERIFY(quiz.window.text(Label::Label7) != number);
        QVERIFY(quiz.window.labelVisible.at(Label::Label7));
        QVERIFY(quiz.window.shown(Image::Image2));

        // The next right answer is the 1st of the new count: it hides both,
        // and the number goes on unseen.
        QVERIFY(quiz.play(QStringLiteral("R")));
        QVERIFY(!quiz.window.labelVisible.at(Label::Label7));
        QVERIFY(!quiz.window.shown(Image::Image2));
        QVERIFY(!quiz.window.enabled(Timer::Timer2));
        const std::int16_t value = quiz.state().bonusValue;
        quiz.clock.advance(300);
        QVERIFY(quiz.window.enabled(Timer::Timer3));
        QVERIFY(quiz.state().bonusValue != value);

        // Ten right answers after the level start make the next draw, and its
        // settlement ends the cycling.
        QVERIFY(quiz.play(QString(8, QLatin1Char('R'))));
        QVERIFY(quiz.window.shown(Image::Image2));
        QVERIFY(quiz.window.choicesEnabled());
        QVERIFY(quiz.clickRight());
        QVERIFY(!quiz.window.choicesEnabled());
        QVERIFY(quiz.settleDraw());
        QVERIFY(!quiz.window.enabled(Timer::Timer3));
        QCOMPARE(quiz.window.text(Label::Label8), quiz.window.text(Label::Label7));
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(0));
    }

    void clicksDuringADrawCountNothing_data()
    {
        QTest::addColumn<qint64>("clickAt"); // ms after the launch

        QTest::addRow("at the launch") << qint64(0);
        QTest::addRow("mid-rise") << qint64(1050);
        QTest::addRow("between the rise and the settlement") << RiseEnd + 10;
    }

    void clicksDuringADrawCountNothing()
    {
        QFETCH(qint64, clickAt);

        Quiz quiz;
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        quiz.advanceTo(launch + clickAt);
        const QuizState before = quiz.state();

        for (int k = 1; k <= 3; ++k)
            QVERIFY(!quiz.click(k));

        const QuizState &s = quiz.state();
        QCOMPARE(s.rightCount, before.rightCount);
        QCOMPARE(s.wrongCount, before.wrongCount);
        QCOMPARE(s.levelRight, before.levelRight);
        QCOMPARE(s.missStreak, before.missStreak);
        QCOMPARE(s.score, before.score);
        QCOMPARE(s.bonusStreak, std::int16_t(10));

        // Given back at the settlement.
        quiz.advanceTo(launch + Settlement - 1);
        QVERIFY(!quiz.window.choicesEnabled());
        quiz.advanceTo(launch + Settlement);
        QVERIFY(quiz.clickWrong());
        QCOMPARE(quiz.state().wrongCount, std::int16_t(before.wrongCount + 1));
    }

    // When the 61st counted right answer starts a level, that level start
    // zeroes the bonus count before the bonus step; at level 6 no level
    // starts and the draw goes on as usual.
    void sixtyFirstRightAnswerAndTheBonusCount_data()
    {
        QTest::addColumn<int>("startLevel"); // from the menu after start-up; 0: none
        QTest::addColumn<bool>("drawFirst");
        QTest::addColumn<int>("rights"); // the last of them is the 61st
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("rising");
        QTest::addColumn<bool>("cycling");
        QTest::addColumn<bool>("rocketShown");
        QTest::addColumn<bool>("numberShown");
        QTest::addColumn<double>("rocketTop");

        QTest::addRow("the 10th: no draw") << 0 << false << 10 << 2 << false << true << true << true << 2640.0;
        QTest::addRow("the 9th: no preview") << 0 << false << 9 << 2 << false << false << false << false << 2640.0;
        QTest::addRow("the 1st after a draw: no reset") << 0 << true << 1 << 2 << false << false << false << true
                                                        << 360.0;
        QTest::addRow("the 10th at level 6: the draw goes on") << 6 << false << 10 << 6 << true << true << true << true
                                                               << 2640.0;
    }

    void sixtyFirstRightAnswerAndTheBonusCount()
    {
        QFETCH(int, startLevel);
        QFETCH(bool, drawFirst);
        QFETCH(int, rights);
        QFETCH(int, level);
        QFETCH(bool, rising);
        QFETCH(bool, cycling);
        QFETCH(bool, rocketShown);
        QFETCH(bool, numberShown);
        QFETCH(double, rocketTop);

        Quiz quiz;
        if (startLevel > 0)
            quiz.rules.startLevel(startLevel);
        if (drawFirst)
            QVERIFY(quiz.play(QString(10, QLatin1Char('R'))));
        quiz.state().levelRight = std::int16_t(61 - rights);
        QVERIFY(quiz.play(QString(rights - 1, QLatin1Char('R'))));
        QVERIFY(quiz.clickRight());

        QCOMPARE(int(quiz.state().level), level);
        QCOMPARE(quiz.state().levelRight, std::int16_t(0));
        QCOMPARE(quiz.window.enabled(Timer::Timer2), rising);
        QCOMPARE(quiz.window.choicesEnabled(), !rising);
        QCOMPARE(quiz.state().bonusStreak, std::int16_t(rising ? 10 : 0));
        QCOMPARE(quiz.window.enabled(Timer::Timer3), cycling);
        QCOMPARE(quiz.window.shown(Image::Image2), rocketShown);
        QCOMPARE(quiz.window.labelVisible.at(Label::Label7), numberShown);
        QCOMPARE(quiz.window.imageTop(Image::Image2), rocketTop);

        if (cycling && !rising) {
            // The number left cycling from the preview runs on until the
            // next right answer hides it, and then runs on unseen.
            const QString number = quiz.window.text(Label::Label7);
            quiz.clock.advance(100);
            QVERIFY(quiz.window.text(Label::Label7) != number);
            QVERIFY(quiz.clickRight());
            QVERIFY(!quiz.window.labelVisible.at(Label::Label7));
            QVERIFY(!quiz.window.shown(Image::Image2));
            QVERIFY(quiz.window.enabled(Timer::Timer3));
            QVERIFY(quiz.window.choicesEnabled());
        }
    }
};

QTEST_GUILESS_MAIN(BonusDraw)
#include "tst_bonusdraw.moc"
