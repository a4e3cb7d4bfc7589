// The bell on a machine without sound: libcanberra finds nothing to play on,
// so every bell falls back to the window system's beep, and nothing of the
// attempt reaches the error stream.

#include "ErrorStreamCapture.h"
#include "Sound.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fallsBackSilently_data();
    void fallsBackSilently();
    void bellsAfterTheFirstStillFallBack();

private:
    QTemporaryDir m_nowhere;
};

// Whatever this machine has, no sound server or card can be reached: the
// PulseAudio and PipeWire sockets lead nowhere, and ALSA's default card is
// one that does not exist.
void TestSound::initTestCase()
{
    QVERIFY(m_nowhere.isValid());
    const QByteArray nowhere = m_nowhere.filePath(QStringLiteral("none")).toLocal8Bit();
    qputenv("PULSE_SERVER", "unix:" + nowhere);
    qputenv("PIPEWIRE_REMOTE", nowhere);
    qputenv("ALSA_CARD", "NoSuchSoundCard");
}

void TestSound::fallsBackSilently_data()
{
    QTest::addColumn<QByteArray>("driver");

    QTest::addRow("libcanberra's own choice") << QByteArray();
    QTest::addRow("ALSA without a card") << QByteArray("alsa");
    QTest::addRow("a backend that is not installed") << QByteArray("no-such-backend");
}

void TestSound::fallsBackSilently()
{
    QFETCH(QByteArray, driver);

    int fallbacks = 0;
    ErrorStreamCapture errors;
    {
        Sound sound([&fallbacks] { ++fallbacks; }, driver);
        sound.play();
        QTRY_COMPARE_WITH_TIMEOUT(fallbacks, 1, 10000);
    }
    QCOMPARE(errors.text(), QByteArray());
    QTest::qWait(50);
    QCOMPARE(fallbacks, 1); // once, and nothing after the player has gone
}

// A failure is no reason to stop trying: each later bell tries again and
// falls back again.
void TestSound::bellsAfterTheFirstStillFallBack()
{
    int fallbacks = 0;
    ErrorStreamCapture errors;
    Sound sound([&fallbacks] { ++fallbacks; });
    for (int bell = 1; bell <= 3; ++bell) {
        sound.play();
        QTRY_COMPARE_WITH_TIMEOUT(fallbacks, bell, 10000);
    }
    QCOMPARE(errors.text(), QByteArray());
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
