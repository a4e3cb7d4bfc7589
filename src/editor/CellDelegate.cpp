#include "CellDelegate.h"

#include "LevelTableModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

QFont CellDelegate::promptFont(QFont answers)
{
    answers.setPointSizeF(answers.pointSizeF() * 1.4);
    return answers;
}

void CellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == LevelTableModel::Prompt)
        option->font = promptFont(option->font);
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setObjectName(QStringLiteral("cellEditor"));
        if (index.column() == LevelTableModel::Prompt)
            line->setFont(promptFont(line->font()));
        const QPersistentModelIndex cell(index);
        // The signal is not const, and an editor is made by a const function.
        auto *delegate = const_cast<CellDelegate *>(this);
        connect(line, &QLineEdit::textEdited, delegate, [delegate, cell](const QString &text) {
            if (cell.isValid())
                emit delegate->draftChanged(cell, text);
        });
    }
    return editor;
}

bool CellDelegate::eventFilter(QObject *object, QEvent *event)
{
    // A line editor claims these keys before any shortcut of the window can
    // have them, even with nothing to undo: after a row was inserted and its
    // cell opened, Ctrl+Z did nothing at all. Filtered out here, the key
    // goes to the window's command, which commits the cell first.
    auto *line = qobject_cast<QLineEdit *>(object);
    if (line && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
        if ((key->matches(QKeySequence::Undo) && !line->isUndoAvailable())
            || (key->matches(QKeySequence::Redo) && !line->isRedoAvailable())
            || (key->matches(QKeySequence::Paste) && (clipboard.contains(u'\t') || clipboard.contains(u'\n'))))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
