// The bell on a machine with sound. ALSA's default device is made a file
// here (ALSA reads ~/.asoundrc once per process, hence a test of its own):
// the desktop's bell must be found in the sound theme, decoded and played
// into it, with no fallback to the system beep and nothing on the error
// stream.

#include "ErrorStreamCapture.h"
#include "Sound.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class BellTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsTheThemesBell_data();
    void playsTheThemesBell();

private:
    QTemporaryDir m_home;
};

void BellTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    QFile config(m_home.filePath(QStringLiteral(".asoundrc")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("pcm.!default {\n"
                 "    type file\n"
                 "    slave.pcm \"null\"\n"
                 "    file \"" + m_home.filePath(QStringLiteral("played.raw")).toLocal8Bit() + "\"\n"
                 "    format \"raw\"\n"
                 "}\n");
    config.close();
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toLocal8Bit());
    // A sound server, where libcanberra could use one, is not reachable:
    // the bell goes to ALSA.
    qputenv("PULSE_SERVER", "unix:" + m_home.filePath(QStringLiteral("none")).toLocal8Bit());
    qputenv("PIPEWIRE_REMOTE", m_home.filePath(QStringLiteral("none")).toLocal8Bit());
}

void BellTest::playsTheThemesBell_data()
{
    QTest::addColumn<QByteArray>("driver");

    QTest::addRow("libcanberra's own choice") << QByteArray();
    QTest::addRow("ALSA") << QByteArray("alsa");
}

void BellTest::playsTheThemesBell()
{
    QFETCH(QByteArray, driver);

    const QString played = m_home.filePath(QStringLiteral("played.raw"));
    QFile::remove(played);

    ErrorStreamCapture errors;
    int fallbacks = 0;
    {
        Sound sound([&fallbacks] { ++fallbacks; }, driver);
        sound.play();
        // A bell of a tenth of a second is some thousands of bytes of sound.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(played).size() > 4000, 10000);
        QTest::qWait(200);
    }

    QCOMPARE(fallbacks, 0);
    QCOMPARE(errors.text(), QByteArray());
}

QTEST_MAIN(BellTest)
#include "tst_bell.moc"
