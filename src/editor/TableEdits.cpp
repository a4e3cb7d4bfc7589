/*
 * Carries out a page's table-wide edits. placeFor() turns the view's selection and current cell
 * into a Place, and describe() words it for the import dialog. put() removes the replaced rows and
 * inserts the new ones inside one undo macro. paste() and importFile() get their entries from
 * SheetText, through the dialog when askForEntries() wants it, then hand them to put().
 */
#include "TableEdits.h"

#include "LevelTableModel.h"
#include "PageReading.h"
#include "SheetImportDialog.h"
#include "SheetText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <numeric>

namespace TableEdits {

namespace {

// Gives these free functions tr() with TableEdits as the translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TableEdits)
};

bool isEmptyRow(const LevelTableModel &model, int row)
{
    const LevelEntry &entry = model.entries().at(row);
    return entry.prompt.trimmed().isEmpty() && entry.answer.trimmed().isEmpty();
}

// The entries of a sheet as the teacher accepts them; none when the
// teacher cancels.
LevelEntries askForEntries(QWidget *parent, const SheetText::Sheet &sheet, const Place &place, bool alwaysAsk)
{
    // Without alwaysAsk, a sheet that needs no look gets the guessed mapping with no dialog. A
    // cancelled dialog gives an empty list, which callers take as nothing to add.
    if (!alwaysAsk && !SheetImportDialog::needsALook(sheet))
        return SheetText::apply(sheet, SheetText::guessMapping(sheet)).entries;
    SheetImportDialog dialog(sheet, describe(place), parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.entries();
}

} // namespace

Place placeFor(const QTableView &view)
{
    // Requires the view's model to be a LevelTableModel itself, not a proxy.
    const auto *model = qobject_cast<const LevelTableModel *>(view.model());
    Place place{model->rowCount(), {}};
    const QItemSelectionModel *selection = view.selectionModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (selection->isRowSelected(row, {}))
            place.replaced.append(row);
    }
    // Rows 2, 3 and 5 selected whole give row 2, with those three replaced. A single selected row
    // is dropped, and the current cell decides instead.
    if (place.replaced.size() > 1) {
        place.row = place.replaced.first();
        return place;
    }
    place.replaced.clear();
    const QModelIndex current = view.currentIndex();
    if (current.isValid()) {
        place.row = current.row();
        // An empty current row is replaced rather than pushed down, so pasting into a fresh row
        // fills it.
        if (isEmptyRow(*model, current.row()))
            place.replaced.append(current.row());
    }
    return place;
}

QString describe(const Place &place)
{
    if (place.replaced.isEmpty())
        return Text::tr("They go in at row %1; the rows from there move down.").arg(place.row + 1);
    if (place.replaced.size() == 1)
        return Text::tr("They take the place of row %1.").arg(place.replaced.first() + 1);
    return Text::tr("They take the place of the %1 rows selected, from row %2.")
        .arg(place.replaced.size())
        .arg(place.replaced.first() + 1);
}

void put(LevelTableModel &model, QUndoStack &undoStack, const Place &place, const LevelEntries &entries,
         const QString &what)
{
    // Nothing is done for no entries, so no empty macro lands on the undo stack.
    if (entries.isEmpty())
        return;
    undoStack.beginMacro(what);
    // Removing first works because the replaced rows ascend from place.row. After they go,
    // place.row is where the first of them was, and the new entries start there. The macro makes
    // both one undo step.
    model.removeEntries(place.replaced);
    model.insertEntries(place.row, entries, what);
    undoStack.endMacro();
}

bool paste(QTableView &view, LevelTableModel &model, QUndoStack &undoStack, const QString &text)
{
    QString oneLine = text;
    // Trailing line breaks are stripped, so a single cell copied with a line break after it still
    // counts as one cell.
    while (oneLine.endsWith(u'\n') || oneLine.endsWith(u'\r'))
        oneLine.chop(1);
    // Commas do not split here: "アク、わるい" or "a,b" goes into the current cell as it is.
    const bool oneCell = !oneLine.contains(u'\t') && !oneLine.contains(u'\n') && !oneLine.contains(u'\r');
    if (oneCell && view.currentIndex().isValid()) {
        const QModelIndex cell = view.currentIndex();
        // Returns false without a change when the cell already holds the text or setData() refuses
        // it.
        return cell.data().toString() != oneLine && model.setData(cell, oneLine);
    }
    const Place place = placeFor(view);
    const SheetText::Sheet sheet = SheetText::parse(text);
    const LevelEntries entries = askForEntries(&view, sheet, place, false);
    put(model, undoStack, place, entries, Text::tr("Paste rows"));
    return !entries.isEmpty();
}

bool importFile(QTableView &view, LevelTableModel &model, QUndoStack &undoStack, const QString &path)
{
    const QString title = Text::tr("Add questions from a file");
    const PageReading::FileBytes file = PageReading::load(path);
    if (!file.failure.isEmpty()) {
        QMessageBox::warning(&view, title, Text::tr("%1 cannot be read: %2").arg(path, file.failure));
        return false;
    }
    // Even a sheet is read this way, since the reading also gives the encoding used to decode it.
    const PageReading::Contents contents = PageReading::read(file.bytes);
    const Place place = placeFor(view);
    // A .dat suffix, in any case, marks a level file, whose entries go in as the quiz reads them
    // without the dialog.
    const bool levelFile = QFileInfo(path).suffix().compare(QStringLiteral("dat"), Qt::CaseInsensitive) == 0;
    const SheetText::Sheet sheet =
        levelFile ? SheetText::Sheet{} : SheetText::parse(SheetText::decode(file.bytes, contents.encoding));
    if (levelFile ? contents.entries.isEmpty() : sheet.rows.isEmpty()) {
        QMessageBox::information(&view, title, Text::tr("%1 holds no questions.").arg(path));
        return false;
    }
    const LevelEntries entries = levelFile ? contents.entries : askForEntries(&view, sheet, place, true);
    if (entries.isEmpty())
        return false; // the teacher cancelled
    put(model, undoStack, place, entries, Text::tr("Add questions from a file"));
    return true;
}

int appendRow(LevelTableModel &model)
{
    const int row = model.rowCount();
    // The new row number is the old row count, e.g. 5 on a page of 5 rows.
    model.insertEntries(row, {LevelEntry{}}, Text::tr("Add a row"));
    return row;
}

bool clearLevel(QWidget *parent, LevelTableModel &model, QUndoStack &undoStack, const QString &level)
{
    const int rows = model.rowCount();
    if (rows == 0)
        return false;
    const QString what = Text::tr("Clear %1").arg(level);
    // Up to RowsRemovedWithoutAsking rows go at once. Beyond that Cancel is the default and only
    // the Remove all button goes ahead, so closing the box cancels too.
    if (rows > RowsRemovedWithoutAsking) {
        QMessageBox question(QMessageBox::Question, what,
                             Text::tr("Remove all %1 questions of %2? Undo brings them back.").arg(rows).arg(level),
                             QMessageBox::Cancel, parent);
        question.setObjectName(QStringLiteral("clearLevelQuestion"));
        QPushButton *clear = question.addButton(Text::tr("Remove all"), QMessageBox::DestructiveRole);
        clear->setObjectName(QStringLiteral("clearLevelButton"));
        question.setDefaultButton(QMessageBox::Cancel);
        question.exec();
        if (question.clickedButton() != clear)
            return false;
    }
    QList<int> all(rows);
    std::iota(all.begin(), all.end(), 0);
    undoStack.beginMacro(what);
    model.removeEntries(all);
    undoStack.endMacro();
    return true;
}

} // namespace TableEdits
