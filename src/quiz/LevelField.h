#pragma once

#include <QByteArray>
#include <QString>

// One field of a level file as it is split off, before it is decoded: its
// bytes (UTF-8 for a UTF-16 file), at most LevelFileLimits::MaxFieldBytes.
struct RawLevelField
{
    QByteArray bytes;
    qint64 line = 0;        // 1-based line on which the field starts
    bool truncated = false; // longer than the limit; the rest was skipped
};

// One field of a level file as the quiz reads it.
struct LevelField
{
    QString text;
    qint64 line = 0;          // 1-based line on which the field starts
    bool undecodable = false; // some bytes were not valid; they read as U+FFFD
    bool utf8 = false;        // read as Shift-JIS, but its bytes are UTF-8 beyond ASCII
    bool truncated = false;   // longer than the limit; the rest was skipped
};
