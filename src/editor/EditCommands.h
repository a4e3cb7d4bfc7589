#pragma once

#include "LevelEntry.h"

#include <QList>
#include <QUndoCommand>

class LevelTableModel;

// The undoable changes of a page, one class a kind. Each keeps what it needs
// to put the entries back as they were.

// A cell's text replaced. Every finished edit of a cell is a change of its
// own, as a teacher thinks of it: typing is not merged further, since the
// editor commits only when the teacher leaves the cell.
class EditCellCommand : public QUndoCommand
{
public:
    EditCellCommand(LevelTableModel &model, int row, int column, QString before, QString after);
    void redo() override;
    void undo() override;

private:
    LevelTableModel &m_model;
    int m_row;
    int m_column;
    QString m_before;
    QString m_after;
};

// Entries inserted before `row`: new rows, pasted or imported ones.
class InsertRowsCommand : public QUndoCommand
{
public:
    InsertRowsCommand(LevelTableModel &model, int row, LevelEntries entries, const QString &text);
    void redo() override;
    void undo() override;

private:
    LevelTableModel &m_model;
    int m_row;
    LevelEntries m_entries;
};

// Rows removed, not necessarily next to one another.
class RemoveRowsCommand : public QUndoCommand
{
public:
    // `rows` ascending, without repeats.
    RemoveRowsCommand(LevelTableModel &model, const QList<int> &rows);
    void redo() override;
    void undo() override;

private:
    // Runs of neighbouring rows, each removed and put back as one.
    struct Run
    {
        int first = 0;
        LevelEntries entries;
    };
    LevelTableModel &m_model;
    QList<Run> m_runs;
};

// Rows moved one place up or down, each swapping with its neighbour.
class MoveRowsCommand : public QUndoCommand
{
public:
    // `rows` ascending, without repeats, none at the edge it moves toward.
    MoveRowsCommand(LevelTableModel &model, QList<int> rows, int delta);
    void redo() override;
    void undo() override;

private:
    void move(const QList<int> &rows, int delta);

    LevelTableModel &m_model;
    QList<int> m_rows;
    int m_delta;
};
