#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

// The one place the program makes a sound. On today's Linux desktops the
// system beep is mostly silent (an X bell, nothing at all under Wayland), so
// the bell is the desktop's own: the "bell" event of the freedesktop sound
// theme, played through libcanberra. Where libcanberra cannot play it (no
// sound server or device, no theme), the window system's beep stands in.
// Without any sound device the bell stays silent and prints nothing.
//
// play() only hands the bell over and returns: finding and decoding the
// theme's file and opening the sound server or device happen on a thread of
// the player's own, so a slow or stuck sound server never holds up a click.
class Sound
{
public:
    // Called on the thread that made the Sound, through its event loop,
    // each time libcanberra could not play the bell.
    using Fallback = std::function<void()>;

    // `driver` names the libcanberra backend to use (such as "alsa"); empty
    // lets libcanberra try its backends in its own order.
    explicit Sound(Fallback fallback, QByteArray driver = {});
    ~Sound();
    Sound(const Sound &) = delete;
    Sound &operator=(const Sound &) = delete;

    // Rings the bell. A bell asked for while the previous one is still
    // being started rings once for both.
    void play();

    // The program's bell, falling back to QApplication::beep(). One player
    // serves the whole run; it goes with the application object.
    static void beep();

private:
    class Player;
    std::unique_ptr<Player> m_player;
};
