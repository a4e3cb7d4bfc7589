#pragma once

#include "LevelFileReading.h"

#include <QString>

class QIODevice;

// The one reading of a level file: the bytes split into fields
// (LevelFileSource, LevelFileSplitter), the encoding decided
// (LevelFileEncodingDecision), the fields decoded (LevelFileDecoder) and
// paired into entries, the verdict, and the problems (LevelFileChecks).

// Reads the level file at `path`, or why it cannot be read.
[[nodiscard]] LevelFileReading readLevelFile(const QString &path,
                                             LevelFileReading::Scope scope = LevelFileReading::Scope::WholeFile);
// The same for the bytes of an open device, from its current position.
[[nodiscard]] LevelFileReading readLevelFile(QIODevice &device,
                                             LevelFileReading::Scope scope = LevelFileReading::Scope::WholeFile);

// Every field of a level file, those past the ones the quiz keeps too,
// decoded in the encoding the quiz decides on: what an editor loads, so
// that saving keeps the whole file.
struct LevelFileFields
{
    LevelFileEncoding encoding = LevelFileEncoding::ShiftJis;
    QList<LevelField> fields;
};
[[nodiscard]] LevelFileFields readEveryField(QIODevice &device);
