#pragma once

#include "LevelEntry.h"
#include "PageReading.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <optional>

class QUndoStack;

// The entries of one level file, one row each, and the problems the check
// found on them. The one place that holds the entries: the view edits them
// through setData(), the page through the changes below; each change goes
// onto the undo stack as a command that undoes itself through the model.
class LevelTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Prompt,
        Answer,
        ColumnCount
    };

    explicit LevelTableModel(QUndoStack &undoStack, QObject *parent = nullptr);

    [[nodiscard]] const LevelEntries &entries() const { return m_entries; }
    // A file's entries as opened: no change to undo.
    void setEntries(LevelEntries entries);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    // An edit of a cell, as an undoable change. Line breaks are taken out.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Undoable changes. Rows out of range are ignored.
    // `what` names the change on the undo stack.
    void insertEntries(int row, const LevelEntries &entries, const QString &what);
    void removeEntries(QList<int> rows);
    // Moves each of `rows` one place up (delta -1) or down (+1), keeping
    // their order; nothing when one of them is already at the edge.
    bool moveEntries(QList<int> rows, int delta);

    // The problems the check found, told in their rows' tooltips; those
    // that need something done also marked beside them.
    void setProblems(const QList<PageReading::Problem> &problems);
    // The worst problem of a row; none for a row without problems or with
    // notes only.
    [[nodiscard]] std::optional<PageReading::Severity> rowSeverity(int row) const;
    [[nodiscard]] QStringList rowMessages(int row) const;

signals:
    // Rows a change or its undo has just touched (column -1: whole rows),
    // for the page to show them.
    void touched(int firstRow, int lastRow, int column);

private:
    // The changes themselves, which only the undo commands make.
    friend class EditCellCommand;
    friend class InsertRowsCommand;
    friend class RemoveRowsCommand;
    friend class MoveRowsCommand;
    void writeCell(int row, int column, const QString &text);
    void insertRaw(int row, const LevelEntries &entries);
    LevelEntries removeRaw(int row, int count);
    void swapRaw(int upper); // the rows upper and upper + 1

    struct RowMark
    {
        std::optional<PageReading::Severity> severity; // none for notes only
        QStringList messages;
    };

    [[nodiscard]] QString cell(int row, int column) const;

    QUndoStack &m_undoStack;
    LevelEntries m_entries;
    QHash<int, RowMark> m_marks;
};
