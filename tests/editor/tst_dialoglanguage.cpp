// Every dialog and question the editor shows, and the texts it shows beside
// its tables, in one language: the language of the locale the program
// starts under. CMake runs this test twice, under a Japanese and under an
// English locale; each row brings the editor to where it shows its dialogs
// and judges every text in them.
#include "DesktopSetActions.h"
#include "EditorFixture.h"
#include "EditorProgram.h"
#include "Installation.h"
#include "LanguageRules.h"
#include "MenuEntry.h"
#include "TableEdits.h"
#include "Translation.h"

#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTest>

#include <array>
#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int Answer = LevelTableModel::Answer;
// The column of a file dialog's list that names each file's kind.
constexpr int KindColumn = 2;

// The editor's words in the language of the test, as the code asks for them.
QString translated(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// Ten entries a level in Japanese: kanji, and a two-kana reading each.
Entries levelEntries(int level, int count = 10)
{
    static const QString Kanji =
        u"一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水正生青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六"_s;
    static const QString Kana = u"あいうえおかきくけこさしすせそたちつてと"_s;
    Entries entries;
    for (int i = 0; i < count; ++i) {
        const int n = (level - 1) * 10 + i;
        entries.append({Kanji.at(n), QString(Kana.at(n / 20)) + Kana.at(n % 20)});
    }
    return entries;
}

// A sheet with a header row, three columns and readings listed with 、,
// which the import dialog shows with every choice it has.
const QByteArray Sheet = "漢字,音読み,訓読み\r\n悪,アク,わるい\r\n暗,アン,\"くらい、くらがり\"\r\n"_ba;

// The sheet's cells, which the import dialog quotes.
QStringList sheetCells()
{
    return QString::fromUtf8(Sheet).split(QRegularExpression(u"[,\"\r\n、]"_s), Qt::SkipEmptyParts);
}

// The place of one row of the table: the editor, the installation its set
// commands use, and the answer to each dialog as it shows.
struct Scene
{
    std::unique_ptr<Installation> installed;
    std::unique_ptr<EditorFixture> editor;
    // Answers a dialog, returning whether it did; dialogs it leaves are
    // cancelled.
    std::function<bool(QWidget *)> answer;

    // What the row judges when it is no dialog: a widget beside the tables.
    QWidget *shown = nullptr;

    // The editor with the set commands of an installation (its programs
    // in `bin`), which ships its files when `shipped`; the editor shows its
    // start page.
    void start(bool shipped = true, const QString &bin = u"bin"_s)
    {
        installed = std::make_unique<Installation>(bin);
        if (shipped)
            installed->shipSet();
        start(desktopSetActions(installed->programFolder()));
    }
    void start(SetActions actions)
    {
        editor = std::make_unique<EditorFixture>(0, std::move(actions));
        for (int level = 1; level <= LevelCount; ++level)
            editor->folder.writeEntries(level, levelEntries(level));
        // A folder of the teacher's beside the set, which a file dialog
        // lists with its kind.
        QVERIFY(editor->folder.dir().mkdir(u"2026"_s));
        editor->window->show();
    }
    // The same with the set open.
    void open(bool shipped = true)
    {
        start(shipped);
        QVERIFY(editor->open());
    }
    void open(SetActions actions)
    {
        start(std::move(actions));
        QVERIFY(editor->open());
    }

    void trigger(const QString &action) const { editor->action(action)->trigger(); }

    // Chooses a new folder in the home folder in the next file dialogs,
    // with a file of the teacher's in it when `file` is named.
    void chooseFolderHolding(const QString &file = {})
    {
        const QDir target(QDir::home().filePath(u"target"_s));
        QVERIFY(target.mkpath(u"."_s));
        if (!file.isEmpty())
            Installation::write(target.filePath(file), "山,やま\r\n");
        chooseInFileDialogs(target.path());
    }

    // Chooses `path` in the next file dialogs, as typed into its name field.
    void chooseInFileDialogs(const QString &path)
    {
        answer = [path](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return false;
            files->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(path);
            static_cast<QDialog *>(files)->accept(); // QFileDialog's own, which is protected
            return true;
        };
    }
};

// A row: the state that shows the dialogs and the action that shows them,
// and the dialogs expected, each by its object name or, where it has none,
// its title. Where the row's texts are those of a widget beside the
// tables, `bring` puts it in the scene, and no dialog is expected.
struct Row
{
    const char *name;
    std::function<void(Scene &)> bring;
    QStringList dialogs;
};

QList<Row> rows()
{
    const QString newSet = translated("DesktopSetActions", "New set");
    const QString newSetFolder =
        translated("DesktopSetActions", "Choose a folder for the new set (an empty one is best)");
    const QString play = translated("DesktopSetActions", "Play this set");
    const QString addToMenu = translated("DesktopSetActions", "Add to the menu");
    const QString openAFolder = translated("EditorWindow", "Open a folder");
    const QString fromAFile = translated("TableEdits", "Add questions from a file");
    const auto changeOnDisk = [](Scene &s) {
        s.open();
        EditorFixture &f = *s.editor;
        f.type(1, 0, Answer, u"かえた"_s);
        f.folder.writeEntries(1, levelEntries(1, 12));
        QTRY_VERIFY(f.child(1, u"diskChangeBar"_s)->isVisible());
    };
    // The reading test's command `action`: its dialog accepted as it
    // comes, what follows it answered by `next`.
    const auto readingTest = [](Scene &s, const char *action, std::function<bool(QWidget *)> next) {
        s.open();
        s.answer = [next = std::move(next)](QWidget *dialog) {
            if (dialog->objectName() == u"readingTestDialog"_s) {
                static_cast<QDialog *>(dialog)->accept();
                return true;
            }
            return next && next(dialog);
        };
        s.trigger(QString::fromLatin1(action));
    };
    // Presses a command of the print preview, whose dialog is then
    // cancelled, and the preview closed.
    const auto previewCommand = [](const char *command) {
        return [command](QWidget *dialog) {
            if (auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog)) {
                const QList<QAction *> actions = preview->findChildren<QAction *>();
                const auto pressed = std::find_if(actions.cbegin(), actions.cend(), [command](const QAction *action) {
                    return action->text() == translated("QPrintPreviewDialog", command);
                });
                if (pressed == actions.cend())
                    return false; // closed: the dialog missing fails the row
                // Once the watch is free to see the dialog it opens.
                QTimer::singleShot(0, *pressed, &QAction::trigger);
                return true;
            }
            if (dialog->parentWidget() && qobject_cast<QPrintPreviewDialog *>(dialog->parentWidget())) {
                static_cast<QDialog *>(dialog)->reject();
                QTimer::singleShot(0, dialog->parentWidget(), &QWidget::close);
                return true;
            }
            return false;
        };
    };

    return {
        // The set commands.
        {"new set, nothing shipped",
         [](Scene &s) {
             s.start(false);
             s.trigger(u"newSetAction"_s);
         },
         {newSet}},
        {"new set, the folder dialog",
         [](Scene &s) {
             s.start();
             s.trigger(u"newSetAction"_s);
         },
         {newSetFolder}},
        {"new set, a folder of other things",
         [](Scene &s) {
             s.start();
             s.chooseFolderHolding(u"notes.txt"_s);
             s.trigger(u"newSetAction"_s);
         },
         {newSetFolder, u"folderNotEmptyQuestion"_s}},
        {"new set, a shipped file that cannot be read",
         [](Scene &s) {
             s.start();
             QVERIFY(QFile::remove(s.installed->shippedFile(3)));
             QVERIFY(LevelFolder::linkToUnreadableFile(s.installed->shippedFile(3)));
             s.chooseFolderHolding();
             s.trigger(u"newSetAction"_s);
         },
         {newSetFolder, newSet}},
        {"new set, level files there already",
         [](Scene &s) {
             s.start();
             s.chooseFolderHolding(u"2gkanji.dat"_s);
             s.trigger(u"newSetAction"_s);
         },
         {newSetFolder, newSet}},
        {"play, no quiz installed",
         [](Scene &s) {
             s.open();
             qputenv("PATH", QFile::encodeName(s.installed->programFolder()));
             s.trigger(u"playAction"_s);
         },
         {play}},
        {"play, a quiz that cannot start",
         [](Scene &s) {
             s.open();
             s.installed->installQuiz("not a program");
             qputenv("PATH", QFile::encodeName(s.installed->programFolder()));
             s.trigger(u"playAction"_s);
         },
         {play}},
        {"add to the menu",
         [](Scene &s) {
             s.open();
             s.trigger(u"addToMenuAction"_s);
         },
         {addToMenu}},
        {"add to the menu, a quiz whose path the menu cannot name",
         [](Scene &s) {
             s.start(true, u"100% %f"_s);
             s.installed->installQuiz("#!/bin/sh\n");
             QVERIFY(s.editor->open());
             s.trigger(u"addToMenuAction"_s);
         },
         {addToMenu}},
        {"remove from the menu, an entry changed by another program",
         [](Scene &s) {
             s.open();
             EditorFixture &f = *s.editor;
             s.trigger(u"addToMenuAction"_s);
             Installation::write(MenuEntry::filePath(f.folder.dir().path()), "[Desktop Entry]\n");
             s.trigger(u"removeFromMenuAction"_s);
         },
         {addToMenu, translated("DesktopSetActions", "Remove from the menu")}},

        // Opening a set.
        {"open, not a folder",
         [](Scene &s) {
             s.start();
             (void)s.editor->window->openFolder(QDir::home().filePath(u"nothing"_s));
         },
         {openAFolder}},
        {"open, a folder without level files",
         [](Scene &s) {
             s.start();
             Installation::write(QDir::home().filePath(u"notes.txt"_s), "mine");
             (void)s.editor->window->openFolder(QDir::homePath());
         },
         {u"noLevelFilesQuestion"_s}},
        {"open, the folder dialog",
         [](Scene &s) {
             s.start();
             s.trigger(u"openFolderAction"_s);
         },
         {translated("EditorWindow", "Open a folder of level files")}},
        {"open a recent set that is gone",
         [](Scene &s) {
             SetActions actions;
             actions.recentSetsFile = QDir::home().filePath(u"recent.ini"_s);
             s.open(actions);
             EditorFixture &f = *s.editor;
             QMenu *recent = f.window->findChild<QMenu *>(u"recentSetsMenu"_s);
             QCOMPARE(recent->actions().size(), 1);
             QVERIFY(f.folder.dir().removeRecursively());
             recent->actions().constFirst()->trigger();
         },
         {openAFolder}},

        // The commands on a page.
        {"import, the file dialog",
         [](Scene &s) {
             s.open();
             s.trigger(u"importAction"_s);
         },
         {translated("EditorWindow", "Import entries into %1").arg(LevelPage::title(1))}},
        {"import, a file that cannot be read",
         [](Scene &s) {
             s.open();
             (void)s.editor->page(1)->importFile(QDir::home().filePath(u"gone.csv"_s));
         },
         {fromAFile}},
        {"import, a file of no questions",
         [](Scene &s) {
             s.open();
             const QString path = QDir::home().filePath(u"empty.csv"_s);
             Installation::write(path, "\r\n");
             (void)s.editor->page(1)->importFile(path);
         },
         {fromAFile}},
        {"import, the sheet's columns",
         [](Scene &s) {
             s.open();
             const QString path = QDir::home().filePath(u"sheet.csv"_s);
             Installation::write(path, Sheet);
             (void)s.editor->page(1)->importFile(path);
         },
         {u"sheetImportDialog"_s}},
        {"clear this level",
         [](Scene &s) {
             s.start();
             s.editor->folder.writeEntries(1, levelEntries(1, TableEdits::RowsRemovedWithoutAsking + 1));
             QVERIFY(s.editor->open());
             s.editor->showLevel(1);
             s.trigger(u"clearLevelAction"_s);
         },
         {u"clearLevelQuestion"_s}},
        {"play, changes not saved",
         [](Scene &s) {
             SetActions actions;
             actions.play = [](QWidget *, const QString &) {};
             s.open(actions);
             EditorFixture &f = *s.editor;
             f.type(1, 0, Answer, u"かえた"_s);
             s.trigger(u"playAction"_s);
         },
         {u"saveBeforePlayingQuestion"_s}},
        {"play, levels the quiz refuses",
         [](Scene &s) {
             SetActions actions;
             actions.play = [](QWidget *, const QString &) {};
             s.start(actions);
             s.editor->folder.writeEntries(3, levelEntries(3, 3));
             QVERIFY(s.editor->open());
             s.trigger(u"playAction"_s);
         },
         {u"refusedLevelsQuestion"_s}},
        {"closing with changes not saved",
         [](Scene &s) {
             s.open();
             EditorFixture &f = *s.editor;
             f.type(2, 0, Answer, u"かえた"_s);
             f.window->close();
         },
         {u"unsavedChangesQuestion"_s}},
        {"about",
         [](Scene &s) {
             s.start();
             s.trigger(u"aboutAction"_s);
         },
         {translated("EditorWindow", "About")}},

        // Saving a page.
        {"save, the file changed on disk",
         [=](Scene &s) {
             changeOnDisk(s);
             (void)s.editor->window->save();
         },
         {u"diskChangedQuestion"_s}},
        {"save, the folder gone",
         [](Scene &s) {
             s.open();
             EditorFixture &f = *s.editor;
             f.type(1, 0, Answer, u"かえた"_s);
             QVERIFY(f.folder.dir().removeRecursively());
             s.answer = [](QWidget *dialog) {
                 auto *overwrite = dialog->findChild<QAbstractButton *>(u"overwriteButton"_s);
                 if (overwrite)
                     overwrite->click();
                 return overwrite != nullptr;
             };
             (void)f.window->save();
         },
         {u"diskChangedQuestion"_s, u"saveFailedMessage"_s}},
        {"save, a page the quiz refuses",
         [](Scene &s) {
             s.start(SetActions{});
             s.editor->folder.writeEntries(2, levelEntries(2, 3));
             QVERIFY(s.editor->open());
             s.editor->type(2, 2, Answer, u"かえた"_s);
             (void)s.editor->window->save();
         },
         {u"refusedPageQuestion"_s}},
        {"save, characters Shift-JIS lacks",
         [](Scene &s) {
             s.open();
             EditorFixture &f = *s.editor;
             f.type(1, 2, Answer, u"𠮷"_s);
             (void)f.window->save();
         },
         {u"unfitCharactersQuestion"_s}},

        // The reading test on paper.
        {"print a reading test",
         [=](Scene &s) { readingTest(s, "printAction", [](QWidget *) { return false; }); },
         {u"readingTestDialog"_s, u"readingTestPreview"_s}},
        {"print a reading test, the print dialog",
         [=](Scene &s) { readingTest(s, "printAction", previewCommand("Print")); },
         {u"readingTestDialog"_s, u"readingTestPreview"_s, translated("QPrintDialog", "Print")}},
        {"print a reading test, the page setup",
         [=](Scene &s) { readingTest(s, "printAction", previewCommand("Page setup")); },
         {u"readingTestDialog"_s, u"readingTestPreview"_s, translated("QPrintPreviewDialog", "Page Setup")}},
        {"save a reading test as PDF",
         [=](Scene &s) { readingTest(s, "savePdfAction", {}); },
         {u"readingTestDialog"_s, u"readingTestFileDialog"_s}},
        {"save a reading test as PDF in a folder that is not there",
         [=](Scene &s) {
             readingTest(s, "savePdfAction", [](QWidget *dialog) {
                 auto *files = qobject_cast<QFileDialog *>(dialog);
                 if (!files)
                     return false;
                 files->findChild<QLineEdit *>(u"fileNameEdit"_s)
                     ->setText(QDir::home().filePath(u"nowhere/test.pdf"_s));
                 static_cast<QDialog *>(files)->accept();
                 return true;
             });
         },
         {u"readingTestDialog"_s, u"readingTestFileDialog"_s, u"pdfNotSavedMessage"_s}},

        // What shows beside the tables.
        {"the start page",
         [](Scene &s) {
             s.start();
             s.shown = s.editor->window->findChild<QWidget *>(u"startPage"_s);
         },
         {}},
        {"the window on a set, its menus and the pages' details",
         [](Scene &s) {
             s.open();
             EditorFixture &f = *s.editor;
             for (int level = 1; level <= LevelCount; ++level)
                 (void)f.table(level);
             s.shown = f.window.data();
         },
         {}},
        {"the bar, a file changed on disk",
         [=](Scene &s) {
             changeOnDisk(s);
             s.shown = s.editor->child(1, u"diskChangeBar"_s);
         },
         {}},
        {"the bar, a file removed from disk",
         [](Scene &s) {
             s.open();
             EditorFixture &f = *s.editor;
             f.type(1, 0, Answer, u"かえた"_s);
             QVERIFY(QFile::remove(f.folder.path(1)));
             QTRY_VERIFY(f.child(1, u"diskChangeBar"_s)->isVisible());
             s.shown = f.child(1, u"diskChangeBar"_s);
         },
         {}},
        {"the bar, a page that follows the disk",
         [](Scene &s) {
             s.open();
             EditorFixture &f = *s.editor;
             f.folder.writeEntries(1, levelEntries(1, 12));
             QTRY_COMPARE(f.model(1)->rowCount(), 12);
             s.shown = f.child(1, u"diskChangeBar"_s);
             QVERIFY(s.shown->isVisible());
         },
         {}},
    };
}

// The texts of the menus and their submenus.
QStringList menuTexts(const QList<QAction *> &actions)
{
    QStringList texts = LanguageRules::shownTexts(actions);
    for (const QAction *action : actions) {
        texts << action->toolTip();
        if (action->menu())
            texts << menuTexts(action->menu()->actions());
    }
    return texts;
}

// The kinds of files a file dialog lists ("Folder"), once it has read its
// folder: words of the dialog, unlike the names beside them.
QStringList listedKinds(const QFileDialog &dialog)
{
    const auto *list = dialog.findChild<QTreeView *>(u"treeView"_s);
    if (!list)
        return {};
    const QAbstractItemModel *model = list->model();
    const QModelIndex folder = list->rootIndex();
    (void)QTest::qWaitFor([&] { return model->rowCount(folder) > 0; });
    QStringList kinds;
    for (int row = 0; row < model->rowCount(folder); ++row)
        kinds << model->index(row, KindColumn, folder).data().toString();
    return kinds;
}

// What the dialog of a row showed.
struct Seen
{
    QString name; // its object name, or its title
    QStringList texts;
    qsizetype buttons = 0;
};

} // namespace

class TestDialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program starts: its translation from the locale, its name
        // in that language.
        Translation::install(*QCoreApplication::instance());
        nameTheEditor();
        const QLocale::Language language = QLocale().language();
        QVERIFY2(language == QLocale::Japanese || language == QLocale::English,
                 qPrintable(u"run under a Japanese or an English locale, not "_s + QLocale().name()));
        m_japanese = language == QLocale::Japanese;
        QCOMPARE(Translation::language(*QCoreApplication::instance()).startsWith(u"ja"_s), m_japanese);
        qInfo("judged in %s", m_japanese ? "Japanese" : "English");
        for (const char *name : Environment)
            m_environment.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        // Qt keeps the settings folder it first finds (the file dialogs'
        // own settings go there) for the rest of the run.
        QVERIFY(m_settings.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    }

    // Everything in a folder of its own: the teacher's home, the desktop's
    // menu, the sets and the installation.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        for (const char *folder : {"home/2026", "data", "tmp"})
            QVERIFY(QDir(m_root->path()).mkpath(QString::fromLatin1(folder)));
        qputenv("HOME", QFile::encodeName(m_root->filePath(u"home"_s)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root->filePath(u"data"_s)));
        qputenv("TMPDIR", QFile::encodeName(m_root->filePath(u"tmp"_s)));
    }

    void cleanup()
    {
        m_scene = Scene();
        // As it was: a temporary folder in one that is gone would be made
        // in the root folder.
        for (const auto &[name, set, value] : std::as_const(m_environment)) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
        m_root.reset();
    }

    void speaksOneLanguage_data()
    {
        QTest::addColumn<int>("row");
        const QList<Row> table = rows();
        for (int row = 0; row < table.size(); ++row)
            QTest::addRow("%s", table.at(row).name) << row;
    }

    void speaksOneLanguage()
    {
        QFETCH(int, row);
        const Row shown = rows().at(row);

        QList<Seen> seen;
        ModalWatch watch([this, &seen](QWidget *dialog) {
            // Qt's own dialogs are named after their class.
            const QString name = dialog->objectName();
            const bool unnamed = name.isEmpty() || name == QLatin1String(dialog->metaObject()->className());
            Seen one{unnamed ? dialog->windowTitle() : name, LanguageRules::windowTexts(dialog),
                     dialog->findChildren<QAbstractButton *>().size()};
            if (auto *files = qobject_cast<QFileDialog *>(dialog))
                one.texts << listedKinds(*files);
            seen.append(one);
            if (m_scene.answer && m_scene.answer(dialog))
                return;
            // Cancelled, or closed when it has no Cancel.
            dialog->close();
            if (auto *box = qobject_cast<QDialog *>(dialog); box && box->isVisible())
                box->reject();
        });
        shown.bring(m_scene);
        QWidget *widget = m_scene.shown;
        if (QTest::currentTestFailed())
            return;
        const QList<QRegularExpression> data = quoted();

        if (shown.dialogs.isEmpty()) {
            QVERIFY(widget);
            QStringList texts = LanguageRules::windowTexts(widget);
            if (auto *window = qobject_cast<QMainWindow *>(widget))
                texts << menuTexts(window->menuBar()->actions());
            QVERIFY2(texts.size() > 2, qPrintable(texts.join(u" | "_s)));
            QCOMPARE(LanguageRules::strays(texts, m_japanese, data).join(u" | "_s), QString());
            return;
        }

        // Each dialog of the row came, with a title, words and a button.
        const QStringList &expected = shown.dialogs;
        QStringList names;
        for (const Seen &one : std::as_const(seen))
            names << one.name;
        QCOMPARE(names, expected);
        for (const Seen &one : std::as_const(seen)) {
            QVERIFY2(!one.texts.constFirst().isEmpty() && one.texts.size() > 2 && one.buttons > 0,
                     qPrintable(one.texts.join(u" | "_s)));
            QCOMPARE(LanguageRules::strays(one.texts, m_japanese, data).join(u" | "_s), QString());
        }
    }

private:
    // What the dialogs quote of the teacher's data and the system's words:
    // paths and file names, the set's name, the entries, the sheet, and
    // what the system says of an error, which comes in the C library's
    // language.
    [[nodiscard]] QList<QRegularExpression> quoted() const
    {
        QStringList literal = sheetCells();
        for (int level = 1; level <= LevelCount; ++level) {
            for (const auto &[prompt, answer] : levelEntries(level, 12))
                literal << prompt << answer;
        }
        if (m_scene.editor)
            literal << m_scene.editor->folder.dir().dirName();
        // The quiz's path, the folder of its programs, and the one file of the
        // teacher's that the rows put among the sets.
        if (m_scene.installed)
            literal << QDir(m_scene.installed->programFolder()).filePath(u"mojinomori"_s);
        literal << u"notes.txt"_s;
        for (int error = 1; error < 134; ++error)
            literal << QString::fromLocal8Bit(std::strerror(error));
        QList<QRegularExpression> data;
        // The longest first, so that no part of one is taken for another.
        std::sort(literal.begin(), literal.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        for (const QString &text : std::as_const(literal))
            data << QRegularExpression(QRegularExpression::escape(text));
        // Any other path in the test's folder, to its end.
        data << QRegularExpression(QRegularExpression::escape(m_root->path())
                                   + u"[^\\s\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]*"_s);
        // Level files and the patterns of a file dialog's filter.
        data << QRegularExpression(u"[1-6]gkanji\\.dat"_s) << QRegularExpression(u"\\*(\\.\\w+)?"_s);
        return data;
    }

    bool m_japanese = false;
    // The variables a row changes, with their values at the start.
    static constexpr std::array Environment{"HOME", "XDG_DATA_HOME", "TMPDIR", "PATH"};
    struct Variable
    {
        const char *name;
        bool set;
        QByteArray value;
    };
    QList<Variable> m_environment;
    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_root;
    Scene m_scene;
};

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
