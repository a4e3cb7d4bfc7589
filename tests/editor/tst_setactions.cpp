// The set commands as the installed editor carries them out, through the
// window's menu: a new set copied from the shipped files, the quiz started
// on the set, a set's own entry in the desktop's menu added and taken away
// again, and what the teacher is told when one of them cannot be done.

#include "DesktopSetActions.h"
#include "EditorFixture.h"
#include "MenuEntry.h"
#include "SetFolder.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The editor as if installed in a folder of its own: the program in bin/,
// the shipped set in share/mojinomori/, and a quiz beside the program only
// when the test puts one there.
class Installation
{
public:
    Installation()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("share/mojinomori"));
    }

    [[nodiscard]] QString programFolder() const { return m_root.filePath(QStringLiteral("bin")); }
    [[nodiscard]] QString shippedFile(int level) const
    {
        return m_root.filePath(QStringLiteral("share/mojinomori/%1gkanji.dat").arg(level));
    }

    // Six level files, `marker` as the first prompt of each.
    void shipSet(const QByteArray &marker = "shipped") const
    {
        for (int level = 1; level <= 6; ++level)
            write(shippedFile(level), marker + ",1\r\nb,2\r\nc,3\r\nd,4\r\n");
    }

    // A quiz beside the program: an executable file with these contents.
    void installQuiz(const QByteArray &contents) const
    {
        const QString path = QDir(programFolder()).filePath(QStringLiteral("mojinomori"));
        write(path, contents);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private:
    QTemporaryDir m_root;
};

} // namespace

class TestSetActions : public QObject
{
    Q_OBJECT

private slots:
    // A user's data folder of its own: nothing reaches the real menu.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    }

    void cleanup()
    {
        m_home.reset();
        qputenv("PATH", m_path);
    }

    void initTestCase() { m_path = qgetenv("PATH"); }

    void makesANewSetFromTheShippedFiles_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("told");     // what the teacher is told; empty for nothing
        QTest::addColumn<bool>("opensTheSet"); // whether the editor goes on to the new set

        QTest::addRow("an empty folder") << "empty" << QString() << true;
        QTest::addRow("a level file there already")
            << "one file there"
            << "These files were in the folder already and were kept as they are: 1gkanji.dat" << true;
        QTest::addRow("a shipped file that cannot be read")
            << "unreadable shipped file"
            << "The set could not be made:\nCannot copy 3gkanji.dat: " << false;
        QTest::addRow("no shipped files") << "nothing shipped"
                                          << "The shipped level files cannot be found: is the quiz installed?" << false;
        QTest::addRow("the folder not chosen") << "cancelled" << QString() << false;
    }

    void makesANewSetFromTheShippedFiles()
    {
        QFETCH(QString, situation);
        QFETCH(QString, told);
        QFETCH(bool, opensTheSet);

        Installation installed;
        if (situation != u"nothing shipped")
            installed.shipSet();
        if (situation == u"unreadable shipped file") {
            QVERIFY(QFile::remove(installed.shippedFile(3)));
            QVERIFY(LevelFolder::linkToUnreadableFile(installed.shippedFile(3)));
        }
        QTemporaryDir target;
        const QString kept = QDir(target.path()).filePath(QStringLiteral("1gkanji.dat"));
        if (situation == u"one file there")
            Installation::write(kept, "mine,1\r\n");

        EditorFixture editor(0, desktopSetActions(installed.programFolder()));
        editor.window->show();
        FileDialogAnswer chosen(situation == u"cancelled" ? QString() : target.path());
        MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
        editor.action(QStringLiteral("newSetAction"))->trigger();

        QCOMPARE(chosen.answered, situation != u"nothing shipped");
        QCOMPARE(ok.answered, !told.isEmpty());
        if (!told.isEmpty())
            QVERIFY2(ok.text.startsWith(told), qPrintable(ok.text));
        QCOMPARE(editor.window->folder().isEmpty(), !opensTheSet);
        if (!opensTheSet)
            return;
        QCOMPARE(QFileInfo(editor.window->folder()).canonicalFilePath(), QFileInfo(target.path()).canonicalFilePath());
        QVERIFY(SetFolder::holdsSet(target.path()));
        const QString expectedFirst =
            situation == u"one file there" ? QStringLiteral("mine") : QStringLiteral("shipped");
        QCOMPARE(editor.cell(1, 0, LevelTableModel::Prompt), expectedFirst);
        QCOMPARE(editor.cell(2, 0, LevelTableModel::Prompt), QStringLiteral("shipped"));
    }

    void startsTheQuizOnTheSet_data()
    {
        QTest::addColumn<QByteArray>("quiz"); // the program installed as the quiz; none when empty
        QTest::addColumn<QString>("told");

        QTest::addRow("the quiz starts") << QByteArray("#!/bin/sh\npwd > \"$0.ran\"\n") << QString();
        QTest::addRow("no quiz installed") << QByteArray() << "The quiz is not installed.";
        QTest::addRow("a quiz that cannot start") << QByteArray("not a program") << "The quiz could not be started: ";
    }

    void startsTheQuizOnTheSet()
    {
        QFETCH(QByteArray, quiz);
        QFETCH(QString, told);

        Installation installed;
        if (!quiz.isEmpty())
            installed.installQuiz(quiz);
        // Nor one on the search path.
        qputenv("PATH", QFile::encodeName(installed.programFolder()));

        EditorFixture editor(10, desktopSetActions(installed.programFolder()));
        QVERIFY(editor.open());
        MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
        editor.action(QStringLiteral("playAction"))->trigger();

        QCOMPARE(ok.answered, !told.isEmpty());
        if (!told.isEmpty()) {
            QVERIFY2(ok.text.startsWith(told), qPrintable(ok.text));
            return;
        }
        // The quiz runs in the set's folder, which is how it finds the set.
        const QString ran = QDir(installed.programFolder()).filePath(QStringLiteral("mojinomori.ran"));
        QTRY_VERIFY(QFileInfo(ran).size() > 0);
        QFile where(ran);
        QVERIFY(where.open(QIODevice::ReadOnly));
        QCOMPARE(QFileInfo(QString::fromLocal8Bit(where.readAll().trimmed())).canonicalFilePath(),
                 QFileInfo(editor.folder.dir().path()).canonicalFilePath());
    }

    void addsAndRemovesTheSetsMenuEntry()
    {
        EditorFixture editor(10, desktopSetActions());
        QVERIFY(editor.open());
        const QString folder = editor.folder.dir().path();
        const QString entry = MenuEntry::filePath(folder);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(editor.action(QStringLiteral("addToMenuAction"))->isEnabled());
        QVERIFY(!editor.action(QStringLiteral("removeFromMenuAction"))->isEnabled());

        {
            MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
            editor.action(QStringLiteral("addToMenuAction"))->trigger();
            QVERIFY(ok.answered);
            QCOMPARE(ok.text, QStringLiteral("The desktop's menu now starts the quiz with this set."));
        }
        QVERIFY(QFile::exists(entry));
        QVERIFY(!editor.action(QStringLiteral("addToMenuAction"))->isEnabled());
        QVERIFY(editor.action(QStringLiteral("removeFromMenuAction"))->isEnabled());

        editor.action(QStringLiteral("removeFromMenuAction"))->trigger();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(editor.action(QStringLiteral("addToMenuAction"))->isEnabled());
    }

    void saysWhyAnEntryCannotBeWritten()
    {
        // The applications folder cannot be made where a file stands.
        QFile blocker(m_home->filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        EditorFixture editor(10, desktopSetActions());
        QVERIFY(editor.open());
        MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
        editor.action(QStringLiteral("addToMenuAction"))->trigger();
        QVERIFY(ok.answered);
        QVERIFY2(ok.text.startsWith(QStringLiteral("The menu entry could not be written: ")), qPrintable(ok.text));
        QVERIFY(!QFile::exists(MenuEntry::filePath(editor.folder.dir().path())));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_path;
};

QTEST_MAIN(TestSetActions)
#include "tst_setactions.moc"
