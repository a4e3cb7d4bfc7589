// The check as the teacher types: problems beside their rows and in a list
// that leads to them, and a page the quiz would refuse marked with why.
#include "EditorFixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

constexpr int Prompt = LevelTableModel::Prompt;
constexpr int Answer = LevelTableModel::Answer;

const Entries Five{
    {u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}, {u"四"_s, u"シ"_s}, {u"五"_s, u"ゴ"_s}};

QStringList listed(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

} // namespace

class TestChecking : public QObject
{
    Q_OBJECT

private slots:
    void aWarningShowsBesideItsRowAndInTheList()
    {
        EditorFixture f;
        Entries entries = Five;
        entries[3].second = u"シ・よっつ・よん"_s;
        f.folder.writeEntries(1, entries);
        QVERIFY(f.open());

        const QVariant icon = f.model(1)->headerData(3, Qt::Vertical, Qt::DecorationRole);
        QVERIFY(!icon.value<QIcon>().isNull());
        QVERIFY(!f.model(1)->headerData(2, Qt::Vertical, Qt::DecorationRole).isValid());
        const QString tip = f.model(1)->headerData(3, Qt::Vertical, Qt::ToolTipRole).toString();
        QCOMPARE(tip,
                 u"the answer \"シ・よっつ・よん\" is wider than the choice box (7 full-width characters) and is "
                 u"drawn squeezed."_s);
        QCOMPARE(f.model(1)->index(3, Answer).data(Qt::ToolTipRole).toString(), tip);

        auto *list = f.child<QListWidget>(1, u"problemList"_s);
        QVERIFY(list->isVisible());
        QCOMPARE(listed(list), QStringList{u"Line 4: "_s + tip});
        QVERIFY(f.child<QLabel>(1, u"problemsHeading"_s)->text().contains(u"(1)"_s));
        QVERIFY(f.child<QLabel>(1, u"fileInfo"_s)->text().contains(u"with the warnings below"_s));
        QVERIFY(!f.child<QLabel>(1, u"refusalBanner"_s)->isVisible());
        QVERIFY(!f.tabs()->tabIcon(0).isNull());
        QVERIFY(f.tabs()->tabIcon(1).isNull());
        QCOMPARE(f.tabs()->tabToolTip(0), u"Problems found: 1"_s);

        // Clicking the problem goes to its row.
        f.goTo(1, 0, Prompt);
        const QRect item = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(f.table(1)->currentIndex().row(), 3);
        QCOMPARE(f.table(1)->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.table(1)->selectionModel()->selectedRows().first().row(), 3);
        QVERIFY(f.table(1)->hasFocus());
    }

    // The check runs on the text being typed, before it is committed, and
    // forgets it when the typing is abandoned.
    void theCheckFollowsTheTyping()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Five);
        QVERIFY(f.open());
        auto *list = f.child<QListWidget>(1, u"problemList"_s);
        QVERIFY(!list->isVisible());
        QCOMPARE(f.child<QLabel>(1, u"problemsHeading"_s)->text(),
                 u"The check finds nothing to warn of on this page."_s);

        f.type(1, 4, Answer, u"ゴ・いつつのはなし"_s, false);
        QCOMPARE(f.cell(1, 4, Answer), u"ゴ"_s); // not committed
        QVERIFY(f.window->findChild<QAction *>(u"saveAction"_s)->isEnabled());
        QCOMPARE(listed(list),
                 QStringList{u"Line 5: the answer \"ゴ・いつつのはなし\" is wider than the choice box (7 full-width "
                             u"characters) and is drawn squeezed."_s});
        QVERIFY(!f.model(1)->headerData(4, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(f.cell(1, 4, Answer), u"ゴ"_s);
        QVERIFY(!f.page(1)->isModified());
        QVERIFY(!f.window->findChild<QAction *>(u"saveAction"_s)->isEnabled());
    }

    // A page the quiz would refuse says why, above its table and on its tab.
    void aRefusedPageSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("info");
        QTest::addRow("three entries") << LevelFolder::cp932(u"一,イチ\r\n二,ニ\r\n三,サン\r\n"_s)
                                       << u"The quiz will not play this page: Only 3 entries can be asked; a level "
                                          "needs at least 4."_s
                                       << u"3 entries"_s;
        QTest::addRow("empty prompts") << QByteArray("a,b\r\n\"\",c\r\nd,e\r\n\"\",f\r\ng,h\r\n")
                                       << u"Only 3 entries can be asked"_s << u"5 entries"_s;
        QTest::addRow("missing") << QByteArray() << u"Only 0 entries can be asked"_s << u"a new file"_s;
    }
    void aRefusedPageSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, banner);
        QFETCH(QString, info);
        EditorFixture f;
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(f.folder.path(3)));
        else
            f.folder.writeBytes(3, bytes);
        QVERIFY(f.open());
        f.showLevel(3);
        auto *label = f.child<QLabel>(3, u"refusalBanner"_s);
        QVERIFY(label->isVisible());
        QVERIFY2(label->text().contains(banner), qPrintable(label->text()));
        QVERIFY2(f.child<QLabel>(3, u"fileInfo"_s)->text().contains(info),
                 qPrintable(f.child<QLabel>(3, u"fileInfo"_s)->text()));
        QVERIFY(!f.tabs()->tabIcon(2).isNull());
        QVERIFY(f.tabs()->tabToolTip(2).startsWith(u"The quiz will not play this level: Only"_s));
        QVERIFY(!f.page(3)->check().playable);
    }

    // Filled up, a refused page becomes one the quiz plays.
    void fillingARefusedPageLiftsTheRefusal()
    {
        EditorFixture f;
        f.folder.writeEntries(2, {{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}});
        QVERIFY(f.open());
        f.showLevel(2);
        QVERIFY(f.child<QLabel>(2, u"refusalBanner"_s)->isVisible());
        QGuiApplication::clipboard()->setText(u"四\tシ\n"_s);
        f.goTo(2, 2, Prompt);
        EditorFixture::press(QKeySequence::Paste);
        QVERIFY(!f.child<QLabel>(2, u"refusalBanner"_s)->isVisible());
        QVERIFY(f.tabs()->tabIcon(1).isNull());
        QVERIFY(f.tabs()->tabToolTip(1).isEmpty());
        QVERIFY(f.child<QLabel>(2, u"fileInfo"_s)->text().contains(u"the quiz can use this page"_s));
    }

    // Emptied, a page is one the quiz refuses; its undo brings all back.
    void deletingEveryRowEmptiesThePage()
    {
        EditorFixture f;
        QVERIFY(f.open());
        f.goTo(2, 0, Prompt);
        f.table(2)->selectAll();
        EditorFixture::press(QKeySequence::Delete);
        QCOMPARE(f.model(2)->rowCount(), 0);
        QVERIFY(f.child<QLabel>(2, u"refusalBanner"_s)->text().contains(u"Only 0 entries can be asked"_s));
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(f.model(2)->rowCount(), 10);
        QVERIFY(!f.child<QLabel>(2, u"refusalBanner"_s)->isVisible());
    }

    // A file that cannot be read is a page that cannot be edited.
    void anUnreadableFileIsShownNotEdited()
    {
        EditorFixture f;
        QVERIFY(QFile::remove(f.folder.path(4)));
        QVERIFY(f.folder.dir().mkdir(u"4gkanji.dat"_s));
        QVERIFY(f.open());
        f.showLevel(4);
        auto *label = f.child<QLabel>(4, u"refusalBanner"_s);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), u"This file cannot be read: This is a folder, not a file."_s);
        QVERIFY(f.child<QLabel>(4, u"fileInfo"_s)->text().contains(u"cannot be read"_s));
        QVERIFY(!f.table(4)->isEnabled());
        QVERIFY(!f.page(4)->isEditable());
        QVERIFY(!f.tabs()->tabIcon(3).isNull());
        for (const char *name : {"pasteAction", "insertRowAction", "deleteRowsAction", "importAction"})
            QVERIFY2(!f.action(QString::fromLatin1(name))->isEnabled(), name);
        QCOMPARE(f.page(4)->save(), LevelPage::SaveResult::Saved); // nothing to write
        f.showLevel(1);
        QVERIFY(f.action(u"pasteAction"_s)->isEnabled());
    }

    // Past 201 entries the quiz reads no further; the row where it stops says so.
    void entriesPastTheLimitAreMarked()
    {
        EditorFixture f;
        f.folder.writeEntries(6, EditorFixture::lettered(203));
        QVERIFY(f.open());
        QVERIFY(f.model(6)->rowSeverity(201) == PageReading::Severity::Warning);
        QVERIFY(f.model(6)->rowMessages(201).first().startsWith(u"the 2 entries from here on are ignored"_s));
    }
};

QTEST_MAIN(TestChecking)
#include "tst_checking.moc"
