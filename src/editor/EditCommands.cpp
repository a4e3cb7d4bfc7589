/*
 * Implements the page's undoable commands by calling LevelTableModel's writeCell, insertRaw,
 * removeRaw and swapRaw. Each command records, when it is constructed, what it needs to go both
 * ways: the cell's old and new text, the inserted entries, the removed runs with their entries, or
 * the moved rows and their direction.
 */
#include "EditCommands.h"

#include "LevelTableModel.h"

#include <QCoreApplication>

namespace {

// Only a context for tr, so the command names are translated under EditCommands.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EditCommands)
};

} // namespace

// Rows are counted from zero in the model and from one in the name: row 0 gives "Edit prompt 1".
// Any column other than Prompt is named an answer.
EditCellCommand::EditCellCommand(LevelTableModel &model, int row, int column, QString before, QString after)
    : QUndoCommand(column == LevelTableModel::Prompt ? Text::tr("Edit prompt %1").arg(row + 1)
                                                     : Text::tr("Edit answer %1").arg(row + 1))
    , m_model(model)
    , m_row(row)
    , m_column(column)
    , m_before(std::move(before))
    , m_after(std::move(after))
{}

void EditCellCommand::redo()
{
    m_model.writeCell(m_row, m_column, m_after);
}

void EditCellCommand::undo()
{
    m_model.writeCell(m_row, m_column, m_before);
}

InsertRowsCommand::InsertRowsCommand(LevelTableModel &model, int row, LevelEntries entries, const QString &text)
    : QUndoCommand(text)
    , m_model(model)
    , m_row(row)
    , m_entries(std::move(entries))
{}

void InsertRowsCommand::redo()
{
    m_model.insertRaw(m_row, m_entries);
}

void InsertRowsCommand::undo()
{
    m_model.removeRaw(m_row, int(m_entries.size()));
}

RemoveRowsCommand::RemoveRowsCommand(LevelTableModel &model, const QList<int> &rows)
    : QUndoCommand(Text::tr("Delete rows"))
    , m_model(model)
{
    // Groups the rows into runs of neighbours: rows 2, 3, 4 and 7 give a run at 2 with three
    // entries and a run at 7 with one. The entries are copied from the model now, before anything
    // is removed, so that undo can put them back.
    for (const int row : rows) {
        if (m_runs.isEmpty() || m_runs.last().first + m_runs.last().entries.size() != row)
            m_runs.append(Run{row, {}});
        m_runs.last().entries.append(model.entries().at(row));
    }
}

void RemoveRowsCommand::redo()
{
    // From the bottom up, so that each run's row numbers still hold.
    for (auto run = m_runs.crbegin(); run != m_runs.crend(); ++run)
        m_model.removeRaw(run->first, int(run->entries.size()));
}

void RemoveRowsCommand::undo()
{
    // Top down, the reverse of redo: the run at 2 goes back first, so that the run at 7 lands at
    // its old row again.
    for (const Run &run : m_runs)
        m_model.insertRaw(run.first, run.entries);
}

MoveRowsCommand::MoveRowsCommand(LevelTableModel &model, QList<int> rows, int delta)
    : QUndoCommand(delta < 0 ? Text::tr("Move rows up") : Text::tr("Move rows down"))
    , m_model(model)
    , m_rows(std::move(rows))
    , m_delta(delta)
{}

void MoveRowsCommand::move(const QList<int> &rows, int delta)
{
    // Upward from the top, downward from the bottom: each row swaps with a
    // neighbour that is not itself moving yet.
    if (delta < 0) {
        // Moving up, the row above each moving row is passed to swapRaw. For rows 3 and 4, row 3
        // moves to 2 first, then row 4 moves to 3.
        for (const int row : rows)
            m_model.swapRaw(row - 1);
    } else {
        // Moving down, the last row goes first, and each row is passed to swapRaw with the one
        // below it.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            m_model.swapRaw(*row);
    }
}

void MoveRowsCommand::redo()
{
    move(m_rows, m_delta);
}

void MoveRowsCommand::undo()
{
    // After redo, the rows sit at their old numbers plus delta, and moving them back by the
    // opposite delta restores the order. Rows 3 and 4 moved down are at 4 and 5, and they move up
    // again to 3 and 4.
    QList<int> moved = m_rows;
    for (int &row : moved)
        row += m_delta;
    move(moved, -m_delta);
}
