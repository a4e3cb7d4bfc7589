// The set commands as the installed editor carries them out, through the
// window's menu: a set's own entry in the desktop's menu is added and taken
// away again, and the commands are enabled accordingly.

#include "DesktopSetActions.h"
#include "EditorFixture.h"
#include "MenuEntry.h"

#include <QTemporaryDir>
#include <QTest>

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

    void cleanup() { m_home.reset(); }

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
};

QTEST_MAIN(TestSetActions)
#include "tst_setactions.moc"
