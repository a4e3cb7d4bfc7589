#pragma once

#include "LevelEntry.h"

#include <QList>
#include <QString>

class LevelTableModel;
class QTableView;
class QUndoStack;
class QWidget;

// The changes a teacher makes to a page's table as a whole: rows from a
// spreadsheet or a file put where the teacher points, a row added past the
// last, the level cleared. Each is one undoable change on the page's stack.
namespace TableEdits {

// Where rows pasted or imported go: over the rows selected whole when there
// are several, else at the current row (taking its place when it is
// empty), else after the last. One row selected whole is no sign of a wish
// to replace it: the page selects a row to show where a change went.
struct Place
{
    int row = 0;         // where the first of them goes
    QList<int> replaced; // the rows they take the place of, ascending, from `row` on
};
[[nodiscard]] Place placeFor(const QTableView &view);
// The place in the user's language: "They go in at row 3."
[[nodiscard]] QString describe(const Place &place);

void put(LevelTableModel &model, QUndoStack &undoStack, const Place &place, const LevelEntries &entries,
         const QString &what);

// Text copied from a spreadsheet or elsewhere. A single piece of text goes
// into the current cell, whatever else is selected; rows go where placeFor() says, after the teacher
// has seen what they make when they are more than two plain columns.
// Returns whether the page changed.
bool paste(QTableView &view, LevelTableModel &model, QUndoStack &undoStack, const QString &text);

// The entries of a file: a level file as the quiz reads it; any other (CSV,
// or text saved by a spreadsheet) as a sheet whose columns the teacher maps.
// Returns whether the page changed.
bool importFile(QTableView &view, LevelTableModel &model, QUndoStack &undoStack, const QString &path);

// An empty row after the last; returns its number.
int appendRow(LevelTableModel &model);

// Removes every row of the page, asking first when there are many.
// `level` names the page. Returns whether it did.
bool clearLevel(QWidget *parent, LevelTableModel &model, QUndoStack &undoStack, const QString &level);

// More rows than this are not removed at once without a question.
inline constexpr int RowsRemovedWithoutAsking = 10;

} // namespace TableEdits
