#pragma once

#include <QStyledItemDelegate>

// Edits a cell in a line editor and tells of every change of its text as it
// is typed, so that the page can be checked before the edit is committed.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void draftChanged(const QModelIndex &index, const QString &text);
};
