#pragma once

#include <QList>
#include <QString>

// One question of a level file as the editor holds it: the text asked and
// its answer, one row of a page.
struct LevelEntry
{
    QString prompt;
    QString answer;

    friend bool operator==(const LevelEntry &, const LevelEntry &) = default;
};

using LevelEntries = QList<LevelEntry>;
