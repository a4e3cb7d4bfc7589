#pragma once

#include <QPixmap>

#include <array>
#include <cstdint>

class QLabel;
class QTimer;
class QWidget;
class TitleForm;

// The title card: a small second window in which a ball bounces over the
// banner, changes colour on the way and lands as a globe, after which the
// window closes itself.
//
// There is one TitleWindow object for the whole run, created by the first
// title command. The on-screen window with its pictures and its frame timer
// exists only while the object is loaded; unloading destroys it but keeps the
// object, and the next title command loads it afresh, so the animation
// replays from the start.
class TitleWindow final
{
public:
    static constexpr int FrameCount = 12;

    // The title command of the main window's menu: creates the object on
    // first use, then loads and shows the window unless it is already open,
    // in which case it is only raised.
    static TitleWindow &open();

    // The program-wide reference: nullptr until the first title command.
    static TitleWindow *instance();

    TitleWindow(const TitleWindow &) = delete;
    TitleWindow &operator=(const TitleWindow &) = delete;

    bool isLoaded() const { return m_form != nullptr; }

    // The on-screen window while loaded, else nullptr. Its controls carry the
    // object names of the table in TitleWindow.cpp.
    QWidget *window() const;

private:
    TitleWindow();
    ~TitleWindow();
    static void destroyInstance();

    void makeVisible();
    void load();
    void unload();
    void preparePictures();
    // The animation starts from its first frame when the window loads, and
    // each tick of the frame timer moves it on by one frame.
    void startAnimation();
    void onFrameTick();

    TitleForm *m_form = nullptr;
    QLabel *m_bannerBox = nullptr;
    std::array<QLabel *, FrameCount> m_frameBoxes{};
    QTimer *m_frameTimer = nullptr;
    std::int16_t m_frameTick = 0; // the animation's counter, 0..14

    // Rendered on the first load and reused by every later one.
    bool m_picturesReady = false;
    QPixmap m_bannerPicture;
    std::array<QPixmap, FrameCount> m_framePictures;
};
