#include "quiz/ClockRandom.h"

#include <QTest>

#include <set>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void drawsLieInTheUnitInterval();
    void reseedingInQuickSuccessionStillVaries();
    void sameSeedSameDraws();
};

void TestRandom::drawsLieInTheUnitInterval()
{
    ClockRandom random(1);
    double low = 1.0;
    double high = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const double u = random.draw();
        QVERIFY(u >= 0.0 && u < 1.0);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    QVERIFY(low < 0.001);
    QVERIFY(high > 0.999);
}

void TestRandom::reseedingInQuickSuccessionStillVaries()
{
    // Far more re-seeds than clock ticks pass meanwhile: each re-seed must
    // still lead to its own draw, or the prompt draw would repeat itself.
    ClockRandom random;
    std::set<double> draws;
    constexpr int Count = 10000;
    for (int i = 0; i < Count; ++i) {
        random.reseedFromClock();
        draws.insert(random.draw());
    }
    QCOMPARE(draws.size(), std::size_t(Count));
}

void TestRandom::sameSeedSameDraws()
{
    ClockRandom a(42);
    ClockRandom b(42);
    ClockRandom c(43);
    const double first = a.draw();
    QCOMPARE(b.draw(), first);
    QVERIFY(c.draw() != first);
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
