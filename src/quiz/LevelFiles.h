#pragma once

#include "LevelFileVerdict.h"

#include <QDir>
#include <QString>

#include <cstdint>

class QIODevice;
struct QuestionBank;

// "1gkanji.dat" … "6gkanji.dat": the file of each level 1..6.
[[nodiscard]] QString levelFileName(int level);

// Reads the level file at `path` into `bank` from entry 0 on, as the quiz
// plays it, and tells whether the quiz can play from it and why not.
[[nodiscard]] LevelFileVerdict readLevelFile(const QString &path, QuestionBank &bank);
// The same for the bytes of an open level file.
[[nodiscard]] LevelFileVerdict readLevelFile(QIODevice &device, QuestionBank &bank);

// Reads the level file `fileName` from `folder` into `bank` and returns how
// many entries it holds. Throws LevelFileError, with the verdict's reason,
// when the quiz cannot play from it.
std::int16_t loadLevelFile(const QDir &folder, const QString &fileName, QuestionBank &bank);
