#pragma once

#include "PageReading.h"
#include "RecentSets.h"
#include "SetActions.h"
#include "quiz/LevelFiles.h"

#include <QList>
#include <QMainWindow>

#include <array>

class LevelDocument;
class LevelPage;
class QAction;
class QListWidget;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QUndoGroup;
struct ReadingTestSource;

// The teachers' editor: a folder's six level files as six pages, with the
// commands to edit, check, save and play them. Without a folder it offers
// to open one or to start a new set.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit EditorWindow(SetActions actions = {}, QWidget *parent = nullptr);
    ~EditorWindow() override;

    // The open folder, as Qt reaches it (see NativeFolder); empty before one
    // is opened.
    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] LevelPage *page(int level) const { return m_pages.at(std::size_t(level - 1)); }
    [[nodiscard]] LevelPage *currentPage() const;
    [[nodiscard]] bool isModified() const;

public slots:
    // Opens the level files of `folder`, once the changes to the open set
    // are saved or discarded. Returns whether it did. A folder's name may be
    // spelt with U+FFFD for bytes Qt cannot read (NativeFolder::find). A
    // folder without any level file is no set: the teacher is offered to
    // make one there or to open another.
    bool openFolder(const QString &folder);
    // Asks for a folder to open.
    void chooseFolder();
    // Makes a new set from the shipped level files and opens it.
    void newSetFromShippedFiles();
    // Makes a new set of six empty level files and opens it.
    void newEmptySet();
    // Saves every changed page; returns whether all were saved.
    bool save();
    // Asks for a level file or CSV file and adds its entries to the current page.
    void importEntries();
    // Starts the quiz on the folder, once the changes are saved.
    void playSet();
    // Lays the chosen levels out as a reading test and its key, to print
    // after a preview, or to save as a PDF.
    void printReadingTest();
    void saveReadingTestAsPdf();
    void addToMenu();
    void removeFromMenu();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildActions();
    void buildMenus();
    QWidget *buildStartPage();
    QAction *makeAction(const char *name, const QString &text, const QIcon &icon = {});
    // Saves, discards or keeps the changes before they would be lost;
    // returns whether to go on.
    bool settleChanges();
    bool offerASetIn(const QString &folder);
    bool pickFolder();
    // Whether the desktop's menu has the set is asked when a set is opened,
    // added or taken away, never at a key typed: it reads the disk.
    void learnWhetherInMenu();
    void commitEdits();
    // Whether to play although some levels would stop the quiz.
    bool confirmRefusedLevels();
    void updatePageTab(LevelPage *page);
    void updateActions();
    void about();
    // The set as it stands, unsaved edits included.
    ReadingTestSource readingTestSource();
    // Lists the sets opened last on the start page and in the File menu.
    void showRecentSets();
    void openRecentSet(const RecentSets::Set &set);
    // Shows the school year of the kanji in the row's prompt, and proposes
    // its answer when the row has none.
    void helpWithPrompt(LevelPage *page, int row);

    SetActions m_actions;
    RecentSets m_recent;
    bool m_replaying = false; // an undo or redo is being done
    QListWidget *m_recentList = nullptr;
    QWidget *m_recentHeading = nullptr;
    QMenu *m_recentMenu = nullptr;
    QString m_folder;
    bool m_inMenu = false;
    std::array<LevelDocument *, LevelCount> m_documents{};
    std::array<LevelPage *, LevelCount> m_pages{};
    QStackedWidget *m_stack = nullptr;
    QWidget *m_startPage = nullptr;
    QTabWidget *m_tabs = nullptr;
    QUndoGroup *m_undoGroup = nullptr;

    QAction *m_openFolder = nullptr;
    QAction *m_newSet = nullptr;
    QAction *m_newEmptySet = nullptr;
    QAction *m_save = nullptr;
    QAction *m_import = nullptr;
    QAction *m_play = nullptr;
    QAction *m_print = nullptr;
    QAction *m_savePdf = nullptr;
    QAction *m_addToMenu = nullptr;
    QAction *m_removeFromMenu = nullptr;
    QAction *m_quit = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_insertRow = nullptr;
    QAction *m_deleteRows = nullptr;
    QAction *m_moveUp = nullptr;
    QAction *m_moveDown = nullptr;
    QAction *m_selectAll = nullptr;
    QAction *m_clearLevel = nullptr;
    QAction *m_about = nullptr;
    QList<QAction *> m_pageActions; // those that work on the current page
};
