/*
 * Builds the editor's main window: a start page with the recent sets and the new-set buttons, and
 * a tab for each level, shown one at a time by a stacked widget. Each tab is a LevelPage over its
 * own LevelDocument and undo stack. Opening a folder commits the cell being edited, settles
 * unsaved changes, opens every page on the folder, remembers it among the recent sets and switches
 * to the tabs. Page commands act on the current page after committing its open edit. Undo and redo
 * go through a QUndoGroup whose active stack follows the tab in view. The set-wide commands come
 * from the SetActions given at construction; each may be absent, and is then skipped or disabled,
 * and updateActions works out every enabled state anew from the folder, the current page and the
 * undo group.
 */
#include "EditorWindow.h"

#include "Curriculum.h"
#include "EditCommands.h"
#include "EditorIcons.h"
#include "FolderDialog.h"
#include "LevelDocument.h"
#include "LevelPage.h"
#include "LevelTableModel.h"
#include "LevelTableView.h"
#include "NativeFolder.h"
#include "ReadingTestDialog.h"
#include "SetFolder.h"
#include "TableEdits.h"
#include "quiz/LevelFileVerdict.h"
#include "quiz/LevelFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

EditorWindow::EditorWindow(SetActions actions, QWidget *parent)
    : QMainWindow(parent)
    , m_actions(std::move(actions))
    , m_recent(m_actions.recentSetsFile)
    , m_undoGroup(new QUndoGroup(this))
{
    setObjectName(QStringLiteral("editorWindow"));
    setWindowTitle(tr("Mojinomori level editor"));

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("levelTabs"));
    m_tabs->setAccessibleName(tr("Levels"));
    m_tabs->setDocumentMode(true);
    // Levels are numbered from 1 to LevelCount, and the document and page arrays are indexed by
    // level - 1.
    for (int level = 1; level <= LevelCount; ++level) {
        // Documents are children of the window, while pages end up inside the tab widget; this is
        // why the destructor deletes the central widget before the documents go.
        auto *document = new LevelDocument(level, this);
        m_documents.at(std::size_t(level - 1)) = document;
        auto *page = new LevelPage(*document);
        m_pages.at(std::size_t(level - 1)) = page;
        // Review entries for a page with too few: the earlier levels', nearest first.
        page->setReviewSource([this, level] {
            // Built when asked, not now, so it takes the earlier pages' entries as they are at
            // that moment: for level 3, it is level 2's entries followed by level 1's.
            LevelEntries review;
            for (int earlier = level - 1; earlier >= 1; --earlier)
                review += this->page(earlier)->model()->entries();
            return review;
        });
        m_tabs->addTab(page, page->title());
        m_undoGroup->addStack(page->undoStack());
        // Any change of a page's state refreshes that tab's text, icon and tip, and the enabled
        // state of every action.
        connect(page, &LevelPage::stateChanged, this, [this, page] {
            updatePageTab(page);
            updateActions();
        });
        // A prompt typed or pasted, not one undone or redone: once the
        // change is done, help from the curriculum.
        connect(page->model(), &QAbstractItemModel::dataChanged, this,
                [this, page](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                    // A cell's text, not its marks.
                    if (m_replaying || !roles.contains(Qt::EditRole) || topLeft.column() != LevelTableModel::Prompt
                        || topLeft.row() != bottomRight.row())
                        return;
                    // Only an edit of a single prompt cell, outside undo and redo, gets this far.
                    // The index is kept persistent so that its row follows rows inserted or
                    // removed before the queued call runs, and a removed row gives -1, which
                    // helpWithPrompt turns away.
                    const QPersistentModelIndex prompt(topLeft.siblingAtColumn(LevelTableModel::Prompt));
                    // Queued, so the help runs after the edit that emitted this change has
                    // returned, and the proposal is pushed as a change of its own.
                    QMetaObject::invokeMethod(
                        this, [this, page, prompt] { helpWithPrompt(page, prompt.row()); }, Qt::QueuedConnection);
                });
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        // Undo and redo follow the tab in view, and so does the enabled state of the page
        // commands.
        m_undoGroup->setActiveStack(currentPage()->undoStack());
        updateActions();
    });
    // Page 1's stack is active from the start, matching the first tab, which is the one shown
    // first.
    m_undoGroup->setActiveStack(page(1)->undoStack());

    m_startPage = buildStartPage();
    // The start page is added first and so is shown first; openFolder switches to the tabs.
    m_stack = new QStackedWidget;
    m_stack->addWidget(m_startPage);
    m_stack->addWidget(m_tabs);
    setCentralWidget(m_stack);

    // Actions first, then the menus that place them. showRecentSets needs m_recentMenu from
    // buildMenus and m_recentList from buildStartPage, so it must come after both.
    buildActions();
    buildMenus();
    showRecentSets();
    updateActions();
    resize(880, 720);
}

EditorWindow::~EditorWindow()
{
    // The tabs, the pages and the undo group tell of their end as they go;
    // the window, going too, must not hear it.
    m_tabs->disconnect(this);
    m_undoGroup->disconnect(this);
    for (LevelPage *page : m_pages)
        page->disconnect(this);
    // The pages go with the central widget, before the documents they show.
    delete takeCentralWidget();
}

LevelPage *EditorWindow::currentPage() const
{
    // A qobject_cast, so it returns null for a current widget that is not a LevelPage, and when no
    // tab is current.
    return qobject_cast<LevelPage *>(m_tabs->currentWidget());
}

bool EditorWindow::isModified() const
{
    // True if any level has unsaved changes; it drives the window's modified mark and the question
    // about saving before play.
    return std::any_of(m_pages.cbegin(), m_pages.cend(), [](const LevelPage *page) { return page->isModified(); });
}

QAction *EditorWindow::makeAction(const char *name, const QString &text, const QIcon &icon)
{
    // Owned by the window; each action's object name is how it can be found again.
    auto *action = new QAction(icon, text, this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void EditorWindow::buildActions()
{
    using Icons = QStyle::StandardPixmap;
    m_openFolder = makeAction("openFolderAction", tr("&Open a folder…"),
                              EditorIcons::command(QStringLiteral("document-open"), Icons::SP_DirOpenIcon));
    m_openFolder->setShortcut(QKeySequence::Open);
    connect(m_openFolder, &QAction::triggered, this, &EditorWindow::chooseFolder);

    m_newSet = makeAction("newSetAction", tr("&New set from the shipped files…"),
                          EditorIcons::command(QStringLiteral("folder-new"), Icons::SP_FileDialogNewFolder));
    m_newSet->setShortcut(QKeySequence::New);
    connect(m_newSet, &QAction::triggered, this, &EditorWindow::newSetFromShippedFiles);

    m_newEmptySet = makeAction("newEmptySetAction", tr("New &empty set…"),
                               EditorIcons::command(QStringLiteral("document-new"), Icons::SP_FileIcon));
    m_newEmptySet->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(m_newEmptySet, &QAction::triggered, this, &EditorWindow::newEmptySet);

    m_save = makeAction("saveAction", tr("&Save"),
                        EditorIcons::command(QStringLiteral("document-save"), Icons::SP_DialogSaveButton));
    m_save->setShortcut(QKeySequence::Save);
    m_save->setToolTip(tr("Save every changed level"));
    connect(m_save, &QAction::triggered, this, &EditorWindow::save);

    m_import = makeAction("importAction", tr("&Import entries from a file…"),
                          EditorIcons::command(QStringLiteral("document-import"), Icons::SP_FileIcon));
    connect(m_import, &QAction::triggered, this, &EditorWindow::importEntries);

    m_play = makeAction("playAction", tr("&Play this set"),
                        EditorIcons::command(QStringLiteral("media-playback-start"), Icons::SP_MediaPlay));
    m_play->setShortcut(Qt::Key_F5);
    connect(m_play, &QAction::triggered, this, &EditorWindow::playSet);

    // Without a fallback, command() returns the theme's icon even where the theme lacks one, so
    // these actions may show no icon.
    m_print =
        makeAction("printAction", tr("&Print a reading test…"), EditorIcons::command(QStringLiteral("document-print")));
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &EditorWindow::printReadingTest);
    m_savePdf = makeAction("savePdfAction", tr("Save a reading test as P&DF…"),
                           EditorIcons::command(QStringLiteral("application-pdf")));
    connect(m_savePdf, &QAction::triggered, this, &EditorWindow::saveReadingTestAsPdf);

    m_addToMenu = makeAction("addToMenuAction", tr("&Add to the menu"));
    connect(m_addToMenu, &QAction::triggered, this, &EditorWindow::addToMenu);
    m_removeFromMenu = makeAction("removeFromMenuAction", tr("&Remove from the menu"));
    connect(m_removeFromMenu, &QAction::triggered, this, &EditorWindow::removeFromMenu);

    m_quit = makeAction("quitAction", tr("&Quit"));
    m_quit->setShortcut(QKeySequence::Quit);
    // QuitRole places it where the platform expects quitting, such as the application menu on
    // macOS.
    m_quit->setMenuRole(QAction::QuitRole);
    // Quitting closes the window, which goes through closeEvent and its question about unsaved
    // changes.
    connect(m_quit, &QAction::triggered, this, &QWidget::close);

    // Undo and redo work on the current page's stack and name the change
    // they would undo or redo.
    const auto undoRedo = [this](QAction *action, bool undo, void (QUndoGroup::*textChanged)(const QString &),
                                 const QString &plain, const QString &named) {
        // Committed first, so that a cell being typed in becomes a change on the stack before undo
        // takes the top one.
        connect(action, &QAction::triggered, this, [this, undo] {
            commitEdits();
            // While this is set, the prompt help ignores the prompt changes that undo and redo
            // replay.
            m_replaying = true;
            if (undo) {
                // A row Enter added and left empty is no change of its own.
                qobject_cast<LevelTableView *>(currentPage()->table())->dropEmptyAddedRow();
                m_undoGroup->undo();
            } else {
                m_undoGroup->redo();
            }
            m_replaying = false;
        });
        // The group gives the text of the next change on the active stack. An empty text keeps the
        // plain label; otherwise the label reads, for example, "&Undo: Edit prompt 3".
        connect(m_undoGroup, textChanged, action, [action, plain, named](const QString &change) {
            action->setText(change.isEmpty() ? plain : named.arg(change));
        });
    };
    m_undo =
        makeAction("undoAction", tr("&Undo"), EditorIcons::command(QStringLiteral("edit-undo"), Icons::SP_ArrowBack));
    m_undo->setShortcut(QKeySequence::Undo);
    undoRedo(m_undo, true, &QUndoGroup::undoTextChanged, tr("&Undo"), tr("&Undo: %1"));
    m_redo = makeAction("redoAction", tr("&Redo"),
                        EditorIcons::command(QStringLiteral("edit-redo"), Icons::SP_ArrowForward));
    // Ctrl+Y as well wherever the desktop's own redo is another key (Ctrl+Shift+Z).
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_redo->setShortcuts(redoKeys);
    undoRedo(m_redo, false, &QUndoGroup::redoTextChanged, tr("&Redo"), tr("&Redo: %1"));
    // The enabled state of both actions follows whether the active stack can undo or redo.
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, this, &EditorWindow::updateActions);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, this, &EditorWindow::updateActions);

    // The commands on the current page, each committing a cell being edited first.
    const auto onPage = [this](QAction *action, void (LevelPage::*slot)()) {
        // The page is looked up when the action is triggered, so each command goes to the tab in
        // view at that moment.
        connect(action, &QAction::triggered, this, [this, slot] {
            commitEdits();
            (currentPage()->*slot)();
        });
        // Kept in m_pageActions so that updateActions enables all of them together, only when the
        // current page can be edited.
        m_pageActions.append(action);
        return action;
    };
    m_cut =
        onPage(makeAction("cutAction", tr("Cu&t"), EditorIcons::command(QStringLiteral("edit-cut"))), &LevelPage::cut);
    m_cut->setShortcut(QKeySequence::Cut);
    m_copy = onPage(makeAction("copyAction", tr("&Copy"), EditorIcons::command(QStringLiteral("edit-copy"))),
                    &LevelPage::copy);
    m_copy->setShortcut(QKeySequence::Copy);
    m_paste = onPage(makeAction("pasteAction", tr("&Paste"), EditorIcons::command(QStringLiteral("edit-paste"))),
                     &LevelPage::paste);
    m_paste->setShortcut(QKeySequence::Paste);
    m_paste->setToolTip(tr("Paste rows copied from a spreadsheet at the current row; a sheet of more than two "
                           "columns, or with a header row, is shown first"));
    m_insertRow =
        onPage(makeAction("insertRowAction", tr("&Insert a row"), EditorIcons::command(QStringLiteral("list-add"))),
               &LevelPage::insertRow);
    m_insertRow->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Return)});
    m_deleteRows =
        onPage(makeAction("deleteRowsAction", tr("&Delete rows"), EditorIcons::command(QStringLiteral("list-remove"))),
               &LevelPage::deleteRows);
    m_deleteRows->setShortcut(QKeySequence::Delete);
    m_moveUp = onPage(
        makeAction("moveUpAction", tr("Move &up"), EditorIcons::command(QStringLiteral("go-up"), Icons::SP_ArrowUp)),
        &LevelPage::moveUp);
    m_moveUp->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    m_moveDown = onPage(makeAction("moveDownAction", tr("Move do&wn"),
                                   EditorIcons::command(QStringLiteral("go-down"), Icons::SP_ArrowDown)),
                        &LevelPage::moveDown);
    m_moveDown->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    // Import, Select all and Clear are enabled along with the page commands as well, though they
    // are connected on their own.
    m_pageActions.append(m_import);
    m_selectAll = makeAction("selectAllAction", tr("Select &all"));
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    connect(m_selectAll, &QAction::triggered, this, [this] { currentPage()->table()->selectAll(); });
    m_pageActions.append(m_selectAll);
    m_clearLevel =
        makeAction("clearLevelAction", tr("C&lear this level…"), EditorIcons::command(QStringLiteral("edit-clear")));
    connect(m_clearLevel, &QAction::triggered, this, [this] {
        commitEdits();
        LevelPage *page = currentPage();
        // Clearing is handed the page's model and undo stack, and the title is used in its
        // wording.
        TableEdits::clearLevel(this, *page->model(), *page->undoStack(), page->title());
    });
    m_pageActions.append(m_clearLevel);

    m_about = makeAction("aboutAction", tr("&About"));
    connect(m_about, &QAction::triggered, this, &EditorWindow::about);
}

void EditorWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(m_openFolder);
    m_recentMenu = file->addMenu(tr("Open &recent"));
    m_recentMenu->setObjectName(QStringLiteral("recentSetsMenu"));
    // The empty set comes before the shipped-files set, as it does on the start page.
    file->addActions({m_newEmptySet, m_newSet, m_save, m_import});
    file->addSeparator();
    file->addActions({m_play, m_addToMenu, m_removeFromMenu});
    file->addSeparator();
    file->addActions({m_print, m_savePdf});
    file->addSeparator();
    file->addAction(m_quit);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addActions({m_undo, m_redo});
    edit->addSeparator();
    edit->addActions({m_cut, m_copy, m_paste, m_selectAll});
    edit->addSeparator();
    edit->addActions({m_insertRow, m_deleteRows, m_moveUp, m_moveDown});
    edit->addSeparator();
    edit->addAction(m_clearLevel);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(m_about);

    QToolBar *tools = addToolBar(tr("Commands"));
    tools->setObjectName(QStringLiteral("commandBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Short names on the buttons, without the menus' mnemonics.
    m_save->setIconText(tr("Save"));
    m_undo->setIconText(tr("Undo"));
    m_redo->setIconText(tr("Redo"));
    m_insertRow->setIconText(tr("Insert"));
    m_deleteRows->setIconText(tr("Delete"));
    m_moveUp->setIconText(tr("Up"));
    m_moveDown->setIconText(tr("Down"));
    m_play->setIconText(tr("Play"));
    tools->addActions({m_save, m_undo, m_redo});
    tools->addSeparator();
    tools->addActions({m_insertRow, m_deleteRows, m_moveUp, m_moveDown});
    tools->addSeparator();
    tools->addAction(m_play);
}

QWidget *EditorWindow::buildStartPage()
{
    auto *start = new QWidget;
    start->setObjectName(QStringLiteral("startPage"));
    auto *heading = new QLabel(tr("Level files for もじのもり"));
    QFont large = heading->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    heading->setFont(large);
    auto *explanation = new QLabel(
        tr("A set is a folder of the quiz's six levels, one for each school year. Open a set to change its "
           "questions, or start a new one: empty, or from a copy of the questions that come with the quiz."));
    explanation->setWordWrap(true);
    auto *open = new QPushButton(tr("Open a folder…"));
    open->setObjectName(QStringLiteral("openFolderButton"));
    connect(open, &QPushButton::clicked, this, &EditorWindow::chooseFolder);
    auto *newSet = new QPushButton(tr("New set from the shipped files…"));
    newSet->setObjectName(QStringLiteral("newSetButton"));
    // Disabled when the set actions give no way to make such a set; the slot checks again before
    // it acts.
    newSet->setEnabled(bool(m_actions.newSetFromShippedFiles));
    connect(newSet, &QPushButton::clicked, this, &EditorWindow::newSetFromShippedFiles);
    auto *emptySet = new QPushButton(tr("New empty set…"));
    emptySet->setObjectName(QStringLiteral("newEmptySetButton"));
    emptySet->setEnabled(bool(m_actions.newEmptySet));
    connect(emptySet, &QPushButton::clicked, this, &EditorWindow::newEmptySet);

    auto *recentHeading = new QLabel(tr("Sets opened lately:"));
    m_recentHeading = recentHeading;
    m_recentList = new QListWidget;
    m_recentList->setObjectName(QStringLiteral("recentSetsList"));
    recentHeading->setBuddy(m_recentList);
    m_recentList->setAccessibleName(tr("Sets opened lately"));
    // Large enough to read at a glance, and never taller than its sets.
    QFont listFont = m_recentList->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.2);
    m_recentList->setFont(listFont);
    m_recentList->setSpacing(3);
    // The list holds a row for every remembered set, in the order of m_recent.sets(), including
    // sets that are no longer there, so a row's index picks its set. The range check covers a list
    // and a store that differ.
    connect(m_recentList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QList<RecentSets::Set> sets = m_recent.sets();
        const int index = m_recentList->row(item);
        if (index >= 0 && index < sets.size())
            openRecentSet(sets.at(index));
    });

    auto *column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(explanation);
    column->addSpacing(12);
    column->addWidget(recentHeading);
    column->addWidget(m_recentList);
    column->addSpacing(12);
    column->addWidget(open);
    column->addWidget(emptySet);
    column->addWidget(newSet);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(column, 3);
    centred->addStretch(1);
    auto *layout = new QVBoxLayout(start);
    layout->addStretch(1);
    layout->addLayout(centred);
    layout->addStretch(2);
    return start;
}

bool EditorWindow::openFolder(const QString &folder)
{
    // NativeFolder::find returns an empty path when the given path does not reach a folder.
    const QString reached = NativeFolder::find(folder);
    if (reached.isEmpty()) {
        QMessageBox::warning(this, tr("Open a folder"),
                             tr("%1 is not a folder.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // A folder with none of the level files is offered as a place for a new set rather than opened
    // empty; a folder with only some of them is opened.
    if (SetFolder::missingLevelFiles(reached).size() == LevelCount)
        return offerASetIn(reached);
    // Commit and settle before anything changes, so that cancelling the question leaves the open
    // set as it was.
    commitEdits();
    if (!settleChanges())
        return false;
    m_folder = reached;
    const QDir dir(m_folder);
    for (LevelPage *page : m_pages)
        page->open(dir);
    m_stack->setCurrentWidget(m_tabs);
    m_recent.remember(m_folder);
    showRecentSets();
    setWindowTitle(tr("%1[*] — Mojinomori level editor").arg(NativeFolder::displayPath(m_folder)));
    // Whether the set has a menu entry is learnt for each new folder, before updateActions uses
    // it.
    learnWhetherInMenu();
    updateActions();
    currentPage()->table()->setFocus();
    return true;
}

bool EditorWindow::offerASetIn(const QString &folder)
{
    QMessageBox question(QMessageBox::Question, tr("Open a folder"),
                         tr("%1 holds no level files (%2 … %3), so it is not a set of the quiz.")
                             .arg(NativeFolder::displayPath(folder), levelFileName(1), levelFileName(LevelCount)),
                         QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("noLevelFilesQuestion"));
    question.setInformativeText(tr("Make a new set here from a copy of the files that come with the quiz, or open "
                                   "another folder?"));
    QPushButton *makeHere = nullptr;
    // The make-here button appears only if the set actions can make a set in a given folder;
    // without it, "Open another folder" is the default.
    if (m_actions.makeSetIn) {
        makeHere = question.addButton(tr("Make a new set here"), QMessageBox::AcceptRole);
        makeHere->setObjectName(QStringLiteral("makeSetHereButton"));
    }
    QPushButton *another = question.addButton(tr("Open another folder…"), QMessageBox::ActionRole);
    another->setObjectName(QStringLiteral("openAnotherFolderButton"));
    question.setDefaultButton(makeHere ? makeHere : another);
    question.exec();
    // Another folder goes through pickFolder and openFolder again, so a second folder without
    // level files asks again.
    if (question.clickedButton() == another)
        return pickFolder();
    // Cancel, Escape, or a make that reports failure leave the folder unopened, and false is
    // returned.
    if (makeHere && question.clickedButton() == makeHere && m_actions.makeSetIn(this, folder))
        return openFolder(folder);
    return false;
}

void EditorWindow::chooseFolder()
{
    pickFolder();
}

bool EditorWindow::pickFolder()
{
    // Starts from the open set, or from the home folder before any set is open.
    const QString start = m_folder.isEmpty() ? QDir::homePath() : m_folder;
    const QString folder = askForFolder(this, tr("Open a folder of level files"), start);
    // False when the dialog returns no path or the folder does not open.
    return !folder.isEmpty() && openFolder(folder);
}

void EditorWindow::newSetFromShippedFiles()
{
    if (!m_actions.newSetFromShippedFiles)
        return;
    // An empty path back means there is nothing to open.
    const QString folder = m_actions.newSetFromShippedFiles(this);
    if (!folder.isEmpty())
        openFolder(folder);
}

void EditorWindow::newEmptySet()
{
    if (!m_actions.newEmptySet)
        return;
    const QString folder = m_actions.newEmptySet(this);
    if (!folder.isEmpty())
        openFolder(folder);
}

void EditorWindow::helpWithPrompt(LevelPage *page, int row)
{
    LevelTableModel *model = page->model();
    // The row may have gone between the queued call and now; a removed row arrives as -1.
    if (row < 0 || row >= model->rowCount())
        return;
    const QString prompt = model->index(row, LevelTableModel::Prompt).data().toString().trimmed();
    // A year of 0 means the curriculum does not place the prompt, and nothing is said.
    const int year = Curriculum::schoolYear(prompt);
    if (year == 0)
        return;
    // An answer of the teacher's, or one being typed, stays as it is.
    const QModelIndex answer = model->index(row, LevelTableModel::Answer);
    // A draft on the page counts as an answer, so a cell being typed in keeps its text.
    const bool answered = !answer.data().toString().trimmed().isEmpty() || page->hasDraft();
    const Curriculum::Proposal proposal =
        answered ? Curriculum::Proposal{} : Curriculum::propose(prompt, m_actions.shippedFolder);
    if (proposal.answer.isEmpty()) {
        statusBar()->showMessage(tr("%1 is taught in year %2.").arg(prompt).arg(year));
        return;
    }
    // A change of its own, so that Undo takes the proposal back and keeps the kanji.
    auto *command =
        new EditCellCommand(*model, row, LevelTableModel::Answer, answer.data().toString(), proposal.answer);
    command->setText(tr("Answer proposed for %1").arg(prompt));
    page->undoStack()->push(command);
    // The answer's cell may be open for typing already (Tab from the
    // prompt), showing the proposal: what is typed there replaces it.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Only the line editor inside this page's table is selected, and only while it edits this
    // answer cell.
    if (editor && page->table()->currentIndex() == answer && page->table()->isAncestorOf(editor))
        editor->selectAll();
    statusBar()->showMessage((proposal.fromShipped
                                  ? tr("%1 is taught in year %2. Its answer in the set that comes with the quiz is "
                                       "proposed: %3. Change it as you like, or undo it.")
                                  : tr("%1 is taught in year %2. The readings taught for it are proposed: %3. Change "
                                       "them as you like, or undo them."))
                                 .arg(prompt)
                                 .arg(year)
                                 .arg(proposal.answer));
}

void EditorWindow::showRecentSets()
{
    const QList<RecentSets::Set> sets = m_recent.sets();
    // List and menu are both rebuilt from scratch on each call.
    m_recentList->clear();
    m_recentMenu->clear();
    for (const RecentSets::Set &set : sets) {
        auto *item = new QListWidgetItem(set.name, m_recentList);
        item->setToolTip(set.shownPath);
        // A set gone from its place stays in view, greyed, so that the
        // teacher sees it is gone; only the menu, which opens, drops it.
        if (!set.present) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setToolTip(tr("%1 (no longer there)").arg(set.shownPath));
            continue;
        }
        QAction *action = m_recentMenu->addAction(set.name);
        action->setToolTip(set.shownPath);
        action->setStatusTip(set.shownPath);
        connect(action, &QAction::triggered, this, [this, set] { openRecentSet(set); });
    }
    const bool any = !sets.isEmpty();
    m_recentHeading->setVisible(any);
    // List and heading are hidden together when no set has been remembered.
    m_recentList->setVisible(any);
    // Tall enough for its sets, and no taller.
    if (any)
        m_recentList->setFixedHeight((m_recentList->sizeHintForRow(0) + 2 * m_recentList->spacing()) * int(sets.size())
                                     + 2 * m_recentList->frameWidth());
    // The menu lists only sets still present, so it may be empty while the list is not; it is
    // disabled in that case.
    m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
    m_recentMenu->setToolTipsVisible(true);
}

void EditorWindow::openRecentSet(const RecentSets::Set &set)
{
    // RecentSets::reach gives an empty path when the set is no longer found; the lists are then
    // redrawn, so the set shows greyed.
    const QString folder = RecentSets::reach(set);
    if (folder.isEmpty()) {
        QMessageBox::warning(this, tr("Open a folder"),
                             tr("The set %1 is no longer at %2.").arg(set.name, set.shownPath));
        showRecentSets();
        return;
    }
    openFolder(folder);
}

bool EditorWindow::save()
{
    commitEdits();
    // Levels are saved in order, and saving stops at the first one that is not Saved: its tab is
    // shown, later levels stay unsaved, and false is returned.
    for (LevelPage *page : m_pages) {
        // An empty row that Enter added is dropped before each level is saved.
        qobject_cast<LevelTableView *>(page->table())->dropEmptyAddedRow();
        if (page->save() != LevelPage::SaveResult::Saved) {
            m_tabs->setCurrentWidget(page);
            return false;
        }
    }
    return true;
}

void EditorWindow::importEntries()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import entries into %1").arg(currentPage()->title()), NativeFolder::nearestTextFolder(m_folder),
        tr("Level files and sheets (*.csv *.dat *.tsv *.txt);;All files (*)"));
    if (!path.isEmpty())
        currentPage()->importFile(path);
}

void EditorWindow::playSet()
{
    if (!m_actions.play || m_folder.isEmpty())
        return;
    commitEdits();
    // The quiz reads the files, so unsaved changes are saved first or the play is dropped; Cancel
    // or a failed save returns here.
    if (isModified()) {
        QMessageBox question(QMessageBox::Question, tr("Play this set"),
                             tr("The quiz plays the files as they are saved. Save the changes first?"),
                             QMessageBox::Save | QMessageBox::Cancel, this);
        question.setObjectName(QStringLiteral("saveBeforePlayingQuestion"));
        question.setDefaultButton(QMessageBox::Save);
        if (question.exec() != QMessageBox::Save || !save())
            return;
    }
    if (!confirmRefusedLevels())
        return;
    m_actions.play(this, m_folder);
}

bool EditorWindow::confirmRefusedLevels()
{
    QStringList refused;
    for (const LevelPage *page : m_pages) {
        // Playable levels are passed over; each other level gives one line, "title (file):
        // reason".
        if (page->check().playable)
            continue;
        // A level left empty has no file yet: that is what the quiz says.
        LevelFileVerdict missing;
        missing.refusal = LevelFileVerdict::Refusal::Missing;
        const QString reason = page->document().exists() ? page->check().refusal : missing.reason();
        refused << tr("%1 (%2): %3").arg(page->title(), QFileInfo(page->path()).fileName(), reason);
    }
    if (refused.isEmpty())
        return true;
    QMessageBox question(QMessageBox::Warning, tr("Play this set"),
                         tr("The quiz stops with a message when a child picks one of these levels:\n\n%1\n\nPlay "
                            "the set all the same?")
                             .arg(refused.join(u'\n')),
                         QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("refusedLevelsQuestion"));
    QPushButton *play = question.addButton(tr("Play all the same"), QMessageBox::AcceptRole);
    play->setObjectName(QStringLiteral("playAnywayButton"));
    // Cancel is the default, so Enter does not play a set with refused levels.
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    // Escape or Cancel leave some button other than play as the one clicked, so the answer is
    // false.
    return question.clickedButton() == play;
}

void EditorWindow::printReadingTest()
{
    if (!m_folder.isEmpty())
        ReadingTestDialog::print(this, readingTestSource());
}

void EditorWindow::saveReadingTestAsPdf()
{
    if (!m_folder.isEmpty())
        ReadingTestDialog::savePdf(this, readingTestSource());
}

ReadingTestSource EditorWindow::readingTestSource()
{
    commitEdits();
    ReadingTestSource source;
    // The title is the last name in the set folder's shown path: a folder shown as C:/Sets/Spring
    // gives "Spring".
    source.title = QFileInfo(QDir::fromNativeSeparators(NativeFolder::displayPath(m_folder))).fileName();
    source.folder = m_folder;
    source.currentLevel = currentPage()->level();
    for (const LevelPage *page : m_pages) {
        // Every level goes in, in order, with its entries as the model holds them now, unsaved
        // edits included; currentLevel says which level is in view.
        ReadingTest::Level level{page->title(), {}};
        for (const LevelEntry &entry : page->model()->entries())
            level.entries.append({entry.prompt, entry.answer});
        source.levels.append(level);
    }
    return source;
}

void EditorWindow::addToMenu()
{
    if (!m_actions.addToMenu || m_folder.isEmpty())
        return;
    m_actions.addToMenu(this, m_folder);
    // The action's outcome is not taken from it: whether the set is in the menu is asked anew, and
    // the two menu commands follow.
    learnWhetherInMenu();
    updateActions();
}

void EditorWindow::removeFromMenu()
{
    if (!m_actions.removeFromMenu || m_folder.isEmpty())
        return;
    m_actions.removeFromMenu(this, m_folder);
    // As after adding: the menu state is asked again rather than assumed.
    learnWhetherInMenu();
    updateActions();
}

void EditorWindow::changeEvent(QEvent *event)
{
    // Back from another program, which may have changed a file: the watch
    // tells of most changes, a look on return of the rest.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_folder.isEmpty()) {
        for (LevelDocument *document : m_documents)
            document->lookAtDisk();
    }
    QMainWindow::changeEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // Committed first, so that a cell being typed in counts among the unsaved changes the question
    // lists.
    commitEdits();
    if (settleChanges())
        event->accept();
    else
        event->ignore();
}

bool EditorWindow::settleChanges()
{
    QStringList changed;
    for (const LevelPage *page : m_pages) {
        if (page->isModified())
            changed << page->title();
    }
    if (changed.isEmpty())
        return true;
    QMessageBox question(
        QMessageBox::Warning, tr("Unsaved changes"),
        tr("These levels have changes that are not saved: %1.\nSave them?").arg(changed.join(tr(", "))),
        QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("unsavedChangesQuestion"));
    // Save all is the default. It goes through save(), which can fail and then keeps the window or
    // the current set open.
    question.setDefaultButton(QMessageBox::SaveAll);
    switch (question.exec()) {
    case QMessageBox::SaveAll:
        return save();
    case QMessageBox::Discard:
        // Discard returns true without touching the pages; the caller then closes the window or
        // opens another folder over them.
        return true;
    // Cancel and Escape keep everything as it is.
    default:
        return false;
    }
}

void EditorWindow::commitEdits()
{
    // Only the current page's open edit is committed.
    if (LevelPage *page = currentPage())
        page->commitEdit();
}

void EditorWindow::updatePageTab(LevelPage *page)
{
    // Each change of a tab lays the tab bar out anew: change only what changed.
    const int tab = m_tabs->indexOf(page);
    // A modified page shows its title followed by " *".
    const QString text = page->isModified() ? tr("%1 *").arg(page->title()) : page->title();
    if (m_tabs->tabText(tab) != text)
        m_tabs->setTabText(tab, text);
    const std::optional<PageReading::Severity> worst = page->worst();
    const QIcon icon = worst ? EditorIcons::severity(*worst) : QIcon();
    // Icons are compared by cache key, so the same icon set again does not lay out the tab bar
    // anew.
    if (m_tabs->tabIcon(tab).cacheKey() != icon.cacheKey())
        m_tabs->setTabIcon(tab, icon);
    QString tip;
    // An unplayable level's refusal takes precedence over the count to look at; a playable page
    // with nothing to look at gets an empty tip.
    if (!page->check().playable)
        tip = tr("The quiz will not play this level: %1").arg(page->check().refusal);
    else if (page->toLookAt() > 0)
        tip = tr("To look at: %1").arg(page->toLookAt());
    m_tabs->setTabToolTip(tab, tip);
}

void EditorWindow::updateActions()
{
    const bool open = !m_folder.isEmpty();
    // currentPage() is asked only once a folder is open.
    const bool editable = open && currentPage()->isEditable();
    for (QAction *action : m_pageActions)
        action->setEnabled(editable);
    // A draft in the current page's open cell also enables Save, even when no page holds a change
    // yet.
    m_save->setEnabled(isModified() || (open && currentPage()->hasDraft()));
    m_undo->setEnabled(open && m_undoGroup->canUndo());
    m_redo->setEnabled(open && m_undoGroup->canRedo());
    m_newSet->setEnabled(bool(m_actions.newSetFromShippedFiles));
    m_newEmptySet->setEnabled(bool(m_actions.newEmptySet));
    m_play->setEnabled(open && bool(m_actions.play));
    m_print->setEnabled(open);
    m_savePdf->setEnabled(open);
    const bool menuKnown = bool(m_actions.isInMenu);
    // Without isInMenu, both menu commands stay enabled while a folder is open, since the state is
    // not known; with it, only the command that would change the state is enabled.
    m_addToMenu->setEnabled(open && m_actions.addToMenu && !(menuKnown && m_inMenu));
    m_removeFromMenu->setEnabled(open && m_actions.removeFromMenu && !(menuKnown && !m_inMenu));
    // Drives the modified mark in the title that openFolder sets.
    setWindowModified(isModified());
}

void EditorWindow::learnWhetherInMenu()
{
    // False when no folder is open or there is no way to ask.
    m_inMenu = !m_folder.isEmpty() && m_actions.isInMenu && m_actions.isInMenu(m_folder);
}

void EditorWindow::about()
{
    // The name and version are those set on the application at startup by runEditor and
    // nameTheEditor.
    QMessageBox::about(this, tr("About"),
                       tr("%1 %2\n\nEdits the level files of もじのもり, checks them as the quiz reads them, "
                          "and saves them in the encoding they came in.")
                           .arg(QApplication::applicationDisplayName(), QApplication::applicationVersion()));
}
