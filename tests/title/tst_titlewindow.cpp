/*
 * Tests the single title window, which plays a twelve-frame ball animation over a banner and then
 * unloads itself. The helpers find the window's picture boxes and frame timer by object name. They
 * also fire timer ticks by hand after openStopped, so each test picks exactly when the animation
 * moves. The tests check how ticks map to frames, how reopening and closing behave, what the
 * grabbed pixels look like, the geometry, and how the program's event loop ends. cleanup closes
 * any loaded window and flushes deferred deletions, so each test starts with no window named
 * "cright".
 */
#include "TitleWindow.h"
#include "Twips.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>

namespace {

// Dereferences the object behind TitleWindow::instance(), so this is only usable after the first
// TitleWindow::open(). initTestCase checks that no object exists before that.
TitleWindow &title()
{
    return *TitleWindow::instance();
}

// Looks up frame `frame` by its object name "Picture8(n)". Returns null when no window is loaded,
// so callers can ask before opening or after unloading.
QWidget *frameBox(int frame)
{
    QWidget *window = title().window();
    return window ? window->findChild<QWidget *>(QStringLiteral("Picture8(%1)").arg(frame)) : nullptr;
}

// The animation's timer is found by object name under the loaded window; returns null once the
// window is unloaded.
QTimer *frameTimer()
{
    QWidget *window = title().window();
    return window ? window->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
}

// Indices of the frames that are on screen, in ascending order.
QList<int> visibleFrames()
{
    QList<int> shown;
    for (int frame = 0; frame < TitleWindow::FrameCount; ++frame) {
        // isVisible() also needs every ancestor to be shown, so frames of a closed window never
        // count here.
        if (QWidget *box = frameBox(frame); box && box->isVisible())
            shown.append(frame);
    }
    return shown;
}

// Frames of `window` that the animation has shown and not hidden again,
// whether or not the window itself is still on screen.
QList<int> framesLeftShown(QWidget *window)
{
    QList<int> shown;
    for (int frame = 0; frame < TitleWindow::FrameCount; ++frame) {
        auto *box = window->findChild<QWidget *>(QStringLiteral("Picture8(%1)").arg(frame));
        // isHidden() looks only at the box's own flag. This counts the frames the animation left
        // shown even after their window was hidden.
        if (box && !box->isHidden())
            shown.append(frame);
    }
    return shown;
}

// Where each frame's box lies in the window, in pixels.
const QPoint FrameBoxes[TitleWindow::FrameCount] = {
    {-10, 70},  {30, 90},  {60, 120}, {100, 160}, {130, 210}, {160, 160},
    {190, 120}, {220, 80}, {270, 60}, {330, 60},  {380, 80},  {420, 130},
};

// The middle of the 64 x 63 ball inside its box.
constexpr QPoint BallMiddle(32, 31);

// Compares each of red, green and blue by absolute difference and ignores alpha. For example,
// (250, 50, 90) is within 4 of (248, 48, 86).
bool closeTo(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Formats a colour for failure messages only.
QString rgbText(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Top-level widgets that are hidden but not yet deleted still count. So a closed title window is
// seen here until deleteUnloadedWindows runs.
int windowsNamedCright()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += w->objectName() == QLatin1String("cright") ? 1 : 0;
    return count;
}

void deleteUnloadedWindows()
{
    // Delivers pending deleteLater events now, without running the event loop. Tests use this to
    // make QPointers to a closed window or its timer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the title window with its timer stopped, so that the test alone
// decides when a tick happens.
void openStopped()
{
    TitleWindow::open();
    QVERIFY(title().isLoaded());
    // open() starts the timer with a 100 ms interval, as openLoadsAndShowsTheBannerAlone checks.
    // Stopping it leaves only tickOf to advance frames.
    frameTimer()->stop();
}

// A tick of `timer`, as if its interval had passed.
void tickOf(QTimer *timer)
{
    // Emits the timer's timeout signal directly, so connected slots run at once whether or not the
    // timer is active.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// Ticks of the open window's frame timer; none once the window is gone.
void tick(int times)
{
    // Stops early once the window unloads. This means tick(13) never calls frameTimer() on a
    // window that is gone, where it would return null.
    for (int i = 0; i < times && title().isLoaded(); ++i)
        tickOf(frameTimer());
}

} // namespace

// Each slot below runs with the shared TitleWindow object, which lasts across tests; only its
// window comes and goes.
class TestTitleWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void openLoadsAndShowsTheBannerAlone();
    void tickTable_data();
    void tickTable();
    void noTickAfterUnload();
    void openWhileOpenChangesNothing_data();
    void openWhileOpenChangesNothing();
    void reopenReplaysFromTheStart_data();
    void reopenReplaysFromTheStart();
    void inputOnTheWindowDoesNothing();

    void bannerAloneBeforeTheFirstTick();
    void framesShowTheirPictures_data();
    void framesShowTheirPictures();
    void picturesAreMadeOncePerRun();

    void windowGeometry();
    void frameGeometry_data();
    void frameGeometry();

    void closesByItselfWhileOtherTimersRun();
    void quitEndsTheProgramWithTheTitleOpen_data();
    void quitEndsTheProgramWithTheTitleOpen();
    void programEndsWhenTitleClosesAfterMainWindow();
};

void TestTitleWindow::initTestCase()
{
    // The object comes with the first title command, not before.
    QCOMPARE(TitleWindow::instance(), nullptr);
}

// Closing the window and flushing deletions after every test lets each test open a fresh window
// and require exactly one "cright" window.
void TestTitleWindow::cleanup()
{
    if (TitleWindow::instance() && title().isLoaded())
        title().window()->close();
    deleteUnloadedWindows();
    QCOMPARE(windowsNamedCright(), 0);
}

void TestTitleWindow::openLoadsAndShowsTheBannerAlone()
{
    TitleWindow &opened = TitleWindow::open();
    QCOMPARE(TitleWindow::instance(), &opened);
    QVERIFY(opened.isLoaded());

    QWidget *window = opened.window();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("cright"));
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(windowsNamedCright(), 1);

    QVERIFY(frameTimer());
    QVERIFY(frameTimer()->isActive());
    QCOMPARE(frameTimer()->interval(), 100);

    auto *banner = window->findChild<QLabel *>(QStringLiteral("Picture7"));
    QVERIFY(banner);
    QVERIFY(banner->isVisible());
    for (int frame = 0; frame < TitleWindow::FrameCount; ++frame) {
        QWidget *box = frameBox(frame);
        QVERIFY2(box, qPrintable(QStringLiteral("Picture8(%1)").arg(frame)));
        QCOMPARE(box->parentWidget(), banner);
    }
    // All twelve boxes exist as children of the banner but start hidden; the first tick shows
    // frame 0.
    QCOMPARE(visibleFrames(), QList<int>());
    // The animation starts from its first frame.
    tick(1);
    QCOMPARE(visibleFrames(), QList<int>{0});
}

// Tick k shows frame k-1 for k from 1 to 12. Tick 13 hides the window and unloads it, which the -1
// row marks.
void TestTitleWindow::tickTable_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("shownFrame"); // -1 once the window is gone

    QTest::addRow("tick 1: first ball at the left") << 1 << 0;
    for (int k = 2; k <= 11; ++k)
        QTest::addRow("tick %d", k) << k << k - 1;
    QTest::addRow("tick 12: globe") << 12 << 11;
    QTest::addRow("tick 13: hidden and unloaded") << 13 << -1;
}

void TestTitleWindow::tickTable()
{
    QFETCH(int, ticks);
    QFETCH(int, shownFrame);

    openStopped();
    QPointer<QWidget> window = title().window();

    // Every tick before the last one checked must leave the window loaded with exactly one frame
    // on show.
    for (int done = 1; done < ticks; ++done) {
        tick(1);
        QVERIFY2(title().isLoaded(), qPrintable(QStringLiteral("after tick %1").arg(done)));
        QCOMPARE(visibleFrames().size(), 1);
    }
    tick(1);

    if (shownFrame >= 0) {
        QVERIFY(title().isLoaded());
        QVERIFY(window->isVisible());
        QCOMPARE(visibleFrames(), QList<int>{shownFrame});
    } else {
        QVERIFY(!title().isLoaded());
        QCOMPARE(title().window(), nullptr);
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        deleteUnloadedWindows();
        QVERIFY(window.isNull());
    }
}

void TestTitleWindow::noTickAfterUnload()
{
    openStopped();
    QPointer<QTimer> timer = frameTimer();
    QPointer<QWidget> window = title().window();
    tick(13);
    QVERIFY(!title().isLoaded());
    // The timer may already be deleted or only stopped; either one satisfies this check.
    QVERIFY(!timer || !timer->isActive());

    // A tick that still reached the closed window before its deletion
    // neither loads it again nor shows it.
    QVERIFY(timer && window);
    tickOf(timer);
    QVERIFY(!title().isLoaded());
    QCOMPARE(title().window(), nullptr);
    QVERIFY(!window->isVisible());
    // The unloaded window has not been deleted yet, so it still counts.
    QCOMPARE(windowsNamedCright(), 1);

    deleteUnloadedWindows();
    QVERIFY(timer.isNull());
    QVERIFY(window.isNull());
    QVERIFY(!title().isLoaded());
}

void TestTitleWindow::openWhileOpenChangesNothing_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addRow("before the first tick") << 0;
    QTest::addRow("mid flight") << 5;
    QTest::addRow("globe shown") << 12;
}

// A second open() while the window is loaded must return the same object and window, leave the
// frames as they were, and not restart the count.
void TestTitleWindow::openWhileOpenChangesNothing()
{
    QFETCH(int, ticksBefore);

    openStopped();
    QWidget *window = title().window();
    tick(ticksBefore);
    const QList<int> shown = visibleFrames();

    TitleWindow &again = TitleWindow::open();

    QCOMPARE(&again, TitleWindow::instance());
    QCOMPARE(title().window(), window);
    QCOMPARE(windowsNamedCright(), 1);
    QCOMPARE(visibleFrames(), shown);

    // It ends at the tick at which it would have ended anyway.
    tick(12 - ticksBefore);
    QVERIFY(title().isLoaded());
    tick(1);
    QVERIFY(!title().isLoaded());
}

void TestTitleWindow::reopenReplaysFromTheStart_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<QList<int>>("shownAtClose");
    // Playing 13 ticks leaves frame 11 shown. Closing after 6 ticks leaves frame 5, and closing
    // before any tick leaves none.
    QTest::addRow("after playing to the end") << 13 << false << QList<int>{11};
    QTest::addRow("close box before the first tick") << 0 << true << QList<int>{};
    QTest::addRow("close box mid flight") << 6 << true << QList<int>{5};
    QTest::addRow("close box with the globe shown") << 12 << true << QList<int>{11};
}

void TestTitleWindow::reopenReplaysFromTheStart()
{
    QFETCH(int, ticksBefore);
    QFETCH(bool, closeBox);
    QFETCH(QList<int>, shownAtClose);

    openStopped();
    TitleWindow *object = TitleWindow::instance();
    QPointer<QWidget> firstWindow = title().window();
    QPointer<QTimer> firstTimer = frameTimer();
    tick(ticksBefore);
    if (closeBox)
        firstWindow->close();

    // Closed at once: no window, no running timer, the animation stopped
    // where it was, even for a tick that still reached it.
    QVERIFY(!title().isLoaded());
    QVERIFY(!firstWindow->isVisible());
    QVERIFY(!firstTimer->isActive());
    QCOMPARE(framesLeftShown(firstWindow), shownAtClose);
    tickOf(firstTimer);
    QCOMPARE(framesLeftShown(firstWindow), shownAtClose);
    QVERIFY(!title().isLoaded());
    deleteUnloadedWindows();
    QVERIFY(firstWindow.isNull());
    QVERIFY(firstTimer.isNull());

    openStopped();
    // Reopening reuses the same TitleWindow object but builds a new window and timer, and the
    // animation restarts with no frame shown.
    QCOMPARE(TitleWindow::instance(), object);
    QVERIFY(title().window()->isVisible());
    QCOMPARE(windowsNamedCright(), 1);
    QCOMPARE(visibleFrames(), QList<int>());

    tick(1);
    QCOMPARE(visibleFrames(), QList<int>{0});
    tick(12);
    QVERIFY(!title().isLoaded());
}

void TestTitleWindow::inputOnTheWindowDoesNothing()
{
    openStopped();
    QWidget *window = title().window();
    tick(3);

    // Clicks, a right click, mouse movement and keys, including Escape and Ctrl+W, must neither
    // close the window nor move the animation.
    QTest::mouseClick(frameBox(2), Qt::LeftButton);
    QTest::mouseDClick(frameBox(2), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Picture7")), Qt::RightButton, {}, QPoint(200, 100));
    QTest::mouseMove(window, QPoint(100, 150));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Right})
        QTest::keyClick(window, key);
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);

    QVERIFY(title().isLoaded());
    QVERIFY(window->isVisible());
    QCOMPARE(visibleFrames(), QList<int>{2});
    // The animation goes on from where it was.
    tick(1);
    QCOMPARE(visibleFrames(), QList<int>{3});
}

void TestTitleWindow::bannerAloneBeforeTheFirstTick()
{
    openStopped();
    // Grabs the window before any tick; the grab is 497 x 282 pixels, the window's fixed size.
    const QImage shot = title().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(497, 282));

    // Only the green lettering on white: no ball anywhere, and green only
    // within the heading and credit bands.
    const QRect heading(QPoint(19, 17), QPoint(378, 46));
    // QRect built from two corner points includes both corners, so the credit band spans x 269 to
    // 389 inclusive.
    const QRect credit(QPoint(269, 171), QPoint(389, 197));
    int headingGreen = 0;
    int creditGreen = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            if (c == qRgb(255, 255, 255))
                continue;
            const QString where = QStringLiteral("%1 at %2,%3").arg(rgbText(c)).arg(x).arg(y);
            QVERIFY2(qGreen(c) >= qRed(c) && qGreen(c) >= qBlue(c), qPrintable(where));
            QVERIFY2(heading.contains(x, y) || credit.contains(x, y), qPrintable(where));
            // Pixels within 8 per channel of the lettering green are tallied by band. Both tallies
            // must be non-zero, so both text areas are drawn.
            if (closeTo(c, qRgb(0, 189, 82), 8))
                ++(heading.contains(x, y) ? headingGreen : creditGreen);
        }
    }
    QVERIFY(headingGreen > 0);
    QVERIFY(creditGreen > 0);
}

void TestTitleWindow::framesShowTheirPictures_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRgb>("middle");
    // Expected colours at the ball's middle for frames 0 to 10. Frame 11 is checked by its own
    // branch, and its `middle` value is not compared.
    const QRgb colours[] = {
        qRgb(248, 48, 86),  qRgb(248, 48, 128), qRgb(248, 48, 166), qRgb(248, 48, 208),
        qRgb(248, 48, 246), qRgb(208, 48, 248), qRgb(170, 48, 248), qRgb(128, 48, 248),
        qRgb(86, 48, 248),  qRgb(48, 48, 248),  qRgb(48, 91, 248),
    };
    for (int frame = 0; frame < 11; ++frame)
        QTest::addRow("frame %d", frame) << frame << colours[frame];
    QTest::addRow("frame 11 globe") << 11 << QRgb(0);
}

void TestTitleWindow::framesShowTheirPictures()
{
    QFETCH(int, frame);
    QFETCH(QRgb, middle);

    openStopped();
    // frame + 1 ticks puts `frame` on show, as tickTable maps it.
    tick(frame + 1);
    const QImage shot = title().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QPoint box = FrameBoxes[frame];
    // The sample point is the box origin plus BallMiddle. For frame 3 that is (100, 160) + (32,
    // 31) = (132, 191).
    const QRgb got = shot.pixel(box + BallMiddle);
    if (frame < 11) {
        QVERIFY2(closeTo(got, middle, 4),
                 qPrintable(rgbText(got) + QStringLiteral(" expected about ") + rgbText(middle)));
        // Outside the ball the box is as white as the banner around it.
        QCOMPARE(shot.pixel(box + QPoint(78, 66)), qRgb(255, 255, 255));
    } else {
        // The globe's white background fills its corner; its middle is sea
        // or land, never white or a ball colour.
        QCOMPARE(shot.pixel(box + QPoint(1, 1)), qRgb(255, 255, 255));
        // The globe's middle must have red under 200, with green or blue above red.
        QVERIFY2(qRed(got) < 200 && (qGreen(got) > qRed(got) || qBlue(got) > qRed(got)), qPrintable(rgbText(got)));
    }
    // The frame before is hidden again.
    if (frame >= 1) {
        // The previous frame's ball middle must be plain white, which shows that box was hidden
        // again.
        const QRgb before = shot.pixel(FrameBoxes[frame - 1] + BallMiddle);
        QVERIFY2(before == qRgb(255, 255, 255), qPrintable(rgbText(before)));
    }
}

void TestTitleWindow::picturesAreMadeOncePerRun()
{
    // Collects the pixmap cache keys of the banner and the twelve frame labels. Each key must be
    // non-zero and appear once, and the keys must match after a close and reopen, so the same
    // pictures are reused.
    const auto pictureKeys = [] {
        QList<qint64> keys;
        QWidget *window = title().window();
        keys.append(window->findChild<QLabel *>(QStringLiteral("Picture7"))->pixmap().cacheKey());
        for (int frame = 0; frame < TitleWindow::FrameCount; ++frame)
            keys.append(static_cast<QLabel *>(frameBox(frame))->pixmap().cacheKey());
        return keys;
    };

    openStopped();
    const QList<qint64> first = pictureKeys();
    for (int i = 0; i < first.size(); ++i)
        QVERIFY2(first[i] != 0 && first.count(first[i]) == 1, qPrintable(QString::number(i)));
    title().window()->close();
    deleteUnloadedWindows();

    openStopped();
    QCOMPARE(pictureKeys(), first);
}

void TestTitleWindow::windowGeometry()
{
    openStopped();
    QWidget *window = title().window();

    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The window sits at (171, 200) from the primary screen's top-left corner, and its minimum and
    // maximum sizes match, so it cannot be resized.
    QCOMPARE(window->geometry(), QRect(screenOrigin + QPoint(171, 200), QSize(497, 282)));
    QCOMPARE(window->mapToGlobal(QPoint(0, 0)), screenOrigin + QPoint(171, 200));
    QCOMPARE(window->minimumSize(), QSize(497, 282));
    QCOMPARE(window->maximumSize(), QSize(497, 282));

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->windowTitle(), QStringLiteral("著作権"));
    // The window is top-level and quits on close, which programEndsWhenTitleClosesAfterMainWindow
    // relies on.
    QVERIFY(window->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(window->parentWidget(), nullptr);

    // The banner box is 6375 x 3375 twips; the window cuts off its right-hand strip.
    QWidget *banner = window->findChild<QWidget *>(QStringLiteral("Picture7"));
    // The test's figures divide twips by 12: 6375 / 12 = 531.25 gives 531 wide, and 3375 / 12 =
    // 281.25 gives 281 high. The 497-pixel window clips the banner to 497 columns.
    QCOMPARE(banner->geometry(), QRect(0, 0, 531, 281));
    QCOMPARE(banner->visibleRegion().boundingRect(), QRect(0, 0, 497, 281));

    // White everywhere the banner and the balls leave free.
    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(250, 120), QColor(Qt::white));
    // The bottom-right pixel, row 281, lies below the 281-row banner, on the window's own white.
    QCOMPARE(shot.pixelColor(496, 281), QColor(Qt::white));
}

void TestTitleWindow::frameGeometry_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("leftTwips");
    QTest::addColumn<int>("topTwips");
    QTest::addColumn<QRect>("visiblePart"); // in the frame box's own pixels

    // Each box is 81 x 81 pixels; visiblePart is what the banner and window leave unclipped.
    const QRect whole(0, 0, 81, 81);
    // -120 / 12 = -10 puts the box 10 pixels past the left edge, so columns 10 to 80 (71 wide)
    // remain. These figures match FrameBoxes[0].
    QTest::addRow("frame 0 sticks out on the left") << 0 << -120 << 840 << QRect(10, 0, 71, 81);
    QTest::addRow("frame 1") << 1 << 360 << 1080 << whole;
    QTest::addRow("frame 2") << 2 << 720 << 1440 << whole;
    QTest::addRow("frame 3") << 3 << 1200 << 1920 << whole;
    // 2520 / 12 = 210 plus 81 rows reaches 291, past the banner's 281 rows, so 71 rows remain.
    QTest::addRow("frame 4 lowest, bottom cut by the banner box") << 4 << 1560 << 2520 << QRect(0, 0, 81, 71);
    QTest::addRow("frame 5") << 5 << 1920 << 1920 << whole;
    QTest::addRow("frame 6") << 6 << 2280 << 1440 << whole;
    QTest::addRow("frame 7") << 7 << 2640 << 960 << whole;
    QTest::addRow("frame 8 highest") << 8 << 3240 << 720 << whole;
    QTest::addRow("frame 9 highest") << 9 << 3960 << 720 << whole;
    QTest::addRow("frame 10") << 10 << 4560 << 960 << whole;
    // 5040 / 12 = 420, and the window ends at 497, so 77 columns remain.
    QTest::addRow("frame 11 globe, cut by the window") << 11 << 5040 << 1560 << QRect(0, 0, 77, 81);
}

void TestTitleWindow::frameGeometry()
{
    QFETCH(int, frame);
    QFETCH(int, leftTwips);
    QFETCH(int, topTwips);
    QFETCH(QRect, visiblePart);

    openStopped();
    tick(frame + 1);
    QWidget *box = frameBox(frame);
    QVERIFY(box->isVisible());
    // 975 twips is 81.25 pixels; positions are whole pixels.
    QCOMPARE(box->geometry(), QRect(Twips::toPixels(leftTwips), Twips::toPixels(topTwips), 81, 81));
    QCOMPARE(box->visibleRegion().boundingRect(), visiblePart);
}

// Uses the real running timer rather than manual ticks. A second timer samples the shown frame
// while it runs.
void TestTitleWindow::closesByItselfWhileOtherTimersRun()
{
    TitleWindow::open();
    QVERIFY(title().isLoaded());
    int frameTicks = 0;
    connect(frameTimer(), &QTimer::timeout, this, [&] { ++frameTicks; });

    // Stands in for the main window's timers, which keep running meanwhile.
    QTimer other;
    int otherTicks = 0;
    QList<int> seenFrames; // the frame on show at each tick of the other timer
    other.setInterval(100);
    connect(&other, &QTimer::timeout, this, [&] {
        ++otherTicks;
        if (title().isLoaded())
            seenFrames.append(visibleFrames().value(0, -1));
    });
    other.start();

    // 13 ticks at 100 ms take about 1.3 s, inside the 2 s wait.
    QTRY_VERIFY_WITH_TIMEOUT(!title().isLoaded(), 2000);
    // Closed at the 13th tick of its own timer, after the animation.
    QCOMPARE(frameTicks, 13);
    // Frames seen by the other timer never go backwards, and at least five samples show the
    // animation ran alongside it.
    QVERIFY(std::is_sorted(seenFrames.cbegin(), seenFrames.cend()));
    QVERIFY2(seenFrames.size() >= 5, qPrintable(QString::number(seenFrames.size())));

    // The other timer keeps ticking after the title closes, so closing the window does not stop
    // other timers.
    const int ticksAtClose = otherTicks;
    QTRY_VERIFY(otherTicks > ticksAtClose);
}

void TestTitleWindow::quitEndsTheProgramWithTheTitleOpen_data()
{
    QTest::addColumn<bool>("useExit");
    QTest::addColumn<bool>("fromNestedLoop");
    QTest::addRow("quit") << false << false;
    QTest::addRow("exit") << true << false;
    QTest::addRow("quit from a nested event loop") << false << true;
}

// Runs the application loop with a main window and the title both open, then quits at 250 ms, long
// before the 13th frame tick. The 5 s single shot exits with 99 as a watchdog, so a result of 0
// shows that the quit itself ended the loop.
void TestTitleWindow::quitEndsTheProgramWithTheTitleOpen()
{
    QFETCH(bool, useExit);
    QFETCH(bool, fromNestedLoop);

    QWidget mainWindow;
    mainWindow.show();
    TitleWindow::open();
    int frameTicks = 0;
    connect(frameTimer(), &QTimer::timeout, this, [&] { ++frameTicks; });

    bool quitAsked = false;
    bool openAtQuit = false;
    const std::function<void()> quitNow = [&] {
        quitAsked = true;
        openAtQuit = title().isLoaded();
        if (useExit)
            QCoreApplication::exit(0);
        else
            QCoreApplication::quit();
    };
    // In the nested case, the quit comes 50 ms later from inside a nested QEventLoop, and the
    // outer exec must still return 0.
    QTimer::singleShot(250, this, [&] {
        if (!fromNestedLoop) {
            quitNow();
            return;
        }
        QEventLoop nested;
        QTimer::singleShot(50, this, quitNow);
        nested.exec();
    });
    QTimer::singleShot(5000, this, [] { QCoreApplication::exit(99); });

    const int result = QApplication::exec();

    QCOMPARE(result, 0);
    QVERIFY(quitAsked);
    // The program ended there and then, without waiting for the animation.
    QVERIFY(openAtQuit);
    // Fewer than 13 frame ticks means the animation was cut short rather than finished.
    QVERIFY2(frameTicks < 13, qPrintable(QString::number(frameTicks)));
}

// The main window deletes itself when it is closed at 200 ms while the title is still showing. The
// test expects the loop to return 0 only after the title finishes its 13 ticks and closes itself.
void TestTitleWindow::programEndsWhenTitleClosesAfterMainWindow()
{
    auto *mainWindow = new QWidget;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    TitleWindow::open();
    int frameTicks = 0;
    connect(frameTimer(), &QTimer::timeout, this, [&] { ++frameTicks; });

    bool titleOpenWhenMainClosed = false;
    QTimer::singleShot(200, this, [&] {
        mainWindow->close();
        titleOpenWhenMainClosed = title().isLoaded() && title().window()->isVisible();
    });
    QTimer::singleShot(5000, this, [] { QCoreApplication::exit(99); });

    const int result = QApplication::exec();

    QCOMPARE(result, 0);
    QVERIFY(titleOpenWhenMainClosed);
    // The title window played to its end before the program ended.
    QVERIFY(!title().isLoaded());
    QCOMPARE(frameTicks, 13);
}

// QTEST_MAIN creates the QApplication that the QApplication::exec calls above run.
QTEST_MAIN(TestTitleWindow)
#include "tst_titlewindow.moc"
