#include "Sound.h"

#include <QApplication>
#include <QByteArray>
#include <QObject>

#include <alsa/asoundlib.h>
#include <canberra.h>
#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// libcanberra's ALSA backend reports a missing sound card through ALSA,
// which writes a dozen lines to the error stream for every attempt. A child
// at a machine without sound needs none of them: the bell just falls back.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...)
{}

void quietenAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(&ignoreAlsaError); });
}

// libcanberra loads a backend module (ALSA, PulseAudio …) for each context
// and unloads it when the context is destroyed. Its ALSA backend plays each
// sound on a detached thread that still runs the module's last instructions
// after it has told the context it is done, so destroying the context just
// after a bell (at exit, or to start afresh) could unload the code under that
// thread and crash the program. Every backend loaded so far stays loaded for
// the life of the process instead: a few kilobytes each.
void keepSoundBackendsLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            const QByteArray path(info->dlpi_name);
            // libcanberra's backends live in a folder of its own, named after
            // the library and its version: .../libcanberra-0.30/libcanberra-alsa.so
            const qsizetype folderEnd = path.lastIndexOf('/');
            const qsizetype folderStart = path.lastIndexOf('/', folderEnd - 1) + 1;
            if (folderEnd > 0 && path.mid(folderStart, folderEnd - folderStart).startsWith("libcanberra-")) {
                // Already loaded: this only marks the module as never to be unloaded.
                dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

} // namespace

class Sound::Player
{
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds ReopenAfter{60};

public:
    Player(Fallback fallback, QByteArray driver)
        : m_fallback(std::move(fallback))
        , m_driver(std::move(driver))
    {}

    ~Player()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    void request()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_requested = true;
        }
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_one();
    }

private:
    void run()
    {
        quietenAlsa();
        ca_context *context = nullptr;
        Clock::time_point openedAt;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_requested || m_stopping; });
                if (m_stopping)
                    break;
                m_requested = false;
            }
            if (!context) {
                context = openContext();
                openedAt = Clock::now();
            }
            // Returns once the sound has started; the server or the backend's
            // own thread plays it to the end.
            //
            // With a sound server the bell is kept in the server's sample
            // cache: the first bell uploads it, each later one only names it
            // (libcanberra reads cache control from this call, not from the
            // context). Streaming it instead would make the answer unreliable:
            // a stream counts as started only if this thread sees it ready
            // before it has ended, and on a busy machine a short bell can play
            // to its end first, so a bell that was heard is reported
            // "destroyed" and the beep rings as well. A cached sample's start
            // is the server's own answer.
            const int result = context ? ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell",
                                                         CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr)
                                       : CA_ERROR_NOTAVAILABLE;
            keepSoundBackendsLoaded();
            if (result < 0) {
                // Start afresh after a while, in case a sound server has come
                // up or the one this context talked to has gone. Not at every
                // bell: destroying the context makes ALSA throw away its
                // configuration, and reading that again costs more than a
                // whole bonus draw.
                if (context && Clock::now() - openedAt > ReopenAfter)
                    ca_context_destroy(std::exchange(context, nullptr));
                QMetaObject::invokeMethod(&m_receiver, m_fallback, Qt::QueuedConnection);
            }
        }
        if (context)
            ca_context_destroy(context);
    }

    ca_context *openContext() const
    {
        ca_context *context = nullptr;
        if (ca_context_create(&context) < 0)
            return nullptr;
        if (!m_driver.isEmpty())
            ca_context_set_driver(context, m_driver.constData());
        // The name a sound server shows for our bell.
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "もじのもり", nullptr);
        return context;
    }

    const Fallback m_fallback;
    const QByteArray m_driver;
    QObject m_receiver; // lives on the thread that made the Sound

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread; // started by the first bell
};

Sound::Sound(Fallback fallback, QByteArray driver)
    : m_player(std::make_unique<Player>(std::move(fallback), std::move(driver)))
{}

Sound::~Sound() = default;

void Sound::play()
{
    m_player->request();
}

namespace {

Sound *theBell = nullptr;

void dropTheBell()
{
    delete std::exchange(theBell, nullptr);
}

} // namespace

void Sound::beep()
{
    if (!theBell) {
        theBell = new Sound([] { QApplication::beep(); });
        // Its thread and its link to the event loop end before the
        // application object does.
        qAddPostRoutine(&dropTheBell);
    }
    theBell->play();
}
