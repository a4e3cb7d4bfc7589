#pragma once

#include "quiz/LevelFileReading.h"

#include <QString>

// What mojinomori-check prints of a level file for teachers who write their
// own: the encoding the quiz reads it in, its entries, the first and the
// last, and every problem with its line, as LevelFileReading found them.
namespace LevelFileCheck {

// The reading in the user's language, one problem a line, each line
// starting with `name` (and the line number) as compilers do.
[[nodiscard]] QString format(const QString &name, const LevelFileReading &reading);

} // namespace LevelFileCheck
