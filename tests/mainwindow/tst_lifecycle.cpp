// How the program ends: the quit item, the close box, the last window.

#include "WindowFixture.h"

#include "TitleWindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

// Runs the application's event loop as main() does, with `action` as its
// first event. A loop that does not end within `patienceMs` returns 99.
int runEventLoop(const std::function<void()> &action, int patienceMs = 5000)
{
    // A zero-length single shot is queued now but only runs once exec() below has started the
    // loop, so the action meets a running event loop as it would in the program.
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    // If nothing quits the loop in time, the guard ends it with 99, which fails the status checks
    // instead of hanging the test run.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(patienceMs);
    return QApplication::exec();
}

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsEverythingAtOnce_data();
    void quitEndsEverythingAtOnce();
    void closingTheWindowDestroysIt();
    void programEndsWhenNoWindowIsOpen_data();
    void programEndsWhenNoWindowIsOpen();
};

void TestLifecycle::quitEndsEverythingAtOnce_data()
{
    QTest::addColumn<bool>("titleOpen");
    QTest::addColumn<bool>("bonusDraw");
    QTest::addRow("quiz only") << false << false;
    QTest::addRow("title window open") << true << false;
    QTest::addRow("during a bonus draw") << false << true;
}

void TestLifecycle::quitEndsEverythingAtOnce()
{
    QFETCH(bool, titleOpen);
    QFETCH(bool, bonusDraw);

    WindowFixture w;
    QVERIFY(w.start());
    if (titleOpen)
        w.form->findChild<QAction *>("tit")->trigger();
    if (bonusDraw) {
        w.form->setTimerEnabled(Timer::RocketRise, true);
        w.form->setTimerEnabled(Timer::BonusSpin, true);
    }
    // Read before the loop, so the later comparison shows that quitting, even with the rocket and
    // spin timers running, adds or takes no points.
    const std::int16_t score = w.form->rules().tally().score;

    const int status = runEventLoop([&w] { w.form->findChild<QAction *>("owaru")->trigger(); });
    QCOMPARE(status, 0);
    // Every QTimer owned by the form must be stopped once the loop has ended; a failure names the
    // still-active timer by its object name.
    for (QTimer *timer : w.form->findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    QCOMPARE(w.form->rules().tally().score, score);
    // The title window this row opened is closed only after the checks, so it was present while
    // quit ran.
    if (titleOpen)
        TitleWindow::instance()->window()->close();
}

void TestLifecycle::closingTheWindowDestroysIt()
{
    WindowFixture w;
    QVERIFY(w.start());
    QPointer<QTimer> timer1 = w.timer("Timer1");
    QVERIFY(w.form->close());
    // QTRY_VERIFY keeps processing events while it waits, so a deletion deferred to the event loop
    // still counts.
    QTRY_VERIFY(w.form.isNull());
    QVERIFY(timer1.isNull());
}

void TestLifecycle::programEndsWhenNoWindowIsOpen_data()
{
    QTest::addColumn<bool>("titleOpen");
    QTest::addRow("main window alone") << false;
    QTest::addRow("title window still playing") << true;
}

// Closing the main window ends the program, or, while the title window
// plays, the program ends when that window closes itself.
void TestLifecycle::programEndsWhenNoWindowIsOpen()
{
    QFETCH(bool, titleOpen);

    WindowFixture w;
    QVERIFY(w.start());
    if (titleOpen)
        w.form->findChild<QAction *>("tit")->trigger();

    bool titleLoadedAfterClose = false;
    const int status = runEventLoop([&] {
        w.form->close();
        // Read inside the loop right after close(), to record whether the title window was still
        // loaded at that moment; only the row that opened it should see true.
        titleLoadedAfterClose = TitleWindow::instance() && TitleWindow::instance()->isLoaded();
    });
    QCOMPARE(status, 0);
    QCOMPARE(titleLoadedAfterClose, titleOpen);
    QVERIFY(!TitleWindow::instance() || !TitleWindow::instance()->isLoaded());
    QTRY_VERIFY(w.form.isNull());
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
