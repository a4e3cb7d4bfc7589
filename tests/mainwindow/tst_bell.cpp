// The bell as a child hears it: the desktop's "bell" found in the sound
// theme, decoded and played through libcanberra, with no fallback to the
// window system's beep and nothing on the error stream.
//
// Where the sound goes is made certain, whatever sound packages the machine
// has:
// - through a sound server: the test starts a PulseAudio of its own (its own
//   runtime folder and socket), whose only sink writes what it plays into a
//   pipe that the test reads;
// - without a server: ALSA, its whole configuration replaced by one whose
//   default device is a file, so that no plugin (such as the one that sends
//   ALSA to a running PulseAudio) takes the sound elsewhere. ALSA reads its
//   configuration once per process, so it is set before any case runs.
// Left to choose its backend without a server, libcanberra uses ALSA only
// where its PulseAudio backend is not installed; with it, the bell fails
// and the window system's beep stands in. Either is fine, silence is not.

#include "ErrorStreamCapture.h"
#include "Sound.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// A tenth of a second of the bell is thousands of samples; silence is zeros.
constexpr qint64 HeardSamples = 2000;
constexpr int PlayTimeoutMs = 10000;

qint64 nonSilentSamples(const char *data, qint64 bytes)
{
    qint64 count = 0;
    for (qint64 i = 0; i + 1 < bytes; i += 2) {
        std::int16_t sample;
        std::memcpy(&sample, data + i, sizeof sample);
        count += sample != 0 ? 1 : 0;
    }
    return count;
}

// A PulseAudio server for this test alone, in a folder of its own, with one
// sink: a pipe, 16-bit stereo at 44.1 kHz. The sink is not called "bell":
// PulseAudio keeps one register of names for sinks and cached samples alike,
// so a sink of that name would keep the bell out of the sample cache.
class PrivateSoundServer
{
public:
    PrivateSoundServer()
        // A short path: a socket's name has room for about a hundred bytes.
        : m_dir(QDir::tempPath() + QStringLiteral("/bell-XXXXXX"))
        , m_socket(m_dir.filePath(QStringLiteral("native")))
        , m_pipe(m_dir.filePath(QStringLiteral("played.pipe")))
    {
        const QString dir = m_dir.path();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir);
        env.insert(QStringLiteral("PULSE_STATE_PATH"), dir);
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Gone with the test, should the test itself end without cleaning up.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), // none of the system's default modules
                         QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"),
                         QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                         QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                         QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket),
                         QStringLiteral("-L"),
                         QStringLiteral("module-pipe-sink file=%1 sink_name=speaker format=s16le rate=44100 "
                                        "channels=2")
                             .arg(m_pipe)});
    }

    ~PrivateSoundServer()
    {
        if (m_pipeFd >= 0)
            ::close(m_pipeFd);
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // True once the server takes clients and its sink's pipe is open for
    // reading; what went wrong otherwise.
    bool start(QString &whyNot)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
            whyNot = QStringLiteral("pulseaudio is not installed (scripts/install-deps test installs it)");
            return false;
        }
        if (!m_dir.isValid()) {
            whyNot = QStringLiteral("no folder for the private PulseAudio: ") + m_dir.errorString();
            return false;
        }
        const QDeadlineTimer deadline(PlayTimeoutMs);
        while (!(QFileInfo::exists(m_socket) && QFileInfo::exists(m_pipe))) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
                whyNot = QStringLiteral("the private PulseAudio did not come up: ")
                    + QString::fromLocal8Bit(m_process.readAll());
                return false;
            }
            QTest::qWait(20);
        }
        m_pipeFd = ::open(QFile::encodeName(m_pipe).constData(), O_RDONLY | O_NONBLOCK);
        if (m_pipeFd < 0) {
            whyNot = QStringLiteral("cannot read the sink's pipe");
            return false;
        }
        return true;
    }

    QByteArray address() const { return "unix:" + QFile::encodeName(m_socket); }

    // The names of the samples the server keeps in its cache, as its own
    // command-line client lists them.
    QStringList cachedSamples() const
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("--server=") + QString::fromLocal8Bit(address()), QStringLiteral("list"),
                     QStringLiteral("samples"), QStringLiteral("short")});
        if (!pactl.waitForFinished(PlayTimeoutMs) || pactl.exitCode() != 0)
            return {QStringLiteral("(pactl failed: %1)").arg(QString::fromLocal8Bit(pactl.readAllStandardError()))};
        QStringList names;
        // One sample a line: its index, its name, then its format.
        for (const QString &line :
             QString::fromLocal8Bit(pactl.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            names << line.section(u'\t', 1, 1);
        return names;
    }

    // The samples other than silence that the sink has played so far, once
    // it plays only silence: after the sound that is playing has ended.
    qint64 heardOnceQuiet()
    {
        const QDeadlineTimer deadline(PlayTimeoutMs);
        qint64 before = -1;
        while (heard() != before && !deadline.hasExpired()) {
            before = heard();
            QTest::qWait(500);
        }
        return before;
    }

    // The samples other than silence that the sink has played so far.
    qint64 heard()
    {
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_pipeFd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_heard += nonSilentSamples(buffer, n);
        }
        return m_heard;
    }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QString m_pipe;
    QProcess m_process;
    int m_pipeFd = -1;
    qint64 m_heard = 0;
};

} // namespace

class TestBell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsTheThemesBell_data();
    void playsTheThemesBell();
    void keepsTheBellInTheServersCache();
    void stopsSafelyWhilePlaying();

private:
    QString alsaFile() const { return m_home.filePath(QStringLiteral("played.raw")); }
    qint64 heardThroughAlsa() const;
    void leaveNoSoundServer() const;

    QTemporaryDir m_home;
};

void TestBell::initTestCase()
{
    QVERIFY(m_home.isValid());
    // ALSA's configuration is this file alone: the default device writes
    // what it plays into a file and sends it on to a null device.
    const QString alsaConfig = m_home.filePath(QStringLiteral("alsa.conf"));
    QFile config(alsaConfig);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("pcm.!default {\n"
                 "    type file\n"
                 "    slave.pcm { type null }\n"
                 "    file \""
                 + QFile::encodeName(alsaFile())
                 + "\"\n"
                   "    format \"raw\"\n"
                   "}\n");
    config.close();
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(alsaConfig));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("cache"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
}

qint64 TestBell::heardThroughAlsa() const
{
    QFile played(alsaFile());
    if (!played.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = played.readAll();
    return nonSilentSamples(data.constData(), data.size());
}

void TestBell::leaveNoSoundServer() const
{
    // Where a sound server would be looked for, there is none.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_home.filePath(QStringLiteral("no-server"))));
}

void TestBell::playsTheThemesBell_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<bool>("beepMayStandIn");

    QTest::addRow("sound server, libcanberra's own choice") << true << QByteArray() << false;
    QTest::addRow("no sound server, ALSA") << false << QByteArray("alsa") << false;
    QTest::addRow("no sound server, libcanberra's own choice") << false << QByteArray() << true;
}

void TestBell::playsTheThemesBell()
{
    QFETCH(bool, server);
    QFETCH(QByteArray, driver);
    QFETCH(bool, beepMayStandIn);

    std::optional<PrivateSoundServer> pulse;
    if (server) {
        pulse.emplace();
        QString whyNot;
        QVERIFY2(pulse->start(whyNot), qPrintable(whyNot));
        qputenv("PULSE_SERVER", pulse->address());
    } else {
        leaveNoSoundServer();
    }
    QFile::remove(alsaFile());
    const auto heard = [&] { return pulse ? pulse->heard() : heardThroughAlsa(); };

    ErrorStreamCapture errors;
    int fallbacks = 0;
    {
        Sound sound([&fallbacks] { ++fallbacks; }, driver);
        sound.play();
        QTRY_VERIFY2_WITH_TIMEOUT(heard() > HeardSamples || (beepMayStandIn && fallbacks > 0),
                                  server ? "no bell reached the sound server (libcanberra-pulse plays into it)"
                                         : "no bell reached ALSA",
                                  PlayTimeoutMs);
        QTest::qWait(200);
    }

    if (fallbacks > 0) {
        // The bell could not be played, and the beep rang once instead.
        QCOMPARE(fallbacks, 1);
        QCOMPARE(heard(), 0);
    } else {
        QVERIFY(heard() > HeardSamples);
    }
    QCOMPARE(errors.text(), QByteArray());
    if (server)
        QVERIFY2(!QFileInfo::exists(alsaFile()), "the bell went to ALSA instead of the sound server");
}

// Through a sound server the bell is played from the server's sample cache:
// the first bell puts it there and every later one is played from there,
// heard just the same. A streamed bell could be played to its end before the
// player's thread saw it start, on a busy machine, and was then reported as
// failed although it had been heard: the beep rang as well.
void TestBell::keepsTheBellInTheServersCache()
{
    PrivateSoundServer pulse;
    QString whyNot;
    QVERIFY2(pulse.start(whyNot), qPrintable(whyNot));
    qputenv("PULSE_SERVER", pulse.address());

    ErrorStreamCapture errors;
    int fallbacks = 0;
    Sound sound([&fallbacks] { ++fallbacks; });
    qint64 heardBefore = 0;
    for (int bell = 1; bell <= 2; ++bell) {
        sound.play();
        QTRY_VERIFY2_WITH_TIMEOUT(pulse.heard() > heardBefore + HeardSamples,
                                  qPrintable(QStringLiteral("bell %1 was not heard").arg(bell)), PlayTimeoutMs);
        heardBefore = pulse.heardOnceQuiet();
        QCOMPARE(pulse.cachedSamples(), QStringList{QStringLiteral("bell")});
    }
    QCOMPARE(fallbacks, 0);
    QCOMPARE(errors.text(), QByteArray());
}

// The bell is stopped (the program ends, or the sound is opened afresh) while
// ALSA's player thread is still busy with the sound: that thread must be
// able to finish, round after round, without a crash or a word on the error
// stream.
void TestBell::stopsSafelyWhilePlaying()
{
    leaveNoSoundServer();
    ErrorStreamCapture errors;
    for (int round = 0; round < 20; ++round) {
        QFile::remove(alsaFile());
        int fallbacks = 0;
        Sound sound([&fallbacks] { ++fallbacks; }, "alsa");
        sound.play();
        QTRY_VERIFY_WITH_TIMEOUT(heardThroughAlsa() > 0, PlayTimeoutMs);
        QCOMPARE(fallbacks, 0);
    }
    // Time for the last players' threads to end, while this test still watches.
    QTest::qWait(500);
    QCOMPARE(errors.text(), QByteArray());
}

QTEST_MAIN(TestBell)
#include "tst_bell.moc"
