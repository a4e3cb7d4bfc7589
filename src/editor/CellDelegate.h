#pragma once

#include <QStyledItemDelegate>

// Edits a cell in a line editor and tells of every change of its text as it
// is typed, so that the page can be checked before the edit is committed.
// Prompts are drawn and typed larger than answers: a teacher reads the
// kanji of a row at a glance.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The font of the prompts, from that of the answers.
    [[nodiscard]] static QFont promptFont(QFont answers);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    // The keys of undo and redo belong to the cell while its own typing can
    // be undone or redone, and to the page otherwise; the key of paste
    // belongs to the page when the clipboard holds rows.
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void draftChanged(const QModelIndex &index, const QString &text);
};
