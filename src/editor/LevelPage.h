#pragma once

#include "LevelEntry.h"
#include "LevelText.h"
#include "PageReading.h"
#include "quiz/LevelFileEncoding.h"

#include <QByteArray>
#include <QDir>
#include <QIcon>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class LevelTableModel;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableView;
class QUndoStack;

// One level file as a page: its entries in a table, what the check says of
// them beside their rows and in a list below, and why the quiz would refuse
// the page, if it would. Keeps the file's own bytes and encoding, so that
// saving writes the file as its teacher's editor did.
class LevelPage : public QWidget
{
    Q_OBJECT

public:
    enum class SaveResult {
        Saved,
        Cancelled,
        Failed
    };

    explicit LevelPage(int level, QWidget *parent = nullptr);
    ~LevelPage() override;

    [[nodiscard]] int level() const { return m_level; }
    // "Level 1" in the user's language.
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString path() const { return m_path; }

    // Reads the level's file from `folder`; a missing file makes an empty
    // page that saving turns into a new file.
    void open(const QDir &folder);

    // The file could be read (or is still to be made): the page can be edited.
    [[nodiscard]] bool isEditable() const { return m_failure.isEmpty(); }
    [[nodiscard]] bool isModified() const;
    // A cell's text is being typed and not yet committed.
    [[nodiscard]] bool hasDraft() const { return m_draft.cell.isValid(); }
    [[nodiscard]] const PageReading::Check &check() const { return m_check; }
    // What the tab shows: a refusal, or the worst problem; none when all is well.
    [[nodiscard]] std::optional<PageReading::Severity> worst() const;

    [[nodiscard]] QUndoStack *undoStack() const { return m_undoStack; }
    [[nodiscard]] LevelTableModel *model() const { return m_model; }
    [[nodiscard]] QTableView *table() const { return m_table; }

    // Writes the page to its file unless it is unchanged. Asks before saving
    // a Shift-JIS file as UTF-8 when a character does not fit.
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

signals:
    // Changed, saved, or checked afresh.
    void stateChanged();

private:
    struct Draft
    {
        QPersistentModelIndex cell;
        QString text;
    };

    void buildLayout();
    void recheck();
    void showProblems();
    void updateInfo();
    void showRows(int firstRow, int lastRow, int column);
    void showProblemRow(QListWidgetItem *item);
    void setDraft(const QModelIndex &cell, const QString &text);
    [[nodiscard]] QList<int> selectedRows() const;
    [[nodiscard]] int insertionRow() const;
    [[nodiscard]] bool askToSaveAsUtf8(const QList<LevelText::Unfit> &unfit);
    void selectCells(const QList<LevelText::Unfit> &unfit);

    int m_level;
    QString m_path;
    QString m_failure; // why the file cannot be read
    bool m_exists = false;
    QByteArray m_bytes; // the file as on disk
    LevelFileEncoding m_encoding = LevelFileEncoding::ShiftJis;
    bool m_layoutKept = false; // saving a change would lay the file out anew
    PageReading::Check m_check;
    bool m_problemsShown = false; // m_check's problems are in the model and the list
    Draft m_draft;

    std::array<QIcon, 3> m_severityIcons; // by severity, for the list
    QUndoStack *m_undoStack;
    LevelTableModel *m_model;
    QLabel *m_info = nullptr;
    QLabel *m_banner = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_problemsHeading = nullptr;
    QListWidget *m_problems = nullptr;
};
