#pragma once

#include "LevelFolder.h"
#include "LevelTableModel.h"

#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>

#include <algorithm>

// Four entries the check finds nothing wrong with, and a page's cells and
// selection as short lists that a failed comparison shows at a glance.
inline const Entries Four{{QStringLiteral("一"), QStringLiteral("イチ")},
                          {QStringLiteral("二"), QStringLiteral("ニ")},
                          {QStringLiteral("三"), QStringLiteral("サン")},
                          {QStringLiteral("四"), QStringLiteral("シ")}};

// The prompts (or answers) of a page, one space between them.
inline QString prompts(const LevelTableModel *model, int column = LevelTableModel::Prompt)
{
    QStringList list;
    for (const LevelEntry &entry : model->entries())
        list << (column == LevelTableModel::Prompt ? entry.prompt : entry.answer);
    return list.join(u' ');
}

inline QString answers(const LevelTableModel *model)
{
    return prompts(model, LevelTableModel::Answer);
}

// The rows selected whole, ascending.
inline QList<int> selectedRows(const QTableView *table)
{
    QList<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}
