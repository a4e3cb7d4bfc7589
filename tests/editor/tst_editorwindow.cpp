// The editor's window: its start without a folder, the questions before
// changes could be lost, the commands that hand the set to the quiz and the
// desktop's menu, and what a keyboard or a screen reader finds.
#include "EditorFixture.h"
#include "GothicFaces.h"
#include "SheetDialogAnswer.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int Answer = LevelTableModel::Answer;

// What the window asked of the set's actions.
struct Calls
{
    // Each list records the folder passed to one action, in call order, so a test sees both that
    // it was called and on which folder.
    QStringList played;
    QStringList added;
    QStringList removed;
    // Stands for the desktop menu: addToMenu sets it, removeFromMenu clears it, and isInMenu
    // returns it. A test may set it first to start with the set already in the menu.
    bool inMenu = false;
    int menuLookups = 0; // each reads the disk
    QString newSet;      // the folder the new set is made in; empty when cancelled
    int newSets = 0;

    // The lambdas capture this, so the Calls must outlive the window using them. Each test
    // declares calls before its fixture, so the fixture is destroyed first.
    SetActions actions()
    {
        SetActions a;
        a.play = [this](QWidget *, const QString &folder) { played << folder; };
        a.addToMenu = [this](QWidget *, const QString &folder) {
            added << folder;
            inMenu = true;
        };
        a.removeFromMenu = [this](QWidget *, const QString &folder) {
            removed << folder;
            inMenu = false;
        };
        a.isInMenu = [this](const QString &) {
            ++menuLookups;
            return inMenu;
        };
        // Returns newSet, where empty stands for a cancelled dialog. Otherwise it first writes a
        // four-row level 1 into that folder, so the window has level files to open there.
        a.newSetFromShippedFiles = [this](QWidget *) {
            ++newSets;
            // As the program's own does, it leaves the level files there.
            QFile level(QDir(newSet).filePath(levelFileName(1)));
            // The emptiness check keeps an empty newSet from writing a level file into the working
            // directory, which is what QDir of an empty path names.
            if (!newSet.isEmpty() && level.open(QIODevice::WriteOnly))
                level.write("a,1\r\nb,2\r\nc,3\r\nd,4\r\n");
            return newSet;
        };
        return a;
    }
};

} // namespace

class TestEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    // With no folder, the start page is shown and every command that needs a set or a page is
    // disabled.
    void withoutAFolderItOffersToOpenOne()
    {
        EditorFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        auto *stack = qobject_cast<QStackedWidget *>(f.window->centralWidget());
        QCOMPARE(stack->currentWidget()->objectName(), u"startPage"_s);
        QVERIFY(f.window->folder().isEmpty());
        for (const char *name : {"saveAction", "pasteAction", "insertRowAction", "undoAction", "playAction",
                                 "addToMenuAction", "removeFromMenuAction", "newSetAction", "importAction"})
            QVERIFY2(!f.action(QString::fromLatin1(name))->isEnabled(), name);
        // The plain fixture was given no set actions, so there is no way to make a set and the
        // button is off.
        QVERIFY(!f.window->findChild<QPushButton *>(u"newSetButton"_s)->isEnabled());

        // Made before the click, so the open-folder dialog is answered with the fixture's folder.
        // Its title is recorded for the check below.
        FileDialogAnswer answer(f.folder.dir().path());
        QTest::mouseClick(f.window->findChild<QPushButton *>(u"openFolderButton"_s), Qt::LeftButton);
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, u"Open a folder of level files"_s);
        QCOMPARE(f.window->folder(), f.folder.dir().absolutePath());
        QCOMPARE(stack->currentWidget(), f.tabs());
        // The title starts with the folder in the platform's own separators.
        QVERIFY(f.window->windowTitle().startsWith(QDir::toNativeSeparators(f.window->folder())));
        // Ten rows, as the fixture's level files hold by default.
        QCOMPARE(f.model(1)->rowCount(), 10);
    }

    void aNewSetOpensWhereItWasMade()
    {
        QTemporaryDir made;
        Calls calls;
        // The fixture gets the recording actions, so the new-set button and action are enabled.
        EditorFixture f(10, calls.actions());
        f.window->show();
        auto *button = f.window->findChild<QPushButton *>(u"newSetButton"_s);
        QVERIFY(button->isEnabled());
        QVERIFY(f.action(u"newSetAction"_s)->isEnabled());

        // newSet is still empty here, so this call counts but stands for a cancelled dialog, and
        // the window stays without a folder.
        QTest::mouseClick(button, Qt::LeftButton); // cancelled
        QCOMPARE(calls.newSets, 1);
        QVERIFY(f.window->folder().isEmpty());

        calls.newSet = made.path();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(calls.newSets, 2);
        // The second call returns the temporary folder, and the window opens it as its set.
        QCOMPARE(f.window->folder(), QDir(made.path()).absolutePath());
    }

    // Without a way to make sets, a folder without level files can only be
    // left for another.
    void aFolderWithoutLevelFilesAndNoWayToMakeASet()
    {
        EditorFixture f;
        QVERIFY(f.open());
        QTemporaryDir empty;
        bool offered = true;
        // The callback records whether the box offers to make a set, then cancels. offered starts
        // true, so !offered can only hold once the callback has really looked.
        MessageBoxAnswer answer([&offered](QMessageBox *box) {
            offered = box->findChild<QAbstractButton *>(u"makeSetHereButton"_s) != nullptr;
            return box->button(QMessageBox::Cancel);
        });
        QVERIFY(!f.window->openFolder(empty.path()));
        QCOMPARE(answer.names, QStringList{u"noLevelFilesQuestion"_s});
        QVERIFY(!offered);
        // A refused open keeps the set already open, folder and entries alike.
        QCOMPARE(f.window->folder(), f.folder.dir().absolutePath());
        QCOMPARE(f.model(1)->rowCount(), 10);
    }

    void notAFolderIsNotOpened()
    {
        EditorFixture f;
        QVERIFY(f.open());
        MessageBoxAnswer answer = MessageBoxAnswer::button(QMessageBox::Ok);
        // The path of a level file, not a folder. It is refused with a message, and the open set
        // stays.
        QVERIFY(!f.window->openFolder(f.folder.path(1)));
        QVERIFY(answer.answered);
        QVERIFY(answer.text.endsWith(u"1gkanji.dat is not a folder."_s));
        QCOMPARE(f.window->folder(), f.folder.dir().absolutePath());
    }

    // Closing, or opening another folder, with changes asks first: save
    // them all, discard them, or stay.
    void changesAreNeverLostUnasked_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("choice");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        QTest::addRow("save all") << QMessageBox::SaveAll << true << true;
        QTest::addRow("discard") << QMessageBox::Discard << true << false;
        QTest::addRow("cancel") << QMessageBox::Cancel << false << false;
    }
    void changesAreNeverLostUnasked()
    {
        QFETCH(QMessageBox::StandardButton, choice);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        // Both ways out, closing and opening another folder, must ask the same question and honour
        // the answer the same way. Each pass starts from a fresh fixture.
        for (const bool closing : {true, false}) {
            EditorFixture f;
            LevelFolder other;
            other.writeAllLevels(4);
            QVERIFY(f.open());
            const QByteArray before = f.fileBytes(3);
            f.type(3, 0, Answer, u"x"_s);
            f.type(5, 0, Answer, u"y"_s);

            MessageBoxAnswer answer = MessageBoxAnswer::button(choice);
            const bool wentOn = closing ? f.window->close() : f.window->openFolder(other.dir().path());
            QVERIFY(answer.answered);
            QCOMPARE(answer.name, u"unsavedChangesQuestion"_s);
            // The question names every changed page, in level order: here 3 and 5.
            QVERIFY2(answer.text.contains(u"Level 3, Level 5"_s), qPrintable(answer.text));
            QCOMPARE(wentOn, goesOn);
            // Level 3's bytes change only when Save all wrote them. Discard and Cancel leave the
            // disk as it was.
            QCOMPARE(f.fileBytes(3) != before, saved);
            if (!goesOn) {
                QVERIFY(f.page(3)->isModified());
                QCOMPARE(f.window->folder(), f.folder.dir().absolutePath());
            }
            if (!closing && goesOn)
                QCOMPARE(f.window->folder(), other.dir().absolutePath());
        }
    }

    // A save that cannot be done keeps the window open.
    void closingWithAFailedSaveStays()
    {
        EditorFixture f;
        QVERIFY(f.open());
        // 𠮷 cannot be written in the level's Shift-JIS. Save all therefore leads to a second
        // question, and cancelling that one fails the save and the close.
        f.type(1, 0, Answer, u"𠮷"_s);
        // Save them all, but not as UTF-8.
        MessageBoxAnswer answers([](QMessageBox *box) {
            return box->button(box->objectName() == u"unsavedChangesQuestion"_s ? QMessageBox::SaveAll
                                                                                : QMessageBox::Cancel);
        });
        QVERIFY(!f.window->close());
        QCOMPARE(answers.names, (QStringList{u"unsavedChangesQuestion"_s, u"unfitCharactersQuestion"_s}));
        QVERIFY(f.window->isVisible());
        QVERIFY(f.page(1)->isModified());
    }

    void closingWithoutChangesAsksNothing()
    {
        EditorFixture f;
        QVERIFY(f.open());
        // Prepared to cancel, so an unexpected question would both show as answered and keep the
        // window open.
        MessageBoxAnswer answer = MessageBoxAnswer::button(QMessageBox::Cancel);
        QVERIFY(f.window->close());
        QVERIFY(!answer.answered);
    }

    void playingSavesFirst()
    {
        Calls calls;
        EditorFixture f(10, calls.actions());
        QVERIFY(f.open());
        QVERIFY(f.action(u"playAction"_s)->isEnabled());
        f.action(u"playAction"_s)->trigger();
        // With nothing changed, Play calls the play action straight away with the open folder.
        QCOMPARE(calls.played, QStringList{f.window->folder()});

        f.type(2, 0, Answer, u"x"_s);
        {
            MessageBoxAnswer cancel = MessageBoxAnswer::button(QMessageBox::Cancel);
            f.action(u"playAction"_s)->trigger();
            QCOMPARE(cancel.names, QStringList{u"saveBeforePlayingQuestion"_s});
        }
        QCOMPARE(calls.played.size(), 1);
        QVERIFY(f.page(2)->isModified());

        MessageBoxAnswer save = MessageBoxAnswer::button(QMessageBox::Save);
        // The window is activated first, since F5 as a shortcut reaches only the active window.
        f.activate();
        QTest::keyClick(f.window, Qt::Key_F5);
        QVERIFY(save.answered);
        QCOMPARE(calls.played.size(), 2);
        QVERIFY(!f.page(2)->isModified());
        // The save came before the play: level 2's first row now ends in the typed x after its
        // prompt Aa.
        QVERIFY(f.fileBytes(2).startsWith("Aa,x\r\n"));
    }

    void theMenuEntryCanBeAddedAndRemoved()
    {
        Calls calls;
        EditorFixture f(10, calls.actions());
        QVERIFY(f.open());
        QAction *add = f.action(u"addToMenuAction"_s);
        QAction *remove = f.action(u"removeFromMenuAction"_s);
        QVERIFY(add->isEnabled());
        // Only one of the two commands is enabled at a time, following inMenu. Each trigger flips
        // both.
        QVERIFY(!remove->isEnabled());
        add->trigger();
        QCOMPARE(calls.added, QStringList{f.window->folder()});
        QVERIFY(!add->isEnabled());
        QVERIFY(remove->isEnabled());
        remove->trigger();
        QCOMPARE(calls.removed, QStringList{f.window->folder()});
        QVERIFY(add->isEnabled());
    }

    // Whether the menu has the set is read from the disk when the set is
    // opened, added or taken away, and at nothing a teacher does on a page.
    void theMenuIsLookedUpOnlyWhenTheSetChanges_data()
    {
        QTest::addColumn<QString>("doing");
        QTest::addColumn<int>("lookups");
        QTest::addRow("typing into a cell") << u"type"_s << 0;
        QTest::addRow("committing a cell") << u"commit"_s << 0;
        QTest::addRow("undo and redo") << u"undo"_s << 0;
        QTest::addRow("inserting and deleting rows") << u"rows"_s << 0;
        QTest::addRow("another page") << u"tab"_s << 0;
        QTest::addRow("saving") << u"save"_s << 0;
        QTest::addRow("adding to the menu") << u"add"_s << 1;
        QTest::addRow("taking it away") << u"remove"_s << 1;
        QTest::addRow("opening the set again") << u"open"_s << 1;
    }
    void theMenuIsLookedUpOnlyWhenTheSetChanges()
    {
        QFETCH(QString, doing);
        QFETCH(int, lookups);
        Calls calls;
        // Starts in the menu only for the "remove" row, so removeFromMenuAction is enabled and can
        // be triggered.
        calls.inMenu = doing == u"remove";
        EditorFixture f(10, calls.actions());
        QVERIFY(f.open());
        QCOMPARE(calls.menuLookups, 1);
        // Opening the set looked up the menu once. The count is reset so only what follows is
        // measured.
        calls.menuLookups = 0;

        if (doing == u"type" || doing == u"commit") {
            f.type(1, 2, Answer, u"もりのき"_s, doing == u"commit");
            // Only a committed cell marks the window modified. Typing that is still in the editor
            // does not.
            QVERIFY(f.window->isWindowModified() || doing == u"type");
        } else if (doing == u"undo") {
            f.type(1, 2, Answer, u"x"_s);
            EditorFixture::press(QKeySequence::Undo);
            EditorFixture::press(QKeySequence::Redo);
        } else if (doing == u"rows") {
            f.goTo(1, 2, Answer);
            f.action(u"insertRowAction"_s)->trigger();
            f.action(u"deleteRowsAction"_s)->trigger();
        } else if (doing == u"tab") {
            f.showLevel(4);
        } else if (doing == u"save") {
            f.type(1, 2, Answer, u"x"_s);
            QVERIFY(f.window->save());
        } else if (doing == u"add") {
            f.action(u"addToMenuAction"_s)->trigger();
        } else if (doing == u"remove") {
            f.action(u"removeFromMenuAction"_s)->trigger();
        } else {
            QVERIFY(f.window->openFolder(f.folder.dir().path()));
        }
        QCOMPARE(calls.menuLookups, lookups);
        // What the commands show follows what was looked up.
        QCOMPARE(f.action(u"addToMenuAction"_s)->isEnabled(), !calls.inMenu);
        QCOMPARE(f.action(u"removeFromMenuAction"_s)->isEnabled(), calls.inMenu);
    }

    // The entries are drawn in a Japanese Gothic face, the quiz's own where
    // the machine has it, with the kanji's Japanese forms.
    void entriesAreDrawnInAJapaneseGothic()
    {
        EditorFixture f;
        f.folder.writeEntries(1,
                              {{u"字"_s, u"ジ"_s}, {u"直"_s, u"なお"_s}, {u"骨"_s, u"ほね"_s}, {u"海"_s, u"うみ"_s}});
        QVERIFY(f.open());
        const QFont font = f.table(1)->font();
        const QString resolved = QFontInfo(font).family();
        // The family Qt actually chose must be one of the Gothic faces, not merely the one
        // requested.
        QVERIFY2(GothicFaces::proportional().contains(resolved), qPrintable(resolved));
        const QFontMetrics metrics(font);
        for (const LevelEntry &entry : f.model(1)->entries())
            QVERIFY2(metrics.inFont(entry.prompt.at(0)), qPrintable(entry.prompt));
    }

    // Without the set's actions their commands stay disabled and do nothing.
    void theSetsCommandsNeedTheirActions()
    {
        EditorFixture f;
        QVERIFY(f.open());
        for (const char *name : {"playAction", "addToMenuAction", "removeFromMenuAction", "newSetAction"}) {
            QAction *action = f.action(QString::fromLatin1(name));
            QVERIFY2(!action->isEnabled(), name);
            // Forced on to prove that triggering does nothing when the action has no function
            // behind it.
            action->setEnabled(true);
            action->trigger(); // nothing to call: no crash, no question
        }
    }

    // Undo and redo act on the page shown.
    void undoFollowsThePageShown()
    {
        EditorFixture f;
        QVERIFY(f.open());
        f.type(1, 1, Answer, u"x"_s);
        QVERIFY(f.action(u"undoAction"_s)->isEnabled());
        QCOMPARE(f.action(u"undoAction"_s)->text(), u"&Undo: Edit answer 2"_s);
        f.showLevel(2);
        QVERIFY(!f.action(u"undoAction"_s)->isEnabled());
        QCOMPARE(f.action(u"undoAction"_s)->text(), u"&Undo"_s);
        f.showLevel(1);
        f.action(u"undoAction"_s)->trigger();
        // Level 1's row 1 answer in the fixture's files is "2", and undo on level 1 brings it
        // back.
        QCOMPARE(f.cell(1, 1, Answer), u"2"_s);
        QVERIFY(f.action(u"redoAction"_s)->isEnabled());
        QCOMPARE(f.action(u"redoAction"_s)->text(), u"&Redo: Edit answer 2"_s);
        f.action(u"redoAction"_s)->trigger();
        QCOMPARE(f.cell(1, 1, Answer), u"x"_s);
    }

    void importAsksForTheFile()
    {
        EditorFixture f;
        QVERIFY(f.open());
        QTemporaryDir elsewhere;
        const QString csv = elsewhere.filePath(u"list.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(u"森,もり\r\n"_s.toUtf8());
        file.close();
        FileDialogAnswer answer(csv);
        SheetDialogAnswer columns;
        f.action(u"importAction"_s)->trigger();
        QVERIFY(answer.answered);
        QVERIFY(columns.answered);
        QCOMPARE(answer.title, u"Import entries into Level 1"_s);
        // Eleven rows: the ten read, plus the one row of the chosen file.
        QCOMPARE(f.model(1)->rowCount(), 11);
        QVERIFY(f.model(1)->entries().contains(LevelEntry{u"森"_s, u"もり"_s}));
    }

    // The usual keys do the usual things.
    void commandsHaveTheStandardKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence::StandardKey>("key");
        QTest::addRow("open") << u"openFolderAction"_s << QKeySequence::Open;
        QTest::addRow("new") << u"newSetAction"_s << QKeySequence::New;
        QTest::addRow("save") << u"saveAction"_s << QKeySequence::Save;
        QTest::addRow("quit") << u"quitAction"_s << QKeySequence::Quit;
        QTest::addRow("undo") << u"undoAction"_s << QKeySequence::Undo;
        QTest::addRow("redo") << u"redoAction"_s << QKeySequence::Redo;
        QTest::addRow("cut") << u"cutAction"_s << QKeySequence::Cut;
        QTest::addRow("copy") << u"copyAction"_s << QKeySequence::Copy;
        QTest::addRow("paste") << u"pasteAction"_s << QKeySequence::Paste;
        QTest::addRow("delete") << u"deleteRowsAction"_s << QKeySequence::Delete;
        QTest::addRow("select all") << u"selectAllAction"_s << QKeySequence::SelectAll;
    }
    void commandsHaveTheStandardKeys()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence::StandardKey, key);
        EditorFixture f;
        // No folder is needed, since the shortcuts are set when the window is built.
        QCOMPARE(f.action(action)->shortcut(), QKeySequence(key));
    }

    // Every control a screen reader meets has a name; every command is in
    // a menu, with a mnemonic.
    void controlsAreNamedForScreenReaders()
    {
        EditorFixture f;
        QVERIFY(f.open());
        QCOMPARE(f.table(1)->accessibleName(), u"Entries of Level 1"_s);
        QVERIFY(!f.table(1)->accessibleDescription().isEmpty());
        QVERIFY(!f.child<QListWidget>(1, u"problemList"_s)->accessibleName().isEmpty());
        QVERIFY(!f.child<QLabel>(1, u"refusalBanner"_s)->accessibleName().isEmpty());
        QVERIFY(!f.tabs()->accessibleName().isEmpty());
        QList<QAction *> inMenus;
        // Each menu title carries a mnemonic, and all their actions are gathered so each command
        // can be looked for in some menu.
        for (QAction *menu : f.window->menuBar()->actions()) {
            QVERIFY(menu->text().contains(u'&'));
            inMenus += menu->menu()->actions();
        }
        for (QAction *action : f.window->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
            // Only the window's own actions named "...Action" are commands that must be reachable
            // from a menu with a mnemonic.
            if (action->objectName().endsWith(u"Action"_s)) {
                QVERIFY2(inMenus.contains(action), qPrintable(action->objectName()));
                QVERIFY2(action->text().contains(u'&'), qPrintable(action->objectName()));
            }
        }
    }

    void aboutNamesTheProgram()
    {
        EditorFixture f;
        QVERIFY(f.open());
        MessageBoxAnswer answer = MessageBoxAnswer::button(QMessageBox::Ok);
        f.action(u"aboutAction"_s)->trigger();
        QVERIFY(answer.answered);
        QVERIFY(answer.text.contains(u"もじのもり"_s));
    }

    // A page builds its widgets when first shown: the start costs the
    // documents of all six levels and the widgets of one.
    void pagesAreBuiltWhenFirstShown()
    {
        EditorFixture f;
        QVERIFY(f.open());
        // After opening, only the page shown, level 1, has its table. The others hold their read
        // entries without widgets.
        QVERIFY(f.page(1)->findChild<QTableView *>());
        for (int level = 2; level <= 6; ++level)
            QVERIFY(!f.page(level)->findChild<QTableView *>());
        QCOMPARE(f.model(4)->rowCount(), 10); // read all the same
        f.showLevel(4);
        auto *table = f.page(4)->findChild<QTableView *>();
        QVERIFY(table);
        QTRY_VERIFY(table->isVisible());
        // Showing level 4 built only that page. Level 5 still has no table.
        QVERIFY(!f.page(5)->findChild<QTableView *>());
    }
};

QTEST_MAIN(TestEditorWindow)
#include "tst_editorwindow.moc"
