#pragma once

#include <QDir>
#include <QString>

#include <cstdint>

struct QuestionBank;

// The quiz's levels, 1 .. LevelCount, each played from a file of its own: the
// one count of levels, for the quiz, the editor and a set's folder.
inline constexpr int LevelCount = 6;

// "1gkanji.dat" … "6gkanji.dat": the file of each level 1 .. LevelCount.
[[nodiscard]] QString levelFileName(int level);

// Reads the level file `fileName` from `folder` into `bank` from entry 0 on
// and returns how many entries it holds; entries from that count up are
// left as they were. Throws LevelFileError, with the verdict's reason, when
// the quiz cannot play from it.
std::int16_t loadLevelFile(const QDir &folder, const QString &fileName, QuestionBank &bank);
