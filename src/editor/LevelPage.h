#pragma once

#include "LevelEntry.h"
#include "LevelText.h"
#include "PageReading.h"
#include "quiz/LevelFileEncoding.h"

#include <QDir>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class DiskChangeBar;
class LevelDocument;
class LevelTableModel;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableView;
class QUndoStack;

// One level as a page: the entries of its document in a table, what the
// check says of them beside their rows and in a list below, why the quiz
// would refuse the page, if it would, and a bar when the file changed on
// disk. The document decides; the page shows it and asks the teacher the
// questions the document returns.
class LevelPage : public QWidget
{
    Q_OBJECT

public:
    enum class SaveResult {
        Saved,
        Cancelled,
        Failed
    };

    // Shows `document`, which lives at least as long as the page.
    explicit LevelPage(LevelDocument &document, QWidget *parent = nullptr);
    ~LevelPage() override;

    [[nodiscard]] int level() const;
    // "Level 1" in the user's language.
    [[nodiscard]] QString title() const;
    [[nodiscard]] static QString title(int level);
    [[nodiscard]] QString path() const;
    [[nodiscard]] LevelDocument &document() const { return m_document; }

    // Reads the level's file from `folder`; a missing file makes an empty
    // page that saving turns into a new file.
    void open(const QDir &folder);

    // The file could be read (or is still to be made): the page can be edited.
    [[nodiscard]] bool isEditable() const;
    [[nodiscard]] bool isModified() const;
    // A cell's text is being typed and not yet committed.
    [[nodiscard]] bool hasDraft() const { return m_draftCell.isValid(); }
    [[nodiscard]] const PageReading::Check &check() const;
    // What the tab shows: a refusal, or a warning; none when all is well or
    // the check has only notes, which need nothing done.
    [[nodiscard]] std::optional<PageReading::Severity> worst() const;
    // The problems the teacher should look at: the warnings, and answers
    // that list readings with a comma; not the notes.
    [[nodiscard]] int toLookAt() const;
    // The rows whose answers list readings with 、 or a comma where the quiz
    // wants ・.
    [[nodiscard]] const QList<int> &listCommaRows() const { return m_listCommaRows; }

    [[nodiscard]] QUndoStack *undoStack() const;
    [[nodiscard]] LevelTableModel *model() const;
    // The table; the page builds its widgets when first shown or asked for it.
    [[nodiscard]] QTableView *table();

    // Where review entries come from when a page has too few for the quiz:
    // the entries of the earlier levels, nearest first.
    void setReviewSource(std::function<LevelEntries()> source) { m_reviewSource = std::move(source); }

    // Writes the page to its file unless it is unchanged, asking what the
    // document cannot decide: a file changed on disk, a page the quiz would
    // refuse, characters Shift-JIS cannot hold.
    SaveResult save();
    // Commits the text of a cell being edited.
    void commitEdit();

public slots:
    void insertRow();
    void deleteRows();
    void moveUp();
    void moveDown();
    void copy();
    void cut();
    // Rows from a spreadsheet go over the rows selected or in at the current
    // row; a single piece of text goes into the current cell.
    void paste();
    // Adds the entries of a level file or a sheet where paste() puts rows.
    bool importFile(const QString &path);
    // Writes ・ for the commas between readings in every answer that has
    // them, as one change to undo.
    void useMiddleDots();

signals:
    // Changed, saved, or checked afresh.
    void stateChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class DiskChoice {
        Overwrite,
        UseDisk,
        Cancel
    };

    // The widgets are built on first need: a page not yet shown costs only
    // its document.
    void ensureBuilt();
    void buildLayout();
    void buildListCommaBar();
    void showCheck();
    void showProblems();
    void showListCommas();
    void updateInfo();
    void showDiskBar();
    void showReloadNote();
    void showRows(int firstRow, int lastRow, int column);
    void showProblemRow(QListWidgetItem *item);
    void setDraft(const QModelIndex &cell, const QString &text);
    [[nodiscard]] QList<int> selectedRows() const;
    [[nodiscard]] int insertionRow() const;
    [[nodiscard]] DiskChoice askAboutDiskChange(bool removed);
    [[nodiscard]] bool askToSaveRefused(const QString &refusal);
    [[nodiscard]] LevelEntries reviewEntries() const;
    [[nodiscard]] bool askToSaveAsUtf8(const QList<LevelText::Unfit> &unfit);
    void selectCells(const QList<LevelText::Unfit> &unfit);

    LevelDocument &m_document;
    PageReading::Check m_shownCheck;
    bool m_built = false;
    bool m_problemsShown = false; // m_shownCheck's problems are in the model (and the list, once built)
    bool m_reloadNoteDue = false; // read again from disk before the page was built
    QList<int> m_listCommaRows;   // as shown
    QPersistentModelIndex m_draftCell;
    std::function<LevelEntries()> m_reviewSource;

    QLabel *m_info = nullptr;
    QPushButton *m_detailsButton = nullptr;
    QLabel *m_details = nullptr;
    QFrame *m_listCommaBar = nullptr;
    QLabel *m_listCommaText = nullptr;
    QLabel *m_banner = nullptr;
    DiskChangeBar *m_diskBar = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_problemsHeading = nullptr;
    QListWidget *m_problems = nullptr;
    QCheckBox *m_showNotes = nullptr;
};
