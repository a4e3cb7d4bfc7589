#include "LevelTableView.h"

#include "LevelTableModel.h"
#include "TableEdits.h"

#include <QKeyEvent>
#include <QUndoStack>

#include <algorithm>

namespace {

bool isEmpty(const LevelEntry &entry)
{
    return entry.prompt.trimmed().isEmpty() && entry.answer.trimmed().isEmpty();
}

} // namespace

LevelTableView::LevelTableView(QUndoStack &undoStack, QWidget *parent)
    : QTableView(parent)
    , m_undoStack(undoStack)
{}

void LevelTableView::dropEmptyAddedRow()
{
    auto *levelModel = qobject_cast<LevelTableModel *>(model());
    const int row = m_added.row();
    const bool drop = m_added.isValid() && row == levelModel->rowCount() - 1 && isEmpty(levelModel->entries().at(row))
        && m_undoStack.index() == m_addedAt;
    m_added = QPersistentModelIndex();
    if (!drop)
        return;
    // Undone, the adding selects the last row whole; the cursor stays where
    // the teacher put it, or goes up from the row taken back.
    const int column = std::max(currentIndex().column(), 0);
    const QPersistentModelIndex cursor = currentIndex().row() == row ? QModelIndex() : currentIndex();
    m_undoStack.undo();
    setCurrentIndex(cursor.isValid() ? QModelIndex(cursor) : levelModel->index(row - 1, column));
}

void LevelTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Not at once: the cursor also moves while a change is done or undone,
    // and the undo stack must not be used from inside one of its changes.
    if (m_added.isValid() && current.row() != m_added.row()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_added.isValid() && currentIndex().row() != m_added.row())
                    dropEmptyAddedRow();
            },
            Qt::QueuedConnection);
    }
}

QModelIndex LevelTableView::addedRow()
{
    auto *levelModel = qobject_cast<LevelTableModel *>(model());
    const int last = levelModel->rowCount() - 1;
    if (last < 0 || isEmpty(levelModel->entries().at(last)))
        return {};
    const QModelIndex added = levelModel->index(TableEdits::appendRow(*levelModel), LevelTableModel::Prompt);
    m_added = added;
    m_addedAt = m_undoStack.index();
    return added;
}

QModelIndex LevelTableView::cellBelow()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return {};
    if (current.row() + 1 < model()->rowCount())
        return model()->index(current.row() + 1, current.column());
    return addedRow();
}

QModelIndex LevelTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (cursorAction == MoveNext && current.isValid() && current.row() == model()->rowCount() - 1
        && current.column() == model()->columnCount() - 1) {
        // Past the last cell comes a new row, not the first cell again.
        return addedRow();
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void LevelTableView::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && state() != EditingState) {
        const QModelIndex below = cellBelow();
        if (below.isValid())
            setCurrentIndex(below);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void LevelTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Enter in a cell: committed, and on to the next row as in a spreadsheet.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        const QModelIndex below = cellBelow();
        if (below.isValid())
            setCurrentIndex(below);
    }
}
