// The sets opened last, kept from one window to the next in the editor's
// settings: on the start page by the folder's name, with its path as a tip,
// and in the File menu; a set gone from its place greyed on the page and
// left out of the menu; a folder whose name Qt cannot spell found again.

#include "EditorFixture.h"
#include "NativeFolder.h"
#include "NativeNames.h"
#include "RecentSets.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A set's folder named `name` (in the system's bytes) inside `parent`,
// holding one level file; the path Qt reaches it by.
QString makeSet(const QTemporaryDir &parent, const QByteArray &name)
{
    const QByteArray path = NativeNames::child(parent.path(), name);
    if (!NativeNames::makeFolder(path) || !NativeNames::writeFile(path + "/1gkanji.dat", "山,やま\r\n"))
        return {};
    return NativeFolder::reach(path);
}

// What a window shows of the recent sets: the page's items, as name and
// tip, whether each can be picked, and the menu's entries.
struct Shown
{
    QStringList names;
    QStringList tips;
    QList<bool> enabled;
    QStringList menu;
};

Shown shownIn(EditorWindow *window)
{
    Shown shown;
    auto *list = window->findChild<QListWidget *>(QStringLiteral("recentSetsList"));
    for (int i = 0; list && i < list->count(); ++i) {
        shown.names << list->item(i)->text();
        shown.tips << list->item(i)->toolTip();
        shown.enabled << list->item(i)->flags().testFlag(Qt::ItemIsEnabled);
    }
    if (auto *menu = window->findChild<QMenu *>(QStringLiteral("recentSetsMenu"))) {
        for (const QAction *action : menu->actions())
            shown.menu << action->text();
    }
    return shown;
}

} // namespace

class TestRecentSets : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        m_actions = {};
        m_actions.recentSetsFile = m_home->filePath(QStringLiteral("editor.conf"));
    }
    void cleanup()
    {
        NativeNames::clearFolder(m_sets.path());
        m_home.reset();
    }

    void listsTheSetsOpenedLast_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("names");   // on the start page, most recent first
        QTest::addColumn<QList<bool>>("present"); // whether each can be opened
        QTest::addColumn<QStringList>("menu");    // in the File menu

        QTest::addRow("two sets, the last opened first")
            << "two" << QStringList{u"四年二組"_s, u"3年1組"_s} << QList<bool>{true, true}
            << QStringList{u"四年二組"_s, u"3年1組"_s};
        QTest::addRow("a set opened again goes first, once")
            << "again" << QStringList{u"3年1組"_s, u"四年二組"_s} << QList<bool>{true, true}
            << QStringList{u"3年1組"_s, u"四年二組"_s};
        QTest::addRow("a set moved away is greyed and out of the menu")
            << "moved" << QStringList{u"四年二組"_s, u"3年1組"_s} << QList<bool>{true, false}
            << QStringList{u"四年二組"_s};
        QTest::addRow("a set whose level files are gone is greyed")
            << "emptied" << QStringList{u"四年二組"_s, u"3年1組"_s} << QList<bool>{true, false}
            << QStringList{u"四年二組"_s};
        QTest::addRow("a folder named in Shift-JIS keeps its name")
            << "shift-jis" << QStringList{NativeNames::ShiftJisText, u"3年1組"_s} << QList<bool>{true, true}
            << QStringList{NativeNames::ShiftJisText, u"3年1組"_s};
        QTest::addRow("no more than the kept number")
            << "many"
            << QStringList{u"set9"_s, u"set8"_s, u"set7"_s, u"set6"_s, u"set5"_s, u"set4"_s, u"set3"_s, u"set2"_s}
            << QList<bool>(RecentSets::Kept, true)
            << QStringList{u"set9"_s, u"set8"_s, u"set7"_s, u"set6"_s, u"set5"_s, u"set4"_s, u"set3"_s, u"set2"_s};
    }

    void listsTheSetsOpenedLast()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, present);
        QFETCH(QStringList, menu);

        QList<QByteArray> opened{"3年1組", "四年二組"};
        if (situation == u"again")
            opened << "3年1組";
        if (situation == u"shift-jis")
            opened[1] = NativeNames::ShiftJisName;
        if (situation == u"many") {
            opened.clear();
            for (int n = 1; n <= 9; ++n)
                opened << "set" + QByteArray::number(n);
        }
        QStringList folders;
        {
            EditorWindow first(m_actions);
            for (const QByteArray &name : opened) {
                const QString folder = makeSet(m_sets, name);
                QVERIFY(!folder.isEmpty());
                QVERIFY(first.openFolder(folder));
                folders << NativeFolder::displayPath(folder);
            }
        }
        const QString firstSet = QFile::decodeName(NativeNames::child(m_sets.path(), "3年1組"));
        if (situation == u"moved")
            QVERIFY(QDir().rename(firstSet, firstSet + u" old"_s));
        if (situation == u"emptied")
            QVERIFY(QFile::remove(firstSet + u"/1gkanji.dat"_s));

        EditorWindow next(m_actions);
        const Shown shown = shownIn(&next);
        QCOMPARE(shown.names, names);
        QCOMPARE(shown.enabled, present);
        QCOMPARE(shown.menu, menu);
        // The folder's whole path is the tip of each set.
        for (int i = 0; i < shown.names.size(); ++i) {
            const QString path = *std::find_if(folders.crbegin(), folders.crend(), [&](const QString &folder) {
                return folder.endsWith(QDir::separator() + shown.names.at(i));
            });
            QVERIFY2(shown.tips.at(i).startsWith(path), qPrintable(shown.tips.at(i)));
        }
    }

    void opensASetFromTheList_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QByteArray>("name");

        QTest::addRow("from the start page") << false << QByteArray("3年1組");
        QTest::addRow("from the File menu") << true << QByteArray("3年1組");
        QTest::addRow("named in Shift-JIS, from the start page") << false << NativeNames::ShiftJisName;
        QTest::addRow("named in Shift-JIS, from the File menu") << true << NativeNames::ShiftJisName;
    }

    void opensASetFromTheList()
    {
        QFETCH(bool, fromMenu);
        QFETCH(QByteArray, name);

        const QString folder = makeSet(m_sets, name);
        QVERIFY(!folder.isEmpty());
        QVERIFY(EditorWindow(m_actions).openFolder(folder));

        EditorFixture editor(0, m_actions);
        editor.window->show();
        QVERIFY(editor.window->folder().isEmpty());
        if (fromMenu) {
            auto *menu = editor.window->findChild<QMenu *>(QStringLiteral("recentSetsMenu"));
            QCOMPARE(menu->actions().size(), 1);
            menu->actions().first()->trigger();
        } else {
            auto *list = editor.window->findChild<QListWidget *>(QStringLiteral("recentSetsList"));
            QVERIFY(list->isVisible());
            list->setFocus();
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Return);
        }
        QCOMPARE(NativeFolder::canonicalPath(editor.window->folder()),
                 NativeNames::canonical(NativeNames::child(m_sets.path(), name)));
        QCOMPARE(editor.cell(1, 0, LevelTableModel::Prompt), u"山"_s);
    }

    // A set gone between the list shown and the click: the teacher is told,
    // and the list shows it greyed.
    void tellsOfASetGoneSinceShown()
    {
        const QString folder = makeSet(m_sets, "3年1組");
        QVERIFY(EditorWindow(m_actions).openFolder(folder));
        EditorFixture editor(0, m_actions);
        editor.window->show();
        QVERIFY(QDir(folder).removeRecursively());

        MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
        editor.window->findChild<QMenu *>(QStringLiteral("recentSetsMenu"))->actions().first()->trigger();
        QVERIFY(ok.answered);
        QVERIFY2(ok.text.contains(u"3年1組"_s), qPrintable(ok.text));
        QVERIFY(editor.window->folder().isEmpty());
        QCOMPARE(shownIn(editor.window).enabled, QList<bool>{false});
        QVERIFY(shownIn(editor.window).menu.isEmpty());
    }

    // Without a settings file nothing is kept, and the page has no list.
    void keepsNothingWithoutSettings()
    {
        m_actions.recentSetsFile.clear();
        QVERIFY(EditorWindow(m_actions).openFolder(makeSet(m_sets, "3年1組")));
        EditorWindow next(m_actions);
        next.show();
        QVERIFY(shownIn(&next).names.isEmpty());
        QVERIFY(!next.findChild<QListWidget *>(QStringLiteral("recentSetsList"))->isVisible());
        QVERIFY(!QFile::exists(m_home->filePath(QStringLiteral("editor.conf"))));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QTemporaryDir m_sets;
    SetActions m_actions;
};

QTEST_MAIN(TestRecentSets)
#include "tst_recentsets.moc"
