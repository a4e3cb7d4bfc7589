#pragma once

#include <QDir>
#include <QString>

#include <cstdint>

struct QuestionBank;

// "1gkanji.dat" … "6gkanji.dat": the file of each level 1..6.
[[nodiscard]] QString levelFileName(int level);

// Reads the level file `fileName` from `folder` into `bank` from entry 0 on
// and returns how many entries it holds. Throws LevelFileError, with the
// reason the player reads, when the file cannot be read or holds fewer than
// QuestionBank::MinimumAvailable entries with a prompt.
std::int16_t loadLevelFile(const QDir &folder, const QString &fileName, QuestionBank &bank);
