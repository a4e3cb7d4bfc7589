// The bonus draw: preview at the 9th right answer, launch at the 10th, the
// rocket's rise on the rise timer and the settlement on the next tick of the
// spin timer.
//
// QuizFixture::playToLaunch gives the 9th answer at some time P and the 10th
// at P + 7 ms. The spin timer then ticks at P + 30n, 23 ms after the launch
// and every 30 ms; the rise ends at the 21st rise tick (launch + 2100 ms) and
// the bonus settles at launch + 2123 ms, after the number has stepped 71
// times: a start value v settles as (v + 71) mod 21, so a launch draw of 0.35
// (v = 4) gives 12.
#include "QuizFixture.h"

#include <QTest>

namespace {

constexpr qint64 RiseEnd = 2100;
constexpr qint64 Settlement = 2123;

// What the bonus draw shows after an answer.
struct DrawAfter
{
    int level = 0;
    bool rising = false;   // the rocket is rising
    bool spinning = false; // the number is running
    bool rocketShown = false;
    bool numberShown = false;
    double rocketTop = 0; // twips
};

} // namespace

Q_DECLARE_METATYPE(DrawAfter)

class TestBonusDraw : public QObject
{
    Q_OBJECT

private slots:
    void previewCyclesTheNumber()
    {
        QuizFixture quiz;
        QVERIFY(quiz.play(QString(8, QLatin1Char('R'))));
        QVERIFY(!quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(!quiz.window.shown(Image::Rocket));
        QVERIFY(quiz.play(QStringLiteral("R")));

        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(!quiz.window.enabled(Timer::RocketRise));
        QVERIFY(quiz.window.shown(Image::Rocket));
        QCOMPARE(quiz.window.top(Image::Rocket), 2640.0);
        QVERIFY(quiz.window.shown(Label::BonusNumber));
        QVERIFY(quiz.window.choicesEnabled());

        // From 0 at start-up, one step a spin tick, 20 wrapping to 0.
        const qint64 preview = quiz.now();
        const QList<std::pair<int, QString>> ticks{{1, "1"}, {2, "2"}, {20, "20"}, {21, "0"}, {22, "1"}, {43, "1"}};
        for (const auto &[tick, shown] : ticks) {
            quiz.advanceTo(preview + 30 * tick - 1);
            QVERIFY(quiz.window.text(Label::BonusNumber) != shown);
            quiz.advanceTo(preview + 30 * tick);
            QCOMPARE(quiz.window.text(Label::BonusNumber), shown);
        }
        QVERIFY(quiz.window.choicesEnabled());
        QCOMPARE(quiz.tally().score, std::int16_t(0));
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

        QuizFixture quiz;
        QVERIFY(quiz.playToLaunch(draw));

        QCOMPARE(quiz.window.text(Label::BonusNumber), shown);
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(10));
        QVERIFY(quiz.window.enabled(Timer::RocketRise));
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        for (int k = 1; k <= Question::ChoiceCount; ++k)
            QVERIFY(!quiz.window.labelEnabled.at(choiceLabel(k)));
        QVERIFY(quiz.window.shown(Image::Rocket));
        QCOMPARE(quiz.window.top(Image::Rocket), 2640.0);

        // The number runs on from the one shown, and the first rise tick
        // places the rocket at its start.
        const qint64 launch = quiz.now();
        quiz.advanceTo(launch + 23);
        QCOMPARE(quiz.window.text(Label::BonusNumber), QString::number(shown.toInt() + 1));
        quiz.advanceTo(launch + 100);
        QCOMPARE(quiz.window.top(Image::Rocket), 2640.0);
        quiz.advanceTo(launch + 200);
        QCOMPARE(quiz.window.top(Image::Rocket), 2526.0);
    }

    void riseAndSettlement()
    {
        QuizFixture quiz;
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        const int beeps = quiz.window.beeps;

        QList<double> tops;
        for (int tick = 1; tick <= 21; ++tick) {
            quiz.advanceTo(launch + 100 * tick - 1);
            QVERIFY(quiz.window.enabled(Timer::RocketRise));
            QVERIFY(quiz.window.shown(Image::Rocket));
            QVERIFY(!quiz.window.choicesEnabled());
            QCOMPARE(quiz.window.beeps, beeps);
            quiz.advanceTo(launch + 100 * tick);
            tops << quiz.window.top(Image::Rocket);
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
        QVERIFY(!quiz.window.enabled(Timer::RocketRise));
        QVERIFY(!quiz.window.shown(Image::Rocket));
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        QCOMPARE(quiz.window.text(Label::BonusNumber), QStringLiteral("11"));

        quiz.advanceTo(launch + Settlement - 1);
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(!quiz.window.choicesEnabled());
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(10));
        QCOMPARE(quiz.window.text(Label::Score), QStringLiteral("0"));

        quiz.advanceTo(launch + Settlement);
        QVERIFY(!quiz.window.enabled(Timer::BonusSpin));
        QCOMPARE(quiz.window.text(Label::BonusNumber), QStringLiteral("12"));
        QCOMPARE(quiz.tally().score, std::int16_t(12));
        QCOMPARE(quiz.window.text(Label::Score), QStringLiteral("12"));
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(0));
        QVERIFY(quiz.window.choicesEnabled());

        // After the draw the bonus stays on show and the rocket stays up, hidden.
        quiz.clock.advance(3000);
        QCOMPARE(quiz.window.text(Label::BonusNumber), QStringLiteral("12"));
        QVERIFY(quiz.window.shown(Label::BonusNumber));
        QCOMPARE(quiz.window.top(Image::Rocket), 360.0);
        QCOMPARE(quiz.window.beeps, beeps + 1);

        // The next right answer puts the rocket back and hides the number.
        QVERIFY(quiz.play(QStringLiteral("R")));
        QCOMPARE(quiz.window.top(Image::Rocket), 2640.0);
        QVERIFY(!quiz.window.shown(Image::Rocket));
        QVERIFY(!quiz.window.shown(Label::BonusNumber));
    }

    void bonusAfterAMissAndTheMissAfterIt()
    {
        QuizFixture quiz;
        QVERIFY(quiz.play(QStringLiteral("W")));
        QCOMPARE(quiz.window.text(Label::Score), QStringLiteral("-5"));
        QVERIFY(quiz.playToLaunch(0.35));
        QVERIFY(quiz.settleDraw());
        QCOMPARE(quiz.window.text(Label::BonusNumber), QStringLiteral("12"));
        QCOMPARE(quiz.window.text(Label::Score), QStringLiteral("7"));
        QVERIFY(quiz.play(QStringLiteral("W")));
        QCOMPARE(quiz.window.text(Label::Score), QStringLiteral("2"));
    }

    // The number settled is whatever the last step shows. A rise timer that
    // runs late lets the spin timer step the number more often, so it can
    // settle on any value: some rows give the spin timer the extra ticks
    // during the rise that leave the number they name at its end.
    void settlement_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("startScore");      // the score the quiz begins with
        QTest::addColumn<int>("numberAtRiseEnd"); // -1: as it ran
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QString>("score");

        QTest::addRow("a bonus of 0") << QString() << 0 << 20 << "0"
                                      << "0";
        QTest::addRow("a bonus of 0 after a miss") << "W" << 0 << 20 << "0"
                                                   << "-5";
        QTest::addRow("the highest bonus") << QString() << 0 << 19 << "20"
                                           << "20";
        QTest::addRow("as it ran") << "WW" << 0 << -1 << "12"
                                   << "2";
        QTest::addRow("near the upper limit") << QString() << 32760 << -1 << "12"
                                              << "32767";
        QTest::addRow("at the upper limit") << QString() << 32767 << -1 << "12"
                                            << "32767";
    }

    void settlement()
    {
        QFETCH(QString, before);
        QFETCH(int, startScore);
        QFETCH(int, numberAtRiseEnd);
        QFETCH(QString, bonus);
        QFETCH(QString, score);

        QuizFixture quiz({.carryover = {.score = std::int16_t(startScore)}});
        QVERIFY(quiz.play(before));
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        quiz.advanceTo(launch + RiseEnd - 1);
        if (numberAtRiseEnd >= 0) {
            // One round of the number at the most.
            for (int extra = 0; extra <= BonusDraw::HighestBonus; ++extra) {
                if (quiz.window.text(Label::BonusNumber) == QString::number(numberAtRiseEnd))
                    break;
                quiz.clock.tick(Timer::BonusSpin);
            }
        }
        quiz.advanceTo(launch + RiseEnd);
        QVERIFY(!quiz.window.enabled(Timer::RocketRise));
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        if (numberAtRiseEnd >= 0)
            QCOMPARE(quiz.window.text(Label::BonusNumber), QString::number(numberAtRiseEnd));
        quiz.advanceTo(launch + Settlement);

        QCOMPARE(quiz.window.text(Label::BonusNumber), bonus);
        QCOMPARE(QString::number(quiz.tally().score), score);
        QCOMPARE(quiz.window.text(Label::Score), score);
        QVERIFY(!quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(quiz.window.choicesEnabled());
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(0));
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

        QuizFixture quiz;
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        const int beeps = quiz.window.beeps;
        quiz.advanceTo(launch + pickAt);
        const bool rising = quiz.window.enabled(Timer::RocketRise);
        quiz.rules.startLevel(level);
        QCOMPARE(quiz.window.enabled(Timer::RocketRise), rising);
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(!quiz.window.choicesEnabled());
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(0));

        if (rising) {
            const int nextTick = int(pickAt / 100) + 1;
            quiz.advanceTo(launch + 100 * nextTick);
            QCOMPARE(quiz.window.top(Image::Rocket), 2640.0 - 114 * (nextTick - 1));
        }
        quiz.advanceTo(launch + RiseEnd);
        QCOMPARE(quiz.window.top(Image::Rocket), 360.0);
        QVERIFY(!quiz.window.enabled(Timer::RocketRise));
        QCOMPARE(quiz.window.beeps, beeps + 1);

        quiz.advanceTo(launch + Settlement);
        QCOMPARE(quiz.window.text(Label::BonusNumber), QStringLiteral("12"));
        QCOMPARE(quiz.window.text(Label::Score), QStringLiteral("12"));
        QVERIFY(!quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(quiz.window.choicesEnabled());
        QCOMPARE(int(quiz.levels().level()), level);
    }

    void levelStartBetweenTheNinthAndTenth()
    {
        QuizFixture quiz;
        QVERIFY(quiz.play(QString(9, QLatin1Char('R'))));
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        quiz.rules.startLevel(2);
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(0));

        // The number keeps cycling above the rocket at its start.
        const QString number = quiz.window.text(Label::BonusNumber);
        quiz.clock.advance(300);
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(quiz.window.text(Label::BonusNumber) != number);
        QVERIFY(quiz.window.shown(Label::BonusNumber));
        QVERIFY(quiz.window.shown(Image::Rocket));

        // The next right answer is the 1st of the new count: it hides both,
        // and the number goes on unseen.
        QVERIFY(quiz.play(QStringLiteral("R")));
        QVERIFY(!quiz.window.shown(Label::BonusNumber));
        QVERIFY(!quiz.window.shown(Image::Rocket));
        QVERIFY(!quiz.window.enabled(Timer::RocketRise));
        const QString value = quiz.window.text(Label::BonusNumber);
        quiz.clock.advance(300);
        QVERIFY(quiz.window.enabled(Timer::BonusSpin));
        QVERIFY(quiz.window.text(Label::BonusNumber) != value);

        // Ten right answers after the level start make the next draw, and its
        // settlement ends the cycling.
        QVERIFY(quiz.play(QString(8, QLatin1Char('R'))));
        QVERIFY(quiz.window.shown(Image::Rocket));
        QVERIFY(quiz.window.choicesEnabled());
        QVERIFY(quiz.clickRight());
        QVERIFY(!quiz.window.choicesEnabled());
        QVERIFY(quiz.settleDraw());
        QVERIFY(!quiz.window.enabled(Timer::BonusSpin));
        QCOMPARE(quiz.window.text(Label::Score), quiz.window.text(Label::BonusNumber));
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(0));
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

        QuizFixture quiz;
        QVERIFY(quiz.playToLaunch(0.35));
        const qint64 launch = quiz.now();
        quiz.advanceTo(launch + clickAt);
        const Tally before = quiz.tally();

        for (int k = 1; k <= Question::ChoiceCount; ++k)
            QVERIFY(!quiz.click(k));

        const Tally &s = quiz.tally();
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
        QCOMPARE(quiz.tally().wrongCount, std::int16_t(before.wrongCount + 1));
    }

    // When the 61st counted right answer starts a level, that level start
    // zeroes the bonus count before the bonus step; at level 6 no level
    // starts and the draw goes on as usual.
    void sixtyFirstRightAnswerAndTheBonusCount_data()
    {
        QTest::addColumn<int>("pickLevel");  // from the menu after start-up; 0: none
        QTest::addColumn<bool>("drawFirst"); // ten right answers and their draw before
        QTest::addColumn<int>("rights");     // the last of them is the 61st
        QTest::addColumn<DrawAfter>("after");

        QTest::addRow("the 10th: no draw")
            << 0 << false << 10
            << DrawAfter{.level = 2, .spinning = true, .rocketShown = true, .numberShown = true, .rocketTop = 2640};
        QTest::addRow("the 9th: no preview") << 0 << false << 9 << DrawAfter{.level = 2, .rocketTop = 2640};
        QTest::addRow("the 1st after a draw: no reset")
            << 0 << true << 1 << DrawAfter{.level = 2, .numberShown = true, .rocketTop = 360};
        QTest::addRow("the 10th at level 6: the draw goes on") << 6 << false << 10
                                                               << DrawAfter{.level = 6,
                                                                            .rising = true,
                                                                            .spinning = true,
                                                                            .rocketShown = true,
                                                                            .numberShown = true,
                                                                            .rocketTop = 2640};
    }

    void sixtyFirstRightAnswerAndTheBonusCount()
    {
        QFETCH(int, pickLevel);
        QFETCH(bool, drawFirst);
        QFETCH(int, rights);
        QFETCH(DrawAfter, after);

        const int countBefore = 61 - rights - (drawFirst ? 10 : 0);
        QuizFixture quiz({.carryover = {.levelRight = std::int16_t(countBefore)}, .pickLevel = pickLevel});
        if (drawFirst)
            QVERIFY(quiz.play(QString(10, QLatin1Char('R'))));
        QVERIFY(quiz.play(QString(rights - 1, QLatin1Char('R'))));
        QCOMPARE(quiz.tally().levelRight, std::int16_t(60));
        QVERIFY(quiz.clickRight());

        const bool rising = after.rising;
        const bool cycling = after.spinning;
        QCOMPARE(int(quiz.levels().level()), after.level);
        QCOMPARE(quiz.tally().levelRight, std::int16_t(0));
        QCOMPARE(quiz.window.enabled(Timer::RocketRise), rising);
        QCOMPARE(quiz.window.choicesEnabled(), !rising);
        QCOMPARE(quiz.tally().bonusStreak, std::int16_t(rising ? 10 : 0));
        QCOMPARE(quiz.window.enabled(Timer::BonusSpin), cycling);
        QCOMPARE(quiz.window.shown(Image::Rocket), after.rocketShown);
        QCOMPARE(quiz.window.shown(Label::BonusNumber), after.numberShown);
        QCOMPARE(quiz.window.top(Image::Rocket), after.rocketTop);

        if (cycling && !rising) {
            // The number left cycling from the preview runs on until the
            // next right answer hides it, and then runs on unseen.
            const QString number = quiz.window.text(Label::BonusNumber);
            quiz.clock.advance(100);
            QVERIFY(quiz.window.text(Label::BonusNumber) != number);
            QVERIFY(quiz.clickRight());
            QVERIFY(!quiz.window.shown(Label::BonusNumber));
            QVERIFY(!quiz.window.shown(Image::Rocket));
            QVERIFY(quiz.window.enabled(Timer::BonusSpin));
            QVERIFY(quiz.window.choicesEnabled());
        }
    }
};

QTEST_GUILESS_MAIN(TestBonusDraw)
#include "tst_bonusdraw.moc"
