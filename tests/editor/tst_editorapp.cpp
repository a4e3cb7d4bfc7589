// mojinomori-editor as a teacher starts it: its command line, in English
// and in Japanese.
#include "LevelFolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What one run of the editor left. status stays -1 when the run did not end within the wait, so a
// hang fails the status checks instead of passing as 0.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the editor to its end with `arguments`, in `language` ("C" for the
// code's own English), without a display.
Run run(const QStringList &arguments, const QString &language = u"C"_s)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Every variable that could pick the language or a display is removed, so LC_ALL alone chooses
    // the words and no test depends on the machine's desktop.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(u"LC_ALL"_s, language);
    // The offscreen platform lets the program start its application object with no display at all.
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MOJINOMORI_EDITOR), arguments);
    Run result;
    // Thirty seconds at most. A run that is still going returns status -1 and empty output.
    if (!process.waitForFinished(30000))
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace

class TestEditorApp : public QObject
{
    Q_OBJECT

private slots:
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::addRow("help") << QStringList{u"--help"_s} << u"C"_s << u"Edits the six level files of a folder"_s;
        QTest::addRow("help in Japanese")
            << QStringList{u"-h"_s} << u"ja_JP.UTF-8"_s << u"フォルダーの 6 つの問題ファイル"_s;
        // The expected line is joined at compile time from MOJINOMORI_VERSION, so it follows
        // whatever version the build was given.
        QTest::addRow("version") << QStringList{u"--version"_s} << u"C"_s
                                 << u"mojinomori-editor " MOJINOMORI_VERSION "\n"_s;
    }
    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        const Run result = run(arguments, language);
        QCOMPARE(result.status, 0);
        // contains rather than equality, since help prints more than the one sentence looked for.
        QVERIFY2(result.out.contains(expected), qPrintable(result.out));
    }

    void aWrongArgumentEndsWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addRow("no such folder") << QStringList{u"/no/such/folder"_s} << u"/no/such/folder is not a folder."_s;
        QTest::addRow("two folders") << QStringList{u"/tmp"_s, u"/tmp"_s} << u"Give one folder at most."_s;
        QTest::addRow("unknown option") << QStringList{u"--frobnicate"_s} << u"Unknown option 'frobnicate'."_s;
    }
    void aWrongArgumentEndsWithTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run result = run(arguments);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // Qt's parser ends with 1 on an option it does not know.
        const bool option = arguments.first().startsWith(u"--"_s);
        QCOMPARE(result.err.contains(u"Usage:"_s), !option);
        // "/tmp /tmp" and a missing folder are the program's own checks, which print the usage and
        // end with 2. Only a first argument starting with "--" reaches the parser's unknown-option
        // path, which ends with 1.
        QCOMPARE(result.status, option ? 1 : 2);
    }

    // Given a folder, it opens it and waits for the teacher.
    void startsOnAFolder()
    {
        LevelFolder folder;
        folder.writeAllLevels(10);
        // Settings go to a temporary folder, so remembering the opened set touches nothing outside
        // the test.
        QTemporaryDir config; // the editor's settings, which keep the set opened
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, config.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(MOJINOMORI_EDITOR), {folder.dir().path()});
        QVERIFY(process.waitForStarted());
        // Still running after 1.5 seconds is taken as having opened the folder and waiting. A
        // failure to open would have ended the program sooner.
        QVERIFY(!process.waitForFinished(1500));
        // Killed rather than closed, so its exit status means nothing and is not checked.
        process.kill();
        process.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestEditorApp)
#include "tst_editorapp.moc"
