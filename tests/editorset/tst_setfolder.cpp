// Sets on disk: which folders hold one, where the shipped set is found from
// the running program's folder, and copying a set into a folder without
// writing over anything already there.

#include "SetFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The set kept in the sources, given at build time: copies are made from it, and a program in the
// build tree falls back to it.
const QString DataDir = QStringLiteral(MOJINOMORI_DATA_DIR);
// Order matters: levelFileNames and each report's copied and kept lists are compared against this
// list element by element.
const QStringList LevelFiles{QStringLiteral("1gkanji.dat"), QStringLiteral("2gkanji.dat"),
                             QStringLiteral("3gkanji.dat"), QStringLiteral("4gkanji.dat"),
                             QStringLiteral("5gkanji.dat"), QStringLiteral("6gkanji.dat")};
// Copied along with the level files but not one of them: a folder without it still holds a set,
// and a source without it is not an error.
const QString Licence = QStringLiteral("LICENSE");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The result of mkpath is not checked; if the folder cannot be made, open fails and the
    // function returns false.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure, so true means every byte reached the file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A read that fails gives a marker rather than empty bytes, so it cannot equal expected
    // contents such as "my own".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A set whose every file says which it is, in `folder`, less `leaveOut`.
bool writeSet(const QString &folder, const QStringList &names, const QString &leaveOut = {})
{
    for (const QString &name : names) {
        // Each file holds "shipped " and its own name, e.g. "shipped 1gkanji.dat" as checked
        // further down; the first failed write stops the loop, so later files are not written.
        if (name != leaveOut && !writeFile(QDir(folder).filePath(name), "shipped " + name.toUtf8()))
            return false;
    }
    return true;
}

// An installed tree: <root>/bin for the programs, the set in
// <root>/share/mojinomori less `leaveOut`. Returns the bin folder.
QString installedTree(const QTemporaryDir &root, const QString &leaveOut = {})
{
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    // The set sits in share/mojinomori, a sibling of bin; its result is not checked here, and the
    // tests see it only through what shippedFolder finds.
    writeSet(root.filePath(QStringLiteral("share/mojinomori")), LevelFiles + QStringList{Licence}, leaveOut);
    return root.filePath(QStringLiteral("bin"));
}

QString installedSet(const QTemporaryDir &root)
{
    // Canonical so it compares equal to shippedFolder's result; for a folder that does not exist
    // Qt gives an empty string.
    return QFileInfo(root.filePath(QStringLiteral("share/mojinomori"))).canonicalFilePath();
}

} // namespace

// Each test makes its own QTemporaryDir, removed with everything in it when the test function
// returns.
class TestSetFolder : public QObject
{
    Q_OBJECT

private slots:
    void levelFileNames() { QCOMPARE(SetFolder::levelFileNames(), LevelFiles); }

    void missingLevelFiles_data()
    {
        QTest::addColumn<QString>("change"); // what is done to a full set
        QTest::addColumn<QStringList>("missing");
        QTest::addRow("full set") << QString() << QStringList{};
        QTest::addRow("one missing") << "remove 3gkanji.dat" << QStringList{"3gkanji.dat"};
        QTest::addRow("a folder in a file's place") << "folder 6gkanji.dat" << QStringList{"6gkanji.dat"};
        // A link whose target does not exist counts as a missing file, while a link to a real file
        // (next row) counts as present.
        QTest::addRow("a dangling link") << "dangle 1gkanji.dat" << QStringList{"1gkanji.dat"};
        QTest::addRow("a link to a file") << "link 2gkanji.dat" << QStringList{};
        // Without the folder, all six are missing.
        QTest::addRow("no folder") << "no folder" << LevelFiles;
    }

    void missingLevelFiles()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, missing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString folder = dir.filePath(QStringLiteral("set"));
        QVERIFY(writeSet(folder, LevelFiles));
        // The first word is the verb and the rest the file name: "remove 3gkanji.dat" gives verb
        // "remove" and file <dir>/set/3gkanji.dat; the empty change of the full set matches no
        // verb and leaves the set as written.
        const QString verb = change.section(QLatin1Char(' '), 0, 0);
        const QString file = QDir(folder).filePath(change.section(QLatin1Char(' '), 1));
        if (verb == QLatin1String("remove")) {
            QVERIFY(QFile::remove(file));
        } else if (verb == QLatin1String("folder")) {
            // The file must go before mkpath can put a folder at its path.
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir().mkpath(file));
        } else if (verb == QLatin1String("dangle")) {
            QVERIFY(QFile::remove(file));
            // The target "nowhere" is never created, so the link dangles.
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), file));
        } else if (verb == QLatin1String("link")) {
            // The contents move outside the set and the link points back to them, so the level
            // file is reachable only through the link.
            QVERIFY(QFile::rename(file, dir.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), file));
        } else if (verb == QLatin1String("no")) {
            // This folder is never made; the word after the verb names no file and is not used.
            folder = dir.filePath(QStringLiteral("no such folder"));
        }
        QCOMPARE(SetFolder::missingLevelFiles(folder), missing);
        // holdsSet must agree with missingLevelFiles coming back empty.
        QCOMPARE(SetFolder::holdsSet(folder), missing.isEmpty());
    }

    // Installed, the set is found from the programs' folder, wherever the
    // tree is; without it, only a program in the build tree falls back to
    // the sources.
    void shippedFolderOfAnInstalledTree()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString bin = installedTree(root);
        QCOMPARE(SetFolder::shippedFolder(bin), installedSet(root));
    }

    void noShippedFolderOutsideTheBuildTree()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // One level file short, and outside the build tree, so there is nothing to fall back to.
        const QString bin = installedTree(root, QStringLiteral("4gkanji.dat"));
        QCOMPARE(SetFolder::shippedFolder(bin), QString());
        // A program folder that does not exist also finds no set.
        QCOMPARE(SetFolder::shippedFolder(root.filePath(QStringLiteral("no such folder"))), QString());
    }

    void buildTreeFallsBackToTheSources()
    {
        // This test runs from the build tree.
        QCOMPARE(SetFolder::shippedFolder(QCoreApplication::applicationDirPath()),
                 QFileInfo(DataDir).canonicalFilePath());

        // An installed set beside a program in the build tree still comes first.
        QTemporaryDir root(QCoreApplication::applicationDirPath() + QStringLiteral("/installed-XXXXXX"));
        QVERIFY(root.isValid());
        // The temporary root lies under the test's own folder, inside the build tree, yet the
        // installed set beside it still wins over the sources.
        const QString bin = installedTree(root);
        QCOMPARE(SetFolder::shippedFolder(bin), installedSet(root));
    }

    // A build tree is known by the file CMake leaves at its top, found from
    // any folder below it.
    void buildTreeIsFoundFromBelow()
    {
        QTemporaryDir build;
        QVERIFY(build.isValid());
        const QString sources = build.filePath(QStringLiteral("sources/data"));
        QVERIFY(writeSet(sources, LevelFiles));
        QVERIFY(writeFile(build.filePath(QStringLiteral("mojinomori-build-tree.txt")),
                          QFile::encodeName(sources) + "\n/nowhere/mojinomori\n"));
        // Two levels below the top, so the tree file is found by looking upward.
        const QString program = build.filePath(QStringLiteral("src/editor"));
        QVERIFY(QDir().mkpath(program));
        QCOMPARE(SetFolder::shippedFolder(program), QFileInfo(sources).canonicalFilePath());
    }

    void copyIntoANewFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Two folders that do not yet exist, with a space and Japanese in the name: copySet must
        // make the whole path.
        const QString target = dir.filePath(QStringLiteral("school/クラス 1"));
        const SetFolder::CopyReport report = SetFolder::copySet(DataDir, target);
        QVERIFY2(report.ok(), qPrintable(report.errors.join(QLatin1Char('\n'))));
        // The sources' folder holds LICENSE, so all seven names are copied, licence last.
        QCOMPARE(report.copied, LevelFiles + QStringList{Licence});
        QCOMPARE(report.kept, QStringList());
        for (const QString &name : report.copied)
            QCOMPARE(readFile(QDir(target).filePath(name)), readFile(QDir(DataDir).filePath(name)));
        QVERIFY(SetFolder::holdsSet(target));
    }

    // What is there already stays as it was, a dangling link too (copying
    // through it would write elsewhere), and is reported as kept.
    void copyKeepsWhatIsThere()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("shipped"));
        QVERIFY(writeSet(source, LevelFiles + QStringList{Licence}));
        const QString target = dir.filePath(QStringLiteral("mine"));
        // The target starts with an edited level file, its own licence, and a dangling link at
        // 5gkanji.dat.
        QVERIFY(writeFile(QDir(target).filePath(QStringLiteral("2gkanji.dat")), "my own"));
        QVERIFY(writeFile(QDir(target).filePath(Licence), "my licence"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")),
                            QDir(target).filePath(QStringLiteral("5gkanji.dat"))));

        const SetFolder::CopyReport report = SetFolder::copySet(source, target);
        QVERIFY2(report.ok(), qPrintable(report.errors.join(QLatin1Char('\n'))));
        // Only the four free names are copied, in level order.
        QCOMPARE(report.copied, (QStringList{"1gkanji.dat", "3gkanji.dat", "4gkanji.dat", "6gkanji.dat"}));
        QCOMPARE(report.kept, (QStringList{"2gkanji.dat", "5gkanji.dat", "LICENSE"}));
        QCOMPARE(readFile(QDir(target).filePath(QStringLiteral("2gkanji.dat"))), QByteArray("my own"));
        QCOMPARE(readFile(QDir(target).filePath(Licence)), QByteArray("my licence"));
        QCOMPARE(readFile(QDir(target).filePath(QStringLiteral("1gkanji.dat"))), QByteArray("shipped 1gkanji.dat"));
        // Had the copy followed the link, it would have made this file.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere"))));

        // Copying again copies nothing.
        const SetFolder::CopyReport again = SetFolder::copySet(source, target);
        QCOMPARE(again.copied, QStringList());
        // On the second run, everything is already there and all seven names are kept.
        QCOMPARE(again.kept, LevelFiles + QStringList{Licence});
    }

    // Installed files are often read-only; their copies are for editing.
    void copiesOfReadOnlyFilesAreWritable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("shipped"));
        QVERIFY(writeSet(source, LevelFiles));
        // Read-only for everyone, as an installed set may be.
        for (const QString &name : LevelFiles)
            QVERIFY(QFile::setPermissions(QDir(source).filePath(name),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString target = dir.filePath(QStringLiteral("mine"));
        const SetFolder::CopyReport report = SetFolder::copySet(source, target);
        QVERIFY(report.ok());
        // No licence in the source, none copied.
        QCOMPARE(report.copied, LevelFiles);
        for (const QString &name : LevelFiles) {
            const QFile::Permissions permissions = QFileInfo(QDir(target).filePath(name)).permissions();
            // The copy must gain write for its owner and keep read for others.
            QVERIFY2(permissions.testFlag(QFile::WriteOwner), qPrintable(name));
            QVERIFY2(permissions.testFlag(QFile::ReadOther), qPrintable(name));
        }
    }

    // Each failure is reported with the file it concerns; the rest is still copied.
    void copyReportsWhatFailed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("shipped"));
        // 3gkanji.dat is missing from the source.
        QVERIFY(writeSet(source, LevelFiles, QStringLiteral("3gkanji.dat")));
        const QString target = dir.filePath(QStringLiteral("mine"));
        const SetFolder::CopyReport report = SetFolder::copySet(source, target);
        QCOMPARE(report.errors.size(), 1);
        // The reason follows the prefix, so only the start is fixed.
        QVERIFY2(report.errors[0].startsWith(QLatin1String("Cannot copy 3gkanji.dat: ")), qPrintable(report.errors[0]));
        // The other five are copied despite the failure.
        QCOMPARE(report.copied,
                 (QStringList{"1gkanji.dat", "2gkanji.dat", "4gkanji.dat", "5gkanji.dat", "6gkanji.dat"}));
        QVERIFY(!report.ok());
    }

    void copyIntoAFolderThatCannotBeMade()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath(QStringLiteral("a file")), "not a folder"));
        // A path below a regular file can never be made into a folder.
        const QString target = dir.filePath(QStringLiteral("a file/set"));
        const SetFolder::CopyReport report = SetFolder::copySet(DataDir, target);
        // One error with exactly this text, and no file is tried.
        QCOMPARE(report.errors, QStringList{QStringLiteral("Cannot make the folder %1.").arg(target)});
        QCOMPARE(report.copied, QStringList());
    }

    void copyShippedSet()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString bin = installedTree(root);
        const QString target = root.filePath(QStringLiteral("home/set"));
        // The target comes first, then the programs' folder, from which the shipped set is looked
        // up as shippedFolder does.
        const SetFolder::CopyReport report = SetFolder::copyShippedSet(target, bin);
        QVERIFY(report.ok());
        QCOMPARE(report.copied, LevelFiles + QStringList{Licence});
        QCOMPARE(readFile(QDir(target).filePath(QStringLiteral("6gkanji.dat"))), QByteArray("shipped 6gkanji.dat"));
    }

    void copyShippedSetWhenThereIsNone()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // An incomplete installed set outside the build tree leaves copyShippedSet with no source.
        const QString bin = installedTree(root, QStringLiteral("1gkanji.dat"));
        const QString target = root.filePath(QStringLiteral("home/set"));
        const SetFolder::CopyReport report = SetFolder::copyShippedSet(target, bin);
        QCOMPARE(report.errors, QStringList{QStringLiteral("The level files installed with the quiz were not found.")});
        // Nothing is made when there is no source, not even the target folder.
        QVERIFY(!QFileInfo::exists(target));
    }
};

// No GUI is needed; the core application still gives applicationDirPath to the build-tree tests.
QTEST_GUILESS_MAIN(TestSetFolder)
#include "tst_setfolder.moc"
