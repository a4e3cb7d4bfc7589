// The program itself, started as a player starts it, from a folder.

#include "LevelFolder.h"

#include <QDir>
#include <QProcess>
#include <QTest>

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void unusableFirstLevelEndsWithStatusOne_data();
    void unusableFirstLevelEndsWithStatusOne();
    void startsWithUsableLevels();
};

namespace {

QProcess *startProgram(QObject *parent, const QString &folder)
{
    auto *process = new QProcess(parent);
    process->setProgram(QStringLiteral(MOJINOMORI_PROGRAM));
    process->setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Messages in English, the language of the code.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process->setProcessEnvironment(env);
    process->start();
    return process;
}

} // namespace

void TestApp::unusableFirstLevelEndsWithStatusOne_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing") << "missing"
                             << "does not exist";
    QTest::addRow("a folder") << "folder"
                              << "folder";
    QTest::addRow("two entries") << "short"
                                 << "at least 4";
}

// Without a screen there is nobody to click a message box away: the
// message goes to the error stream and the program ends.
void TestApp::unusableFirstLevelEndsWithStatusOne()
{
    QFETCH(QString, breakage);
    QFETCH(QString, reason);

    LevelFolder folder;
    folder.writeAllLevels(10);
    QDir dir = folder.dir();
    QVERIFY(dir.remove(QStringLiteral("1gkanji.dat")));
    if (breakage == "folder")
        QVERIFY(dir.mkdir(QStringLiteral("1gkanji.dat")));
    else if (breakage == "short")
        folder.writeNumbered(1, 2);

    QProcess *program = startProgram(this, dir.path());
    QVERIFY(program->waitForFinished(30000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 1);
    const QString errors = QString::fromUtf8(program->readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("\"1gkanji.dat\"")), qPrintable(errors));
    QVERIFY2(errors.contains(reason), qPrintable(errors));
    QCOMPARE(errors.count(QStringLiteral("1gkanji.dat")), 1);
}

void TestApp::startsWithUsableLevels()
{
    LevelFolder folder;
    folder.writeAllLevels(10);
    QProcess *program = startProgram(this, folder.dir().path());
    QVERIFY(program->waitForStarted(30000));
    // Still running with nothing to report once start-up is long done.
    QVERIFY(!program->waitForFinished(2000));
    QCOMPARE(program->state(), QProcess::Running);
    QVERIFY(!program->readAllStandardError().contains("gkanji.dat"));
    program->kill();
    program->waitForFinished(10000);
}

QTEST_GUILESS_MAIN(TestApp)
#include "tst_app.moc"
