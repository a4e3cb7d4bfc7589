#include "CellDelegate.h"

#include <QLineEdit>
#include <QPersistentModelIndex>

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setObjectName(QStringLiteral("cellEditor"));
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
