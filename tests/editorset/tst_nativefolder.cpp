// Folders whose names are not UTF-8 (Shift-JIS from a zip made on Windows):
// each is reached by a path Qt's file functions follow, its files read and
// saved through it, the dialog's spelling of its name (U+FFFD for each byte
// Qt cannot read) led back to it, and its name shown as the teacher wrote it.

#include "NativeFolder.h"
#include "NativeNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace NativeNames;

class TestNativeFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

private slots:
    void cleanup() { clearFolder(m_root.path()); }

    void reachesTheFolder_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown"); // the last name of displayPath()
        QTest::addColumn<bool>("ownPath");  // reached by its own path as Qt spells it
        QTest::addRow("UTF-8") << QByteArray("３年１組") << "３年１組" << true;
        QTest::addRow("Shift-JIS") << ShiftJisName << ShiftJisText << false;
        QTest::addRow("neither (Latin-1)") << QByteArray("caf\xe9") << "caf\uFFFD" << false;
        QTest::addRow("Shift-JIS in a Shift-JIS folder") << ShiftJisName + "/\x83\x65\x83\x58\x83\x67"
                                                         << "テスト" << false;
    }

    // A level file written by the system in the folder is read through the
    // path, and one saved through the path is there for the system.
    void reachesTheFolder()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QFETCH(bool, ownPath);
        const QByteArray native = child(m_root.path(), name);
        QVERIFY(makeFolder(native));
        QVERIFY(writeFile(native + "/1gkanji.dat", "\x88\xea,\x82\xa2\x82\xbf\r\n"));

        const QString reached = NativeFolder::reach(native);
        QVERIFY(!reached.isEmpty());
        QCOMPARE(reached == QFile::decodeName(native), ownPath);
        QCOMPARE(NativeFolder::reach(native), reached); // held once
        QCOMPARE(NativeFolder::reach(native + "/"), reached);
        QCOMPARE(NativeFolder::canonicalPath(reached), canonical(native));
        QCOMPARE(NativeFolder::hasTextPath(reached), ownPath);
        QCOMPARE(QFileInfo(NativeFolder::displayPath(reached)).fileName(), shown);
        QCOMPARE(NativeFolder::displayPath(reached).startsWith(m_root.path()), true);

        QFile level(QDir(reached).filePath(QStringLiteral("1gkanji.dat")));
        QVERIFY(level.open(QIODevice::ReadOnly));
        QCOMPARE(level.readAll(), QByteArray("\x88\xea,\x82\xa2\x82\xbf\r\n"));
        QSaveFile save(QDir(reached).filePath(QStringLiteral("2gkanji.dat")));
        QVERIFY(save.open(QIODevice::WriteOnly));
        save.write("saved\r\n");
        QVERIFY(save.commit());
        QCOMPARE(readFile(native + "/2gkanji.dat"), QByteArray("saved\r\n"));
        QCOMPARE(QDir(reached).entryList(QDir::Files), (QStringList{"1gkanji.dat", "2gkanji.dat"}));

        // A file dialog starts where Qt can show the path.
        const QString start = NativeFolder::nearestTextFolder(reached);
        QVERIFY(QFileInfo(start).isDir());
        QVERIFY(NativeFolder::hasTextPath(start));
        QVERIFY(canonical(native).startsWith(NativeFolder::canonicalPath(start)));
    }

    // Removed and unpacked again under the same name, it is a new folder.
    void reachesAFolderMadeAgain()
    {
        const QByteArray native = child(m_root.path(), ShiftJisName);
        QVERIFY(makeFolder(native));
        const QString first = NativeFolder::reach(native);
        clearFolder(m_root.path());
        QVERIFY(makeFolder(native));
        QVERIFY(writeFile(native + "/1gkanji.dat", "again"));
        const QString again = NativeFolder::reach(native);
        QVERIFY(again != first);
        QFile level(QDir(again).filePath(QStringLiteral("1gkanji.dat")));
        QVERIFY(level.open(QIODevice::ReadOnly));
        QCOMPARE(level.readAll(), QByteArray("again"));
    }

    void reachesNothingThatIsNoFolder_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addRow("a file") << QByteArray("file");
        QTest::addRow("a file named in Shift-JIS") << ShiftJisName + ".dat";
        QTest::addRow("nothing there") << ShiftJisName + "-gone";
    }

    void reachesNothingThatIsNoFolder()
    {
        QFETCH(QByteArray, name);
        QVERIFY(writeFile(child(m_root.path(), "file"), "x"));
        QVERIFY(writeFile(child(m_root.path(), ShiftJisName + ".dat"), "x"));
        const QByteArray native = child(m_root.path(), name);
        QCOMPARE(NativeFolder::reach(native), QString());
        QCOMPARE(NativeFolder::find(QFile::decodeName(native)), QString());
        QCOMPARE(NativeFolder::reach(QByteArray()), QString());
        QCOMPARE(NativeFolder::find(QString()), QString());
    }

    // A link named in Shift-JIS to a folder Qt spells: the folder's own path.
    void reachesAFolderThroughALinkNamedInShiftJis()
    {
        QVERIFY(makeFolder(child(m_root.path(), "set")));
        const QByteArray link = child(m_root.path(), ShiftJisName);
        std::error_code error;
        std::filesystem::create_directory_symlink("set", link.toStdString(), error);
        QVERIFY(!error);
        QCOMPARE(NativeFolder::reach(link), QDir(m_root.path()).filePath(QStringLiteral("set")));
        QCOMPARE(NativeFolder::find(QFile::decodeName(link)), QDir(m_root.path()).filePath(QStringLiteral("set")));
    }

    // A path relative to a working folder whose own name is not UTF-8.
    void reachesARelativePath()
    {
        const QByteArray outer = child(m_root.path(), ShiftJisName + "-cwd");
        QVERIFY(makeFolder(outer + "/set"));
        const QByteArray before = QFile::encodeName(QDir::currentPath());
        QCOMPARE(::chdir(outer.constData()), 0);
        const QString viaReach = NativeFolder::reach("set");
        const QString viaFind = NativeFolder::find(QStringLiteral("./set"));
        QCOMPARE(::chdir(before.constData()), 0);
        QCOMPARE(NativeFolder::canonicalPath(viaReach), canonical(outer + "/set"));
        QCOMPARE(NativeFolder::canonicalPath(viaFind), canonical(outer + "/set"));
    }

    void findsTheFolderADialogNames_data()
    {
        QTest::addColumn<QByteArrayList>("folders"); // made under the root
        QTest::addColumn<QByteArray>("named");       // the folder whose name as Qt spells it is given
        QTest::addColumn<bool>("found");
        QTest::addRow("UTF-8") << QByteArrayList{"set"} << QByteArray("set") << true;
        QTest::addRow("Shift-JIS") << QByteArrayList{ShiftJisName} << ShiftJisName << true;
        QTest::addRow("a UTF-8 folder in a Shift-JIS one")
            << QByteArrayList{ShiftJisName + "/set"} << ShiftJisName + "/set" << true;
        QTest::addRow("beside a Shift-JIS file of the same spelling")
            << QByteArrayList{"\x82\xa0"} << QByteArray("\x82\xa0") << true;
        // "あ" and "い" in Shift-JIS: Qt spells both as two U+FFFD.
        QTest::addRow("two that Qt spells alike")
            << QByteArrayList{"\x82\xa0", "\x82\xa2"} << QByteArray("\x82\xa0") << false;
    }

    void findsTheFolderADialogNames()
    {
        QFETCH(QByteArrayList, folders);
        QFETCH(QByteArray, named);
        QFETCH(bool, found);
        for (const QByteArray &folder : folders)
            QVERIFY(makeFolder(child(m_root.path(), folder)));
        QVERIFY(writeFile(child(m_root.path(), "\x82\xa4"), "a file, not a folder"));

        const QString spelt = QFile::decodeName(child(m_root.path(), named));
        const QString reached = NativeFolder::find(spelt);
        QCOMPARE(reached.isEmpty(), !found);
        if (found)
            QCOMPARE(NativeFolder::canonicalPath(reached), canonical(child(m_root.path(), named)));
    }
};

QTEST_GUILESS_MAIN(TestNativeFolder)
#include "tst_nativefolder.moc"
