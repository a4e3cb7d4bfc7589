// A key typed into a cell, and a cell committed, ask nothing of the file
// system: the check works on the page in memory, and whether the desktop's
// menu has the set was learnt when it was opened. strace watches the real
// editor (keystroke_probe) with the program's own set actions.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestKeystrokes : public QObject
{
    Q_OBJECT

private slots:
    void noFileSystemCallPerKey_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addRow("keys typed into a cell") << "type";
        QTest::addRow("each key committed") << "commit";
    }

    void noFileSystemCallPerKey()
    {
        QFETCH(QString, mode);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed (scripts/install-deps installs it)");
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("calls.log"));
        QProcess traced;
        traced.setProcessChannelMode(QProcess::MergedChannels);
        // LeakSanitizer cannot run under ptrace and would fail the probe in
        // the sanitizer build; the other tests look for leaks.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QStringList asanOptions{environment.value(QStringLiteral("ASAN_OPTIONS"))};
        asanOptions.removeAll(QString());
        asanOptions << QStringLiteral("detect_leaks=0");
        environment.insert(QStringLiteral("ASAN_OPTIONS"), asanOptions.join(u':'));
        traced.setProcessEnvironment(environment);
        traced.start(strace,
                     {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"), QStringLiteral("trace=%file"),
                      QStringLiteral("-o"), log, QStringLiteral(MOJINOMORI_KEYSTROKE_PROBE), QStringLiteral("20"),
                      mode});
        QVERIFY(traced.waitForFinished(60000));
        const QByteArray output = traced.readAll();
        if (output.contains("PTRACE_TRACEME") || output.contains("ptrace(PTRACE"))
            QSKIP(qPrintable(QStringLiteral("tracing is not permitted here: ") + QString::fromLocal8Bit(output)));
        QVERIFY2(traced.exitCode() == 0, output.constData());

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArrayList between;
        bool begun = false;
        bool ended = false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.contains("/mojinomori-keystrokes-begin"))
                begun = true;
            else if (line.contains("/mojinomori-keystrokes-end"))
                ended = true;
            else if (begun && !ended && !line.isEmpty())
                between << line;
        }
        QVERIFY2(begun && ended, "the probe did not reach its keys");
        QVERIFY2(between.isEmpty(), between.join('\n').constData());
    }
};

QTEST_GUILESS_MAIN(TestKeystrokes)
#include "tst_keystrokes.moc"
