#pragma once

#include <QString>

// How a level file's bytes are turned into text. Windows Notepad and every
// current editor save UTF-8, older Japanese Windows programs Shift-JIS, and
// spreadsheets UTF-16 ("Unicode text"); LevelFileEncodingDecision tells
// them apart.
enum class LevelFileEncoding {
    ShiftJis,    // code page 932, as Japanese Windows writes Shift-JIS
    Utf8,        // valid UTF-8 throughout, without a byte order mark
    Utf8WithBom, // starts with the UTF-8 byte order mark
    Utf16LE,     // starts with the little-endian UTF-16 byte order mark
    Utf16BE,     // starts with the big-endian UTF-16 byte order mark
};

// The encoding's name as the user's language writes it.
[[nodiscard]] QString encodingName(LevelFileEncoding encoding);
