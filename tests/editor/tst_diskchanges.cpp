// A level file changed or removed by another program while the editor is
// open, through the window: the bar that names both versions and each of
// its choices, a page read again when nothing is lost, two windows on one
// set.
#include "EditorFixture.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int Answer = LevelTableModel::Answer;

QPushButton *button(const EditorFixture &f, int level, const QString &name)
{
    return f.child<QPushButton>(level, name);
}

} // namespace

class TestDiskChanges : public QObject
{
    Q_OBJECT

private slots:
    // With changes not saved, the bar names the file on disk and the page,
    // and the teacher chooses; nothing is read or written before.
    void theBarLetsTheTeacherChoose_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("keepOwn");
        QTest::addRow("changed, use the file on disk") << false << false;
        QTest::addRow("changed, keep my page") << false << true;
        QTest::addRow("removed, leave it removed") << true << false;
        QTest::addRow("removed, keep my page") << true << true;
    }
    void theBarLetsTheTeacherChoose()
    {
        QFETCH(bool, removed);
        QFETCH(bool, keepOwn);
        EditorFixture f;
        QVERIFY(f.open());
        f.type(1, 0, Answer, u"mine"_s);
        const LevelEntries own = f.model(1)->entries();
        if (removed)
            QVERIFY(QFile::remove(f.folder.path(1)));
        else
            f.folder.writeEntries(1, EditorFixture::lettered(12));

        QWidget *bar = f.child(1, u"diskChangeBar"_s);
        QTRY_VERIFY(bar->isVisible());
        const QString text = f.child<QLabel>(1, u"diskChangeText"_s)->text();
        QVERIFY2(text.startsWith(removed ? u"1gkanji.dat was removed"_s : u"1gkanji.dat was changed"_s),
                 qPrintable(text));
        QVERIFY2(text.contains(u"your page here, with its changes not saved"_s), qPrintable(text));
        if (!removed)
            QVERIFY2(text.contains(u"the file on disk, changed "_s) && text.contains(u"with 12 entries"_s),
                     qPrintable(text));
        QCOMPARE(f.model(1)->entries(), own);

        QTest::mouseClick(button(f, 1, keepOwn ? u"keepOwnButton"_s : u"useDiskButton"_s), Qt::LeftButton);
        QVERIFY(!bar->isVisible());
        if (keepOwn) {
            QCOMPARE(f.model(1)->entries(), own);
            QVERIFY(f.page(1)->isModified());
            MessageBoxAnswer unexpected = MessageBoxAnswer::button(QMessageBox::Cancel);
            QVERIFY(f.window->save());
            QVERIFY(!unexpected.answered);
            QCOMPARE(f.fileBytes(1), LevelText::encode(own, LevelFileEncoding::ShiftJis).bytes);
        } else {
            QVERIFY(!f.page(1)->isModified());
            QCOMPARE(f.model(1)->rowCount(), removed ? 0 : 12);
            QCOMPARE(QFile::exists(f.folder.path(1)), !removed);
        }
    }

    // With nothing to lose, the page shows the file as it now is, and says
    // so; its undo history starts afresh.
    void anUnchangedPageFollowsTheDisk()
    {
        EditorFixture f;
        QVERIFY(f.open());
        f.type(2, 0, Answer, u"x"_s);
        EditorFixture::press(QKeySequence::Undo);
        QVERIFY(f.action(u"redoAction"_s)->isEnabled());
        f.folder.writeEntries(1, EditorFixture::lettered(12));
        f.folder.writeEntries(2, EditorFixture::lettered(13));

        QTRY_COMPARE(f.model(2)->rowCount(), 13);
        QTRY_COMPARE(f.model(1)->rowCount(), 12);
        f.showLevel(2);
        QVERIFY(f.child(2, u"diskChangeBar"_s)->isVisible());
        QVERIFY(f.child<QLabel>(2, u"diskChangeText"_s)->text().contains(u"Undo starts afresh"_s));
        QCOMPARE(f.page(2)->undoStack()->count(), 0);
        QVERIFY(!f.action(u"redoAction"_s)->isEnabled());
        QVERIFY(!f.page(2)->isModified());
        QTest::mouseClick(button(f, 2, u"dismissDiskNoteButton"_s), Qt::LeftButton);
        QVERIFY(!f.child(2, u"diskChangeBar"_s)->isVisible());
    }

    // Two windows on one set: what one saves, the other shows when it has
    // nothing to lose, and asks about when it has; each answer of the
    // question at saving.
    void twoWindowsOnOneSet_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("kept"); // the answer of row 1 in the file afterwards
        QTest::addRow("write mine over it") << u"overwriteButton"_s << u"second"_s;
        QTest::addRow("use the file on disk") << u"useDiskButton"_s << u"first"_s;
        QTest::addRow("cancel") << QString() << u"first"_s;
    }
    void twoWindowsOnOneSet()
    {
        QFETCH(QString, choice);
        QFETCH(QString, kept);
        EditorFixture first;
        QVERIFY(first.open());
        EditorWindow second;
        QVERIFY(second.openFolder(first.folder.dir().path()));
        EditorWindow follower;
        QVERIFY(follower.openFolder(first.folder.dir().path()));
        second.page(1)->model()->setData(second.page(1)->model()->index(1, Answer), u"second"_s);

        first.type(1, 1, Answer, u"first"_s);
        QVERIFY(first.window->save());

        QTRY_COMPARE(follower.page(1)->model()->index(1, Answer).data().toString(), u"first"_s);
        MessageBoxAnswer answer = MessageBoxAnswer::namedOrCancel(choice);
        QCOMPARE(second.save(), choice == u"overwriteButton"_s);
        QCOMPARE(answer.name, u"diskChangedQuestion"_s);
        QVERIFY2(answer.text.contains(u"1gkanji.dat was changed by another program"_s), qPrintable(answer.text));
        QCOMPARE(first.cell(1, 1, Answer), u"first"_s);
        QCOMPARE(PageReading::read(first.fileBytes(1)).entries.at(1).answer, kept);
        QCOMPARE(second.page(1)->isModified(), choice.isEmpty());
        QCOMPARE(second.page(1)->model()->index(1, Answer).data().toString(),
                 choice == u"useDiskButton"_s ? u"first"_s : u"second"_s);
    }
};

QTEST_MAIN(TestDiskChanges)
#include "tst_diskchanges.moc"
