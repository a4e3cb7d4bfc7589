#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

class QUndoStack;

// The table of a page with the habits of a spreadsheet: Enter commits a
// cell and moves down, Enter on the last row and Tab on its last cell add a
// row, so that a list is typed from start to end without the mouse. A row
// added so is taken back when the teacher leaves it empty, so that no empty
// entry is saved because of a key pressed once too often.
class LevelTableView : public QTableView
{
    Q_OBJECT

public:
    // Rows are added and taken back as changes on `undoStack`, the page's.
    explicit LevelTableView(QUndoStack &undoStack, QWidget *parent = nullptr);

    // Takes back the row that Enter or Tab added while it is still empty
    // and its adding the last change: before the page is saved or a change
    // undone, and when the cursor leaves it.
    void dropEmptyAddedRow();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    // The cell below the current one; past the last row, the prompt of a
    // row added for it, unless the last row is empty itself.
    [[nodiscard]] QModelIndex cellBelow();
    // A new row after the last, when the last has something in it.
    [[nodiscard]] QModelIndex addedRow();

    QUndoStack &m_undoStack;
    QPersistentModelIndex m_added; // the row Enter or Tab added
    int m_addedAt = -1;            // the undo stack's index once it was added
};
