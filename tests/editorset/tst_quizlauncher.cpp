// Starting the quiz on a set: in the set's folder, without arguments, as a
// process of its own; where the quiz is looked for; and the failures, told.
// A probe stands in for the quiz and writes down where it was started.

#include "CwdProbe.h"
#include "QuizLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Probe = QStringLiteral(MOJINOMORI_CWD_PROBE);

// Copies the probe to `folder`/mojinomori, executable or not.
bool placeQuiz(const QString &folder, bool executable = true)
{
    const QString path = QDir(folder).filePath(QStringLiteral("mojinomori"));
    if (!QDir().mkpath(folder) || !QFile::copy(Probe, path))
        return false;
    if (!executable)
        return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// Sets PATH for the scope of the returned guard.
auto pathFor(const QString &value)
{
    const QByteArray saved = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(value));
    return qScopeGuard([saved] { qputenv("PATH", saved); });
}

} // namespace

class TestQuizLauncher : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("plain") << "set";
        QTest::addRow("spaces") << "my own set";
        QTest::addRow("Japanese") << "１年２組の問題";
        QTest::addRow("leading dash") << "-set";
        QTest::addRow("shell characters") << "a \"b\" 'c' $HOME `x` ; & | * ?";
        QTest::addRow("newline") << "two\nlines";
        QTest::addRow("backslash") << "back\\slash";
    }

    void startsInTheFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(name);
        QVERIFY(QDir().mkpath(folder));

        QuizLauncher launcher(Probe);
        QVERIFY2(launcher.play(folder), qPrintable(launcher.errorString()));
        QVERIFY(launcher.processId() > 0);
        QCOMPARE(launcher.errorString(), QString());

        const std::optional<ProbeStart> start = waitForProbe(folder);
        QVERIFY(start);
        QCOMPARE(start->argumentCount, QByteArray("0"));
        QCOMPARE(start->folder, QFileInfo(folder).canonicalFilePath());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("program"); // "probe" for the probe
        QTest::addColumn<QString>("folder");  // relative to a temporary folder
        QTest::addColumn<QString>("message"); // how the error begins
        QTest::addRow("no quiz found") << ""
                                       << "."
                                       << "The quiz (mojinomori) is not installed.";
        QTest::addRow("no such program") << "/nonexistent/mojinomori"
                                         << "."
                                         << "Cannot start /nonexistent/mojinomori: ";
        QTest::addRow("not executable") << "plain file"
                                        << "."
                                        << "Cannot start ";
        QTest::addRow("no such folder") << "probe"
                                        << "gone"
                                        << "The folder ";
        QTest::addRow("a file, not a folder") << "probe"
                                              << "plain file"
                                              << "The folder ";
    }

    void failures()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile plain(dir.filePath(QStringLiteral("plain file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        if (program == QLatin1String("probe"))
            program = Probe;
        else if (program == QLatin1String("plain file"))
            program = plain.fileName();

        QuizLauncher launcher(program);
        QVERIFY(!launcher.play(dir.filePath(folder)));
        QCOMPARE(launcher.processId(), 0);
        QVERIFY2(launcher.errorString().startsWith(message), qPrintable(launcher.errorString()));
    }

    void findsTheQuiz_data()
    {
        QTest::addColumn<bool>("beside"); // a quiz in the program's folder
        QTest::addColumn<bool>("besideExecutable");
        QTest::addColumn<bool>("onPath");   // a quiz in a folder on PATH
        QTest::addColumn<QString>("found"); // "beside", "path" or ""
        QTest::addRow("beside the program first") << true << true << true << "beside";
        QTest::addRow("then on PATH") << false << false << true << "path";
        QTest::addRow("not an executable beside") << true << false << true << "path";
        QTest::addRow("nowhere") << false << false << false << "";
    }

    // From a folder outside the build tree, as an installed program is.
    void findsTheQuiz()
    {
        QFETCH(bool, beside);
        QFETCH(bool, besideExecutable);
        QFETCH(bool, onPath);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString bin = dir.filePath(QStringLiteral("bin"));
        const QString path = dir.filePath(QStringLiteral("on path"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(path));
        if (beside)
            QVERIFY(placeQuiz(bin, besideExecutable));
        if (onPath)
            QVERIFY(placeQuiz(path));
        const auto restore = pathFor(dir.filePath(QStringLiteral("empty")) + QLatin1Char(':') + path);

        const QString expected = found.isEmpty()
            ? QString()
            : QDir(found == QLatin1String("beside") ? bin : path).filePath(QStringLiteral("mojinomori"));
        QCOMPARE(QuizLauncher::findQuiz(bin), expected);
    }

    // Run from the build tree, the quiz built there comes before PATH.
    void findsTheBuiltQuizFromTheBuildTree()
    {
        QTemporaryDir path;
        QVERIFY(placeQuiz(path.path()));
        const auto restore = pathFor(path.path());
        QCOMPARE(QuizLauncher::findQuiz(QCoreApplication::applicationDirPath()), QStringLiteral(MOJINOMORI_PROGRAM));

        // Any build tree: the file at its top names the quiz, found from
        // any folder below it; a quiz beside the program still comes first.
        QTemporaryDir build;
        QVERIFY(build.isValid());
        const QString built = build.filePath(QStringLiteral("src/app"));
        QVERIFY(placeQuiz(built));
        QFile tree(build.filePath(QStringLiteral("mojinomori-build-tree.txt")));
        QVERIFY(tree.open(QIODevice::WriteOnly));
        tree.write("/nowhere/data\n" + QFile::encodeName(built) + "/mojinomori\n");
        tree.close();
        const QString program = build.filePath(QStringLiteral("src/editor"));
        QVERIFY(QDir().mkpath(program));
        QCOMPARE(QuizLauncher::findQuiz(program), built + QStringLiteral("/mojinomori"));
        QVERIFY(placeQuiz(program));
        QCOMPARE(QuizLauncher::findQuiz(program), program + QStringLiteral("/mojinomori"));
    }
};

QTEST_GUILESS_MAIN(TestQuizLauncher)
#include "tst_quizlauncher.moc"
