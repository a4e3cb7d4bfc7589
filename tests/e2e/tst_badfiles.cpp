// The real program, started from a folder whose first level file is broken
// in one of the ways a classroom produces. It either plays, reading little
// of the file and holding little memory, or prints one message naming the
// file and ends with status 1. It never crashes and never hangs.

#include "LevelFileReader.h"
#include "LevelFolder.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

enum class Outcome {
    Plays,
    Refused
};

const QString FileName = QStringLiteral("1gkanji.dat");
constexpr qint64 FiftyMegabytes = 50LL * 1024 * 1024;
constexpr int NoiseSeed = 20240613;

// What /proc tells of a running program.
struct Sample
{
    qint64 peakKb = -1;    // VmHWM
    qint64 readBytes = -1; // rchar: every byte it has read, files and all
};

QByteArray procFile(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

qint64 procField(const QByteArray &text, const QByteArray &key)
{
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User and system CPU time of the whole process, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    const QByteArray stat = procFile(pid, "stat");
    // The command name may hold spaces; the fields after it are fixed.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

QByteArray crlfLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

QByteArray numberedEntries(int first, int count)
{
    QStringList lines;
    for (int i = first; i < first + count; ++i)
        lines << QStringLiteral("P%1,A%1").arg(i);
    return crlfLines(lines);
}

// Seeded so that every run sees the same bytes. Without the DOS end-of-file
// mark the reader goes on through the whole of it.
QByteArray noise(quint32 seed, qsizetype size, bool withEndOfFileMark)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = char(generator.generate() & 0xff);
        if (!withEndOfFileMark && byte == '\x1a')
            byte = '\x1b';
    }
    return bytes;
}

// Prompts the program's own reading finds in `bytes`, as a level start
// counts them: among the first 201 entries, those whose prompt is not empty.
int promptsReadFrom(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLevelFile(buffer, LevelFileReading::Scope::KeptEntries).verdict.available;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Writes `block` again and again until the file is `size` bytes long.
void writeRepeated(const QString &path, const QByteArray &head, const QByteArray &block, const QByteArray &tail,
                   qint64 size)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    file.write(head);
    while (file.size() + block.size() + tail.size() <= size)
        QCOMPARE(file.write(block), block.size());
    file.write(tail);
    QVERIFY(file.flush());
}

} // namespace

class BadFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstLevelFile_data();
    void firstLevelFile();

private:
    // A working folder with the shipped files of levels 2 to 6 and, unless
    // the case says otherwise, none for level 1.
    void prepareFolder(QTemporaryDir &folder);
    QProcess *start(const QString &folder);
    // Waits until the running program has settled into its event loop and
    // samples it there; fails if it ends or keeps a core busy meanwhile.
    void waitUntilPlaying(QProcess &program, Sample &sample);

    QTemporaryDir m_runtimeDir;
    Sample m_normal; // the program on the shipped first level file
};

void BadFilesTest::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(MOJINOMORI_PROGRAM)));
    QVERIFY(m_runtimeDir.isValid());
    // Qt warns about a missing runtime folder; keep the error stream for the
    // program's own message.
    QVERIFY(QFile::setPermissions(m_runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QTemporaryDir folder;
    prepareFolder(folder);
    QVERIFY(QFile::copy(QStringLiteral(MOJINOMORI_DATA_DIR "/1gkanji.dat"), folder.filePath(FileName)));
    QProcess *program = start(folder.path());
    waitUntilPlaying(*program, m_normal);
    program->kill();
    program->waitForFinished(10000);
    QVERIFY(m_normal.peakKb > 0);
    QVERIFY(m_normal.readBytes > 0);
}

void BadFilesTest::prepareFolder(QTemporaryDir &folder)
{
    QVERIFY(folder.isValid());
    for (int level = 2; level <= 6; ++level) {
        const QString name = QStringLiteral("%1gkanji.dat").arg(level);
        QVERIFY(QFile::copy(QStringLiteral(MOJINOMORI_DATA_DIR "/") + name, folder.filePath(name)));
    }
}

QProcess *BadFilesTest::start(const QString &folder)
{
    auto *program = new QProcess(this);
    program->setProgram(QStringLiteral(MOJINOMORI_PROGRAM));
    program->setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    // The messages in Japanese, whether or not the machine has that locale.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ja_JP.UTF-8"));
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back (256 MB of it by default) to
    // catch late uses: the peak would measure that, not the program.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("quarantine_size_mb=4"));
#endif
    program->setProcessEnvironment(env);
    program->start();
    return program;
}

void BadFilesTest::waitUntilPlaying(QProcess &program, Sample &sample)
{
    QVERIFY2(program.waitForStarted(30000), qPrintable(program.errorString()));
    const qint64 pid = program.processId();
    QElapsedTimer clock;
    clock.start();

    // Idle means under a fifth of a core over half a second: a start-up
    // that restarted itself without end, or a reader stuck in a loop, would
    // keep it busy. The limit only guards against a hang.
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    bool idle = false;
    qint64 ticks = cpuTicks(pid);
    while (!idle && clock.elapsed() < 60000) {
        QVERIFY2(!program.waitForFinished(500),
                 qPrintable(QStringLiteral("ended with status %1: %2")
                                .arg(program.exitCode())
                                .arg(QString::fromUtf8(program.readAllStandardError()))));
        const qint64 now = cpuTicks(pid);
        idle = (now - ticks) * 5 < ticksPerSecond / 2;
        ticks = now;
    }
    QVERIFY2(idle, "still busy after a minute");

    // Past the first prompt, and long past any start-up.
    if (clock.elapsed() < 2500)
        QVERIFY(!program.waitForFinished(int(2500 - clock.elapsed())));
    const QByteArray status = procFile(pid, "status");
    const QByteArray io = procFile(pid, "io");
    QCOMPARE(program.state(), QProcess::Running);
    sample.peakKb = procField(status, "VmHWM");
    sample.readBytes = procField(io, "rchar");

    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("gkanji.dat")), qPrintable(errors));
}

void BadFilesTest::firstLevelFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason"); // part of the message when refused

    const auto plays = int(Outcome::Plays);
    const auto refused = int(Outcome::Refused);
    const QString notFound = QStringLiteral("ファイルが見つかりません。");

    QTest::addRow("missing") << "missing" << QByteArray() << refused << notFound;
    QTest::addRow("a folder") << "folder" << QByteArray() << refused << QStringLiteral("フォルダーです。");
    QTest::addRow("unreadable") << "unreadable" << numberedEntries(0, 10) << refused
                                << QStringLiteral("読む権限がありません。");
    // The same, and a failure after the file opened, whoever runs the test.
    QTest::addRow("unreadable to anyone")
        << "no permission" << QByteArray() << refused << QStringLiteral("ファイルを読む権限がありません。");
    QTest::addRow("read error") << "read error" << QByteArray() << refused
                                << QStringLiteral("読んでいる途中でエラーが起きました（");
    QTest::addRow("link to a missing file") << "dangling link" << QByteArray() << refused << notFound;
    // Opening a pipe nobody writes to would wait for ever.
    QTest::addRow("named pipe") << "fifo" << QByteArray() << refused
                                << QStringLiteral("ふつうのファイルではありません。");

    QTest::addRow("empty") << "file" << QByteArray() << refused << QStringLiteral("問題は 0 問です。");
    // Entries with an empty prompt are never asked: three remain.
    QTest::addRow("three usable entries") << "file" << numberedEntries(0, 3) + ",A3\r\n,A4\r\n"
                                          << refused << QStringLiteral("問題は 3 問です。");
    QTest::addRow("four usable entries") << "file" << numberedEntries(0, 4) << plays << QString();
    QTest::addRow("250 entries") << "file" << numberedEntries(0, 250) << plays << QString();
    // A third field on one line shifts every later pair; the last prompt
    // has no answer and is dropped.
    QTest::addRow("odd field count") << "file"
                                     << numberedEntries(0, 4) + "P4,A4,extra\r\n" + numberedEntries(5, 4) + "P9\r\n"
                                     << plays << QString();
    // A lone lead byte, bytes no code page 932 character uses, a lead byte
    // cut off by the comma: each reads as a replacement character.
    QTest::addRow("invalid bytes") << "file"
                                   << QByteArray("P0\x81,A0\r\n\xff\xfe,A1\r\nP2\xa0\x80,A\x85\x20\r\n"
                                                 "\x88\x9f\x81,A3\xfd\r\nP4,A4\x82\r\nP5\xef\x7f,A5\r\n")
                                   << plays << QString();

    // Noise as it comes, with the DOS end-of-file mark in it, ends within the
    // first few hundred bytes: too few prompts. Without the mark the reader
    // goes through all of it and finds entries enough.
    QTest::addRow("binary noise") << "file" << noise(NoiseSeed, 65536, true) << refused
                                  << QStringLiteral("4 問以上必要です。");
    QTest::addRow("binary noise without end mark") << "file" << noise(NoiseSeed, 65536, false) << plays << QString();

    // Generated in the folder: far more entries than a level holds.
    QTest::addRow("50 MB of entries") << "50 MB of entries" << QByteArray() << plays << QString();
    // One field of 50 MB after a few entries: read through, kept short.
    QTest::addRow("50 MB field") << "50 MB field" << QByteArray() << plays << QString();
}

void BadFilesTest::firstLevelFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, outcome);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    prepareFolder(folder);
    const QString path = folder.filePath(FileName);

    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(FileName));
    } else if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.dat")), path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (kind == QLatin1String("no permission")) {
        QVERIFY(LevelFolder::linkToUnreadableFile(path));
    } else if (kind == QLatin1String("read error")) {
        QVERIFY(LevelFolder::linkToFileThatFailsToRead(path));
    } else if (kind == QLatin1String("unreadable")) {
        writeFile(path, content);
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their permissions (root)");
    } else if (kind == QLatin1String("file")) {
        writeFile(path, content);
        // The row's outcome rests on what the reader makes of the bytes.
        const int prompts = promptsReadFrom(content);
        QVERIFY2((prompts >= 4) == (outcome == int(Outcome::Plays)),
                 qPrintable(QStringLiteral("the reader finds %1 prompts").arg(prompts)));
    } else if (kind == QLatin1String("50 MB of entries")) {
        writeRepeated(path, {}, numberedEntries(0, 5000), {}, FiftyMegabytes);
    } else if (kind == QLatin1String("50 MB field")) {
        writeRepeated(path, numberedEntries(0, 10) + "P10 ", QByteArray(65536, 'x'), ",A10\r\n", FiftyMegabytes);
    } else {
        QCOMPARE(kind, QStringLiteral("missing"));
    }
    if (QTest::currentTestFailed())
        return;
    if (kind.startsWith(QLatin1String("50 MB")))
        QVERIFY(QFileInfo(path).size() > FiftyMegabytes - 70000);

    QProcess *program = start(folder.path());
    // Whatever fails below, no program is left behind.
    const auto reap = qScopeGuard([program] {
        program->kill();
        program->waitForFinished(10000);
    });

    if (outcome == int(Outcome::Plays)) {
        Sample sample;
        waitUntilPlaying(*program, sample);
        if (QTest::currentTestFailed())
            return;
        qInfo("peak %lld kB, read %lld bytes; with the shipped file %lld kB, %lld bytes", sample.peakKb,
              sample.readBytes, m_normal.peakKb, m_normal.readBytes);
        // Little memory, whatever the size of the file.
        QVERIFY2(
            sample.peakKb < m_normal.peakKb + 20 * 1024,
            qPrintable(
                QStringLiteral("peak %1 kB, with the shipped file %2 kB").arg(sample.peakKb).arg(m_normal.peakKb)));
        // At most 201 entries are read: a few kilobytes of a file that has
        // megabytes of them. (The 50 MB field has to be read through.)
        if (kind == QLatin1String("50 MB of entries")) {
            QVERIFY2(sample.readBytes < m_normal.readBytes + 1024 * 1024,
                     qPrintable(QStringLiteral("read %1 bytes, with the shipped file %2")
                                    .arg(sample.readBytes)
                                    .arg(m_normal.readBytes)));
        }
        return;
    }

    QVERIFY2(program->waitForFinished(60000), "still running a minute after start");
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 1);

    // One message, naming the file and saying what is wrong with it; any
    // other line on the stream is Qt's and mentions no level file.
    const QString errors = QString::fromUtf8(program->readAllStandardError());
    static const QRegularExpression message(
        QStringLiteral("^問題のファイル「1gkanji\\.dat」が使えません。\\n(.+)\\nもじのもりを終わります。$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = message.match(errors);
    QVERIFY2(match.hasMatch(), qPrintable(errors));
    QVERIFY2(match.captured(1).contains(reason), qPrintable(errors));
    QCOMPARE(errors.count(QStringLiteral("gkanji.dat")), 1);
    QCOMPARE(errors.count(QStringLiteral("使えません")), 1);
}

QTEST_GUILESS_MAIN(BadFilesTest)
#include "tst_badfiles.moc"
