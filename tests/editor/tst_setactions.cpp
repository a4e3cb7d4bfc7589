// The set commands as the installed editor carries them out, through the
// window's menu: a new set copied from the shipped files, the quiz started
// on the set, a set's own entry in the desktop's menu added and taken away
// again, and what the teacher is told when one of them cannot be done.

#include "DesktopSetActions.h"
#include "EditorFixture.h"
#include "Installation.h"
#include "MenuEntry.h"
#include "NativeFolder.h"
#include "NativeNames.h"
#include "SetFolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test runs the editor with desktopSetActions, the set commands as installed, against a
// throwaway Installation. init moves the XDG data and config folders into a fresh temporary home.
// Several tests overwrite PATH to control which quiz program can be found, and cleanup restores
// it.
class TestSetActions : public QObject
{
    Q_OBJECT

private slots:
    // A user's data folder of its own: nothing reaches the real menu.
    void init()
    {
        // A new home for every test function, so a menu entry written by one test cannot make an
        // entry exist, or addToMenuAction disabled, in the next.
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        // Under the XDG base directory rules, desktop menu entries live beneath XDG_DATA_HOME, so
        // entries written here stay inside the temporary home; saysWhyAnEntryCannotBeWritten
        // relies on this "data" path.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
    }

    void cleanup()
    {
        // The home is emptied through NativeNames before the temporary directory is deleted,
        // because opensAFolderNamedInShiftJis leaves a folder there whose name exists only as raw
        // bytes.
        NativeNames::clearFolder(m_home->path());
        m_home.reset();
        // Restores the PATH saved in initTestCase, since startsTheQuizOnTheSet,
        // opensAFolderNamedInShiftJis and theMenuEntryStartsTheQuizBesideTheProgram replace it.
        qputenv("PATH", m_path);
    }

    // initTestCase runs once before any test function, so m_path holds the PATH the test program
    // started with, never one a test has changed.
    void initTestCase() { m_path = qgetenv("PATH"); }

    // The situation string is matched by the test body to decide what to set up: whether files are
    // shipped, whether one is unreadable, what already sits in the target, and whether the folder
    // dialog is cancelled.
    void makesANewSetFromTheShippedFiles_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("told");     // what the teacher is told; empty for nothing
        QTest::addColumn<bool>("opensTheSet"); // whether the editor goes on to the new set

        // An empty target folder: no message at all, and the editor goes on to the new set.
        QTest::addRow("an empty folder") << "empty" << QString() << true;
        // A level file already in the target is kept and named to the teacher; the set still
        // opens, with level 1 showing the kept file's "mine" entry.
        QTest::addRow("a level file there already")
            << "one file there"
            << "These files were in the folder already and were kept as they are: 1gkanji.dat" << true;
        // Copying stops at the unreadable third file; only the message's start is compared,
        // because the cause after the colon comes from the system.
        QTest::addRow("a shipped file that cannot be read")
            << "unreadable shipped file"
            << "The set could not be made:\nCannot copy 3gkanji.dat: " << false;
        // With nothing shipped, the command stops before the folder dialog is shown, which is
        // checked through chosen.answered.
        QTest::addRow("no shipped files") << "nothing shipped"
                                          << "The shipped level files cannot be found: is the quiz installed?" << false;
        // An empty path from the folder dialog acts as Cancel: nothing is said and no folder is
        // opened.
        QTest::addRow("the folder not chosen") << "cancelled" << QString() << false;
    }

    void makesANewSetFromTheShippedFiles()
    {
        QFETCH(QString, situation);
        QFETCH(QString, told);
        QFETCH(bool, opensTheSet);

        // Installation provides a program folder of its own; passing it to desktopSetActions makes
        // the shipped files and the quiz be looked for there.
        Installation installed;
        if (situation != u"nothing shipped")
            installed.shipSet();
        if (situation == u"unreadable shipped file") {
            QVERIFY(QFile::remove(installed.shippedFile(3)));
            // The shipped file is removed first because the unreadable link is created at that
            // same path.
            QVERIFY(LevelFolder::linkToUnreadableFile(installed.shippedFile(3)));
        }
        QTemporaryDir target;
        const QString kept = QDir(target.path()).filePath(QStringLiteral("1gkanji.dat"));
        // A prompt of "mine" tells this kept file apart from the shipped ones, whose first prompt
        // is "shipped".
        if (situation == u"one file there")
            Installation::write(kept, "mine,1\r\n");

        EditorFixture editor(0, desktopSetActions(installed.programFolder()));
        editor.window->show();
        // Both answerers are created before trigger, because the dialogs they answer are opened
        // inside trigger().
        FileDialogAnswer chosen(situation == u"cancelled" ? QString() : target.path());
        MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
        editor.action(QStringLiteral("newSetAction"))->trigger();

        // The folder dialog is shown in every row except the one with nothing shipped.
        QCOMPARE(chosen.answered, situation != u"nothing shipped");
        QCOMPARE(ok.answered, !told.isEmpty());
        if (!told.isEmpty())
            QVERIFY2(ok.text.startsWith(told), qPrintable(ok.text));
        // An empty folder() means the editor opened no set.
        QCOMPARE(editor.window->folder().isEmpty(), !opensTheSet);
        if (!opensTheSet)
            return;
        // Paths are compared canonically, so a symbolic link in the temporary path cannot make the
        // same folder look different.
        QCOMPARE(QFileInfo(editor.window->folder()).canonicalFilePath(), QFileInfo(target.path()).canonicalFilePath());
        QVERIFY(SetFolder::holdsSet(target.path()));
        const QString expectedFirst =
            situation == u"one file there" ? QStringLiteral("mine") : QStringLiteral("shipped");
        // Level 1 shows the kept file only when one was there; level 2 always comes from the
        // shipped copy.
        QCOMPARE(editor.cell(1, 0, LevelTableModel::Prompt), expectedFirst);
        QCOMPARE(editor.cell(2, 0, LevelTableModel::Prompt), QStringLiteral("shipped"));
    }

    // The quiz is a shell script that records its working directory, or a file that cannot run, or
    // nothing at all.
    void startsTheQuizOnTheSet_data()
    {
        QTest::addColumn<QByteArray>("quiz"); // the program installed as the quiz; none when empty
        QTest::addColumn<QString>("told");

        // "$0.ran" is the script's own path plus ".ran", so the record lands beside the installed
        // quiz, and pwd writes the folder the quiz was started in.
        QTest::addRow("the quiz starts") << QByteArray("#!/bin/sh\npwd > \"$0.ran\"\n") << QString();
        QTest::addRow("no quiz installed") << QByteArray() << "The quiz is not installed.";
        // The file exists but cannot be executed, so starting it fails, and the message gives the
        // system's reason after this prefix.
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

        // PATH now holds only the program folder, so the one installed quiz, or none, is all that
        // can be found.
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
        // The quiz is a separate process that writes its record after trigger returns, so the test
        // polls until the file has content.
        QTRY_VERIFY(QFileInfo(ran).size() > 0);
        QFile where(ran);
        QVERIFY(where.open(QIODevice::ReadOnly));
        // pwd prints the path in the system's encoding, hence fromLocal8Bit before comparing
        // canonically.
        QCOMPARE(QFileInfo(QString::fromLocal8Bit(where.readAll().trimmed())).canonicalFilePath(),
                 QFileInfo(editor.folder.dir().path()).canonicalFilePath());
    }

    // A new set goes only where the teacher says: a folder holding other
    // things (the home folder the dialog shows when Choose is pressed with
    // nothing picked) is named, and the set goes into a new folder inside
    // it, or among the other things, or nowhere.
    void putsANewSetOnlyWhereTheTeacherSays_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("othersThere"); // the chosen folder holds a file of its own
        QTest::addColumn<QString>("button");   // the answer to the question; Cancel when empty
        QTest::addColumn<QString>("madeIn");   // "chosen", "inside" or nothing

        // Both commands get the same four rows; the command's name is part of each row name,
        // keeping the rows distinct.
        for (const QString &command : {u"newSetAction"_s, u"newEmptySetAction"_s}) {
            // A folder that is empty asks nothing, and the set is made right there.
            QTest::addRow("%s, an empty folder", qPrintable(command)) << command << false << QString() << "chosen";
            QTest::addRow("%s, a folder of other things, a new folder inside", qPrintable(command))
                << command << true << "makeNewFolderButton"
                << "inside";
            QTest::addRow("%s, a folder of other things, put there", qPrintable(command))
                << command << true << "putHereButton"
                << "chosen";
            // Cancel at the question: no set is made anywhere, and no folder is opened.
            QTest::addRow("%s, a folder of other things, cancelled", qPrintable(command))
                << command << true << QString() << QString();
        }
    }

    void putsANewSetOnlyWhereTheTeacherSays()
    {
        QFETCH(QString, command);
        QFETCH(bool, othersThere);
        QFETCH(QString, button);
        QFETCH(QString, madeIn);

        Installation installed;
        installed.shipSet();
        QTemporaryDir target;
        // A non-ASCII file name, so the question must name the folder's contents as they are
        // written.
        const QString own = QDir(target.path()).filePath(u"作文.txt"_s);
        if (othersThere)
            Installation::write(own, "mine");

        EditorFixture editor(0, desktopSetActions(installed.programFolder()));
        editor.window->show();
        FileDialogAnswer chosen(target.path());
        MessageBoxAnswer answer = MessageBoxAnswer::namedOrCancel(button);
        editor.action(command)->trigger();

        QVERIFY(chosen.answered);
        // The question appears only when the chosen folder already holds something.
        QCOMPARE(answer.answered, othersThere);
        if (othersThere) {
            QCOMPARE(answer.name, u"folderNotEmptyQuestion"_s);
            // The folder is named, and what is in it.
            QVERIFY2(answer.text.contains(QDir::toNativeSeparators(target.path())), qPrintable(answer.text));
            QVERIFY2(answer.text.contains(u"作文.txt"_s), qPrintable(answer.text));
        }
        // "New set" is the folder that makeNewFolderButton is expected to create inside the chosen
        // one.
        const QString inside = QDir(target.path()).filePath(u"New set"_s);
        QCOMPARE(SetFolder::holdsSet(target.path()), madeIn == u"chosen");
        QCOMPARE(SetFolder::holdsSet(inside), madeIn == u"inside");
        // Whatever was chosen, the teacher's own file keeps its bytes.
        if (othersThere)
            QCOMPARE(NativeNames::readFile(QFile::encodeName(own)), QByteArray("mine"));
        if (madeIn.isEmpty()) {
            QVERIFY(editor.window->folder().isEmpty());
            return;
        }
        const QString made = madeIn == u"chosen" ? target.path() : inside;
        QCOMPARE(QFileInfo(editor.window->folder()).canonicalFilePath(), QFileInfo(made).canonicalFilePath());
        const bool empty = command == u"newEmptySetAction";
        // A copied set has four entries on level 1, and its sixth file has the shipped file's
        // size; an empty set still writes all six files, each with zero bytes.
        QCOMPARE(editor.model(1)->rowCount(), empty ? 0 : 4);
        QCOMPARE(QFileInfo(QDir(made).filePath(u"6gkanji.dat"_s)).size(), empty ? 0 : 26);
    }

    // An empty set is ready to type into and saves what is typed.
    void typesIntoANewEmptySet()
    {
        // The target is a fresh empty folder, so the not-empty question never comes up.
        QTemporaryDir target;
        EditorFixture editor(0, desktopSetActions());
        editor.window->show();
        FileDialogAnswer chosen(target.path());
        editor.action(u"newEmptySetAction"_s)->trigger();
        QVERIFY(chosen.answered);
        // The page can be edited straight away, without the teacher having to open anything.
        QVERIFY(editor.page(3)->isEditable());
        editor.activate();
        editor.showLevel(3);
        // The new page has no rows, so one is inserted at row 0 before typing.
        editor.action(u"insertRowAction"_s)->trigger();
        editor.type(3, 0, LevelTableModel::Prompt, u"山"_s);
        editor.type(3, 0, LevelTableModel::Answer, u"サン・やま"_s);
        // One entry is too few for the quiz, which the teacher is told.
        MessageBoxAnswer anyway = MessageBoxAnswer::named(u"saveRefusedButton"_s);
        // save() returns true only because the refused-page question is answered with
        // saveRefusedButton.
        QVERIFY(editor.window->save());
        QCOMPARE(anyway.names, QStringList{u"refusedPageQuestion"_s});
        // The single entry is written in cp932 with a CRLF line end, the layout the editor writes
        // for Shift-JIS.
        QCOMPARE(NativeNames::readFile(QFile::encodeName(QDir(target.path()).filePath(u"3gkanji.dat"_s))),
                 LevelFolder::cp932(u"山,サン・やま\r\n"_s));
    }

    // The two menu actions follow whether the entry file exists: only add is enabled before
    // adding, only remove after.
    void addsAndRemovesTheSetsMenuEntry()
    {
        EditorFixture editor(10, desktopSetActions());
        QVERIFY(editor.open());
        const QString folder = editor.folder.dir().path();
        // The entry's path is derived from the set's folder, so each set has an entry of its own.
        const QString entry = MenuEntry::filePath(folder);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(editor.action(QStringLiteral("addToMenuAction"))->isEnabled());
        QVERIFY(!editor.action(QStringLiteral("removeFromMenuAction"))->isEnabled());

        {
            // This answerer exists only inside the block, for the message that the add command
            // shows.
            MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
            editor.action(QStringLiteral("addToMenuAction"))->trigger();
            QVERIFY(ok.answered);
            QCOMPARE(ok.text, QStringLiteral("The desktop's menu now starts the quiz with this set."));
        }
        QVERIFY(QFile::exists(entry));
        QVERIFY(!editor.action(QStringLiteral("addToMenuAction"))->isEnabled());
        QVERIFY(editor.action(QStringLiteral("removeFromMenuAction"))->isEnabled());

        // Remove is triggered with no answerer waiting; the entry file must be gone afterwards,
        // and add enabled again.
        editor.action(QStringLiteral("removeFromMenuAction"))->trigger();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(editor.action(QStringLiteral("addToMenuAction"))->isEnabled());
    }

    // A folder that holds no level file is no set: the teacher is told so
    // and chooses to make a set there, to open another folder, or neither.
    void aFolderWithoutLevelFiles_data()
    {
        QTest::addColumn<QString>("choice"); // the button pressed
        QTest::addColumn<bool>("shipped");   // whether the shipped files are installed
        QTest::addColumn<QString>("opened"); // "this", "another" or "none"
        QTest::addColumn<QString>("told");   // a message after the question; empty for none

        // Making a set here copies the shipped files into the home folder, which then opens, with
        // "shipped" as the first prompt.
        QTest::addRow("make a new set here") << "makeSetHereButton" << true << "this" << QString();
        // Without shipped files, a second message follows the question and no folder is opened.
        QTest::addRow("make a new set, nothing shipped")
            << "makeSetHereButton" << false << "none"
            << "The shipped level files cannot be found: is the quiz installed?";
        // The folder dialog then returns the fixture's own set folder, which opens instead.
        QTest::addRow("open another folder") << "openAnotherFolderButton" << true << "another" << QString();
        QTest::addRow("cancel") << "cancel" << true << "none" << QString();
    }

    void aFolderWithoutLevelFiles()
    {
        QFETCH(QString, choice);
        QFETCH(bool, shipped);
        QFETCH(QString, opened);
        QFETCH(QString, told);

        Installation installed;
        if (shipped)
            installed.shipSet();
        // A home folder: other files, no level file.
        QTemporaryDir home;
        Installation::write(QDir(home.path()).filePath(QStringLiteral("notes.txt")), "mine");
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));

        EditorFixture editor(10, desktopSetActions(installed.programFolder()));
        editor.window->show();
        QStringList questions;
        QStringList texts;
        // Every box's objectName and text are recorded in order. It presses the button named by
        // choice when the box has it, otherwise Ok on an unnamed box and Cancel on a named one; in
        // the "cancel" row no button has that name, so the question is cancelled.
        MessageBoxAnswer answers([&](QMessageBox *box) -> QAbstractButton * {
            questions << box->objectName();
            texts << box->text();
            if (auto *button = box->findChild<QAbstractButton *>(choice))
                return button;
            return box->button(box->objectName().isEmpty() ? QMessageBox::Ok : QMessageBox::Cancel);
        });
        // An empty path makes the folder dialog act as cancelled in every row except the one that
        // opens another folder.
        FileDialogAnswer another(choice == u"openAnotherFolderButton" ? editor.folder.dir().path() : QString());
        // openFolder returns true only when some folder ended up open, whether the home folder or
        // the other one.
        const bool done = editor.window->openFolder(home.path());

        QVERIFY(!questions.isEmpty());
        QCOMPARE(questions.first(), QStringLiteral("noLevelFilesQuestion"));
        QVERIFY2(texts.first().contains(QStringLiteral("holds no level files (1gkanji.dat … 6gkanji.dat)")),
                 qPrintable(texts.first()));
        // The question begins with the home folder's absolute path, in native separators.
        QVERIFY2(texts.first().startsWith(QDir::toNativeSeparators(QDir(home.path()).absolutePath())),
                 qPrintable(texts.first()));
        // A second box appears only in the row that expects a message after the question.
        QCOMPARE(questions.size(), told.isEmpty() ? 1 : 2);
        if (!told.isEmpty())
            QCOMPARE(texts.last(), told);
        QCOMPARE(another.answered, choice == u"openAnotherFolderButton");
        QCOMPARE(done, opened != u"none");
        if (opened == u"none") {
            QVERIFY(editor.window->folder().isEmpty());
            // When nothing opens, no level file has been written into the home folder: all six are
            // still missing.
            QCOMPARE(SetFolder::missingLevelFiles(home.path()).size(), 6);
            return;
        }
        const QString folder = opened == u"this" ? home.path() : editor.folder.dir().path();
        QCOMPARE(editor.window->folder(), QDir(folder).absolutePath());
        QVERIFY(SetFolder::holdsSet(folder));
        // "Aa" is the first prompt of the fixture's own set; "shipped" is the first prompt of the
        // shipped files.
        QCOMPARE(editor.cell(1, 0, LevelTableModel::Prompt),
                 opened == u"this" ? QStringLiteral("shipped") : QStringLiteral("Aa"));
        // Making a set in the home folder leaves the teacher's notes.txt where it was.
        QVERIFY(QFile::exists(QDir(home.path()).filePath(QStringLiteral("notes.txt"))));
    }

    void opensAFolderNamedInShiftJis_data()
    {
        QTest::addColumn<bool>("throughTheDialog"); // else as the desktop's own dialog answers
        QTest::addRow("pasted into Qt's own folder dialog") << true;
        QTest::addRow("as a desktop's dialog answers") << false;
    }

    // A set from a zip made on Windows: its folder's name is Shift-JIS. It
    // opens, shows its name as the teacher wrote it, saves into the folder
    // and plays there; only a menu entry, which can hold UTF-8 alone,
    // cannot name it, and the teacher is told why.
    void opensAFolderNamedInShiftJis()
    {
        QFETCH(bool, throughTheDialog);
        Installation installed;
        installed.installQuiz("#!/bin/sh\npwd > \"$0.ran\"\n");
        qputenv("PATH", QFile::encodeName(installed.programFolder()));
        // The folder's path is built as bytes, because its name is not valid in the local encoding
        // and a QString cannot hold it without loss.
        const QByteArray native = NativeNames::child(m_home->path(), NativeNames::ShiftJisName);
        QVERIFY(NativeNames::makeFolder(native));
        // Each of the LevelCount files is written in cp932 with four entries.
        for (int level = 1; level <= LevelCount; ++level) {
            QVERIFY(NativeNames::writeFile(native + '/' + QFile::encodeName(levelFileName(level)),
                                           LevelFolder::cp932(u"一,いち\r\n二,に\r\n三,さん\r\n四,し\r\n"_s)));
        }
        // How Qt spells the folder: U+FFFD for the bytes it cannot read.
        const QString spelt = QFile::decodeName(native);
        // The decoded spelling names no existing path, so the editor itself must map it back to
        // the folder's bytes.
        QVERIFY(!QFileInfo(spelt).exists());

        EditorFixture editor(0, desktopSetActions(installed.programFolder()));
        editor.window->show();
        if (throughTheDialog) {
            FileDialogAnswer chosen(spelt);
            // Qt's dialog would say "Directory not found", and stay.
            MessageBoxAnswer notFound([](QMessageBox *box) {
                box->parentWidget()->close();
                return box->button(QMessageBox::Ok);
            });
            editor.action(QStringLiteral("openFolderAction"))->trigger();
            QVERIFY(chosen.answered);
            QVERIFY2(!notFound.answered, qPrintable(notFound.text));
        } else {
            // Here the lossy spelling is given to openFolder directly, as a desktop's own dialog
            // would hand it over.
            QVERIFY(editor.window->openFolder(spelt));
        }
        // The comparison is done on bytes, because the real name cannot be held in the QString
        // path.
        QCOMPARE(NativeFolder::canonicalPath(editor.window->folder()), NativeNames::canonical(native));
        // The title shows the name decoded from Shift-JIS, followed by Qt's [*] placeholder for
        // the modified mark.
        QVERIFY2(editor.window->windowTitle().contains(u"/"_s + NativeNames::ShiftJisText + u"[*]"_s),
                 qPrintable(editor.window->windowTitle()));
        QCOMPARE(editor.cell(6, 3, LevelTableModel::Answer), u"し"_s);

        editor.type(2, 3, LevelTableModel::Answer, u"よん"_s);
        EditorFixture::press(QKeySequence::Save);
        // The save reaches the real folder, and the file keeps its Shift-JIS encoding and layout.
        QCOMPARE(NativeNames::readFile(native + "/2gkanji.dat"),
                 LevelFolder::cp932(u"一,いち\r\n二,に\r\n三,さん\r\n四,よん\r\n"_s));

        editor.action(QStringLiteral("playAction"))->trigger();
        const QString ran = QDir(installed.programFolder()).filePath(QStringLiteral("mojinomori.ran"));
        QTRY_VERIFY(QFileInfo(ran).size() > 0);
        QFile where(ran);
        QVERIFY(where.open(QIODevice::ReadOnly));
        // pwd's output is compared as raw bytes with the folder's canonical byte path.
        QCOMPARE(where.readAll().trimmed(), NativeNames::canonical(native));

        MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
        editor.action(QStringLiteral("addToMenuAction"))->trigger();
        QVERIFY(ok.answered);
        QVERIFY2(ok.text.contains(NativeNames::ShiftJisText) && ok.text.contains(QStringLiteral("UTF-8")),
                 qPrintable(ok.text));
        // Beyond the message, no entry file may be written: the applications folder holds no
        // files.
        QVERIFY(QDir(MenuEntry::applicationsFolder()).entryList(QDir::Files).isEmpty());
    }

    // The menu entry starts the quiz that Play starts: the one beside the
    // program, not another on the search path, whatever its folder is
    // called.
    void theMenuEntryStartsTheQuizBesideTheProgram_data()
    {
        QTest::addColumn<QString>("bin"); // the programs' folder
        QTest::addColumn<QString>("told");
        QTest::addRow("plain") << "bin"
                               << "The desktop's menu now starts the quiz with this set.";
        // Quotes, a variable, backticks and a semicolon in the folder name; the entry must still
        // start the quiz beside the program, and nothing else.
        QTest::addRow("quotes and shell") << "my \"bin\" 'x' $HOME `y` ; touch pwned"
                                          << "The desktop's menu now starts the quiz with this set.";
        QTest::addRow("emoji") << "bin 🦊"
                               << "The desktop's menu now starts the quiz with this set.";
        QTest::addRow("leading dash") << "-bin"
                                      << "The desktop's menu now starts the quiz with this set.";
        // A percent sign, which desktop entry Exec lines treat as the start of a field code such
        // as %f, is the only row where no entry is written.
        QTest::addRow("percent") << "100% %f"
                                 << "The menu entry could not be written: ";
    }

    void theMenuEntryStartsTheQuizBesideTheProgram()
    {
        QFETCH(QString, bin);
        QFETCH(QString, told);
        const QByteArray quiz("#!/bin/sh\npwd > \"$0.ran\"\n");
        // The program folder takes the row's name, so every row's odd characters end up in the
        // quiz's path.
        Installation installed(bin);
        installed.installQuiz(quiz);
        // Another quiz first on the search path.
        Installation elsewhere;
        elsewhere.installQuiz(quiz);
        // The other quiz comes first on PATH; the entry must still start the quiz beside the
        // program, and the other's record must never appear.
        qputenv("PATH", QFile::encodeName(elsewhere.programFolder()) + ":/usr/bin:/bin");

        EditorFixture editor(10, desktopSetActions(installed.programFolder()));
        QVERIFY(editor.open());
        const QString folder = editor.folder.dir().path();
        {
            MessageBoxAnswer ok = MessageBoxAnswer::button(QMessageBox::Ok);
            editor.action(QStringLiteral("addToMenuAction"))->trigger();
            QVERIFY(ok.answered);
            QVERIFY2(ok.text.startsWith(told), qPrintable(ok.text));
        }
        const QString entry = MenuEntry::filePath(folder);
        // Whether the entry was written is decided from the start of the message the teacher saw.
        const bool written = told.startsWith(u"The desktop's menu now"_s);
        QCOMPARE(QFile::exists(entry), written);
        if (!written)
            return;
        QVERIFY(!editor.action(QStringLiteral("addToMenuAction"))->isEnabled());

        QProcess gio;
        // gio launch starts the entry the way a desktop would; it is given up to 30 seconds to
        // finish.
        gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
        QVERIFY(gio.waitForFinished(30000));
        QVERIFY2(gio.exitCode() == 0, gio.readAllStandardError().constData());
        const QString ran = QDir(installed.programFolder()).filePath(QStringLiteral("mojinomori.ran"));
        QTRY_VERIFY(QFileInfo(ran).size() > 0);
        QFile where(ran);
        QVERIFY(where.open(QIODevice::ReadOnly));
        QCOMPARE(QFileInfo(QString::fromLocal8Bit(where.readAll().trimmed())).canonicalFilePath(),
                 QFileInfo(folder).canonicalFilePath());
        QVERIFY(!QFile::exists(QDir(elsewhere.programFolder()).filePath(QStringLiteral("mojinomori.ran"))));
        // The quiz runs in the set folder, so a file with this name there would show that the text
        // after the semicolon in the folder name ran as a command.
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("pwned"))));
    }

    // A plain file is put where XDG_DATA_HOME points, so the applications folder beneath it cannot
    // be created, and adding the entry must fail with a message.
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
    // Recreated by init for every test function; m_path is read once, in initTestCase.
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_path;
};

// QTEST_MAIN creates the application object that the editor's widgets and dialogs need, then runs
// every private slot as a test.
QTEST_MAIN(TestSetActions)
#include "tst_setactions.moc"
