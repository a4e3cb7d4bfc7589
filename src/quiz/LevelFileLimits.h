#pragma once

#include <QtGlobal>

// How much of a level file the quiz plays from, and how little it can play
// from. The reading, the quiz's bank and mojinomori-check all take these
// from here.
namespace LevelFileLimits {

// The entries the quiz keeps (the size of its bank); the rest of a file is
// never read into the bank.
inline constexpr int MaxEntries = 201;
// A question needs its prompt and three other entries to offer: a level
// file with fewer entries that have a prompt cannot be played from.
inline constexpr int MinimumAvailable = 4;
// The longest field kept, in the bytes of the file, or of UTF-8 for a
// UTF-16 file; the rest of a longer one is skipped.
inline constexpr qsizetype MaxFieldBytes = 4096;

} // namespace LevelFileLimits
