/*
 * Holds one level's entries as a two-column table of prompt and answer, plus per-row marks from
 * the check. Edits come in through setData, insertEntries, removeEntries and moveEntries, which
 * clean or validate their input and push an undo command. The commands then call writeCell,
 * insertRaw, removeRaw or swapRaw, which change m_entries, notify attached views and emit touched.
 * setProblems folds check results into m_marks, which data and headerData read for icons and
 * tooltips. setEntries replaces everything without an undo entry.
 */
#include "LevelTableModel.h"

#include "EditCommands.h"
#include "EditorIcons.h"
#include "LevelText.h"

#include <QUndoStack>

#include <algorithm>

LevelTableModel::LevelTableModel(QUndoStack &undoStack, QObject *parent)
    : QAbstractTableModel(parent)
    , m_undoStack(undoStack)
{}

void LevelTableModel::setEntries(LevelEntries entries)
{
    // Marks are keyed by row number, so they are dropped with the rows they described until
    // setProblems fills them again.
    beginResetModel();
    m_entries = std::move(entries);
    m_marks.clear();
    endResetModel();
}

int LevelTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int LevelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString LevelTableModel::cell(int row, int column) const
{
    const LevelEntry &entry = m_entries.at(row);
    // Any column other than Prompt reads the answer.
    return column == Prompt ? entry.prompt : entry.answer;
}

QVariant LevelTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(index.row(), index.column());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // A row's messages become one tooltip, one per line; the same text serves accessibility.
        if (const QStringList messages = rowMessages(index.row()); !messages.isEmpty())
            return messages.join(u'\n');
        return {};
    default:
        return {};
    }
}

QVariant LevelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole)
            return {};
        return section == Prompt ? tr("Prompt") : tr("Answer");
    }
    // Rows past the end get nothing, since marks and line numbers exist only for rows that are
    // present.
    if (section < 0 || section >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return section + 1; // the line of the file that saving writes
    case Qt::DecorationRole:
        if (const std::optional<PageReading::Severity> severity = rowSeverity(section))
            return EditorIcons::severity(*severity);
        return {};
    case Qt::ToolTipRole:
        if (const QStringList messages = rowMessages(section); !messages.isEmpty())
            return messages.join(u'\n');
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags LevelTableModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool LevelTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // The comparison is made after cleaning, so an edit that cleaning turns back into the old text
    // pushes no command; true is still returned so the view takes the edit as accepted.
    const QString text = LevelText::cleanCell(value.toString());
    const QString before = cell(index.row(), index.column());
    if (text != before)
        m_undoStack.push(new EditCellCommand(*this, index.row(), index.column(), before, text));
    return true;
}

void LevelTableModel::insertEntries(int row, const LevelEntries &entries, const QString &what)
{
    // row == rowCount() appends at the end; an empty list or a row outside 0..rowCount() pushes
    // nothing.
    if (row < 0 || row > rowCount() || entries.isEmpty())
        return;
    // The command is given text that is already cleaned, so redo and undo replay it exactly.
    LevelEntries clean = entries;
    for (LevelEntry &entry : clean) {
        entry.prompt = LevelText::cleanCell(entry.prompt);
        entry.answer = LevelText::cleanCell(entry.answer);
    }
    m_undoStack.push(new InsertRowsCommand(*this, row, clean, what));
}

namespace {

// Ascending, without repeats or rows outside 0..rowCount-1.
QList<int> validRows(QList<int> rows, int rowCount)
{
    // For example, {3, 1, 3, 9} with rowCount 5 becomes {1, 3}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([rowCount](int row) { return row < 0 || row >= rowCount; });
    return rows;
}

} // namespace

void LevelTableModel::removeEntries(QList<int> rows)
{
    rows = validRows(std::move(rows), rowCount());
    if (!rows.isEmpty())
        m_undoStack.push(new RemoveRowsCommand(*this, rows));
}

bool LevelTableModel::moveEntries(QList<int> rows, int delta)
{
    rows = validRows(std::move(rows), rowCount());
    // The block moves as a whole or not at all: rows {0, 2} moved up are refused because row 0 is
    // already at the top.
    if (rows.isEmpty() || (delta != -1 && delta != 1))
        return false;
    if ((delta < 0 && rows.first() == 0) || (delta > 0 && rows.last() == rowCount() - 1))
        return false;
    m_undoStack.push(new MoveRowsCommand(*this, rows, delta));
    return true;
}

void LevelTableModel::setProblems(const QList<PageReading::Problem> &problems)
{
    QHash<int, RowMark> marks;
    for (const PageReading::Problem &problem : problems) {
        for (const int row : problem.rows) {
            // The entry is created even for a note, so a row with only notes keeps its messages
            // with no severity.
            RowMark &mark = marks[row];
            // A note needs nothing done: it is told, but marks no row.
            if (problem.severity != PageReading::Severity::Note)
                mark.severity = std::max(mark.severity.value_or(problem.severity), problem.severity);
            // A message repeated for one row is kept only once.
            if (!mark.messages.contains(problem.message))
                mark.messages.append(problem.message);
        }
    }
    // Only the row headers show the marks, and only the rows whose mark
    // changed are told of: the header then measures all its rows again. The
    // tooltips are asked for when shown; telling the view of a change to the
    // cells' would make it reload the text of a cell being typed, which
    // checking as the teacher types changes often.
    int first = rowCount();
    int last = -1;
    // Only keys in `these` are visited, so comparing both ways catches rows that gained, lost or
    // changed a severity. For example, old {2: warning} and new {5: warning} give rows 2..5.
    const auto compare = [&](const QHash<int, RowMark> &these, const QHash<int, RowMark> &those) {
        for (auto mark = these.cbegin(); mark != these.cend(); ++mark) {
            if (mark.key() < rowCount() && mark->severity != those.value(mark.key()).severity) {
                first = std::min(first, mark.key());
                last = std::max(last, mark.key());
            }
        }
    };
    compare(marks, m_marks);
    compare(m_marks, marks);
    m_marks = std::move(marks);
    // last stays -1 when no severity changed, so no signal is sent.
    if (last >= first)
        emit headerDataChanged(Qt::Vertical, first, last);
}

std::optional<PageReading::Severity> LevelTableModel::rowSeverity(int row) const
{
    if (const auto mark = m_marks.constFind(row); mark != m_marks.cend())
        return mark->severity;
    return std::nullopt;
}

QStringList LevelTableModel::rowMessages(int row) const
{
    return m_marks.value(row).messages;
}

void LevelTableModel::writeCell(int row, int column, const QString &text)
{
    LevelEntry &entry = m_entries[row];
    (column == Prompt ? entry.prompt : entry.answer) = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    // touched follows dataChanged, so the page sees the new text when it shows the cell.
    emit touched(row, row, column);
}

void LevelTableModel::insertRaw(int row, const LevelEntries &entries)
{
    // Inserting 3 entries at row 4 spans rows 4..6; insertEntries never passes an empty list.
    const int last = row + int(entries.size()) - 1;
    beginInsertRows({}, row, last);
    for (qsizetype i = 0; i < entries.size(); ++i)
        m_entries.insert(row + i, entries[i]);
    endInsertRows();
    emit touched(row, last, -1);
}

LevelEntries LevelTableModel::removeRaw(int row, int count)
{
    beginRemoveRows({}, row, row + count - 1);
    LevelEntries removed = m_entries.mid(row, count);
    m_entries.remove(row, count);
    endRemoveRows();
    // Points at the row that now sits where the removed block began, or at the new last row if the
    // block was at the end. With 5 rows, removing 3..4 gives min(3, 2) = 2; on an emptied table it
    // gives -1.
    const int next = std::min(row, rowCount() - 1);
    emit touched(next, next, -1);
    return removed;
}

void LevelTableModel::swapRaw(int upper)
{
    // Qt's destination is the row the moved row lands before, so moving upper + 1 before upper
    // swaps the pair.
    beginMoveRows({}, upper + 1, upper + 1, {}, upper);
    m_entries.swapItemsAt(upper, upper + 1);
    endMoveRows(); // the selection moves with the rows
}
