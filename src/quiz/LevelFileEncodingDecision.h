#pragma once

#include "LevelFileEncoding.h"
#include "Utf8Scan.h"

#include <optional>

// Which encoding a level file is read in. A byte order mark decides
// outright: UTF-8, or UTF-16. Without one, the bytes of the fields the quiz
// keeps decide: UTF-8 when they are valid UTF-8 and not all ASCII, code
// page 932 (Shift-JIS as Windows writes it) otherwise.
//
// A Shift-JIS file is never taken for UTF-8. Every field begins after a
// comma, a line end or blanks, all ASCII, and no UTF-8 character begins with
// a byte from 0x80 to 0xBF; yet in Shift-JIS every hiragana, katakana and
// full-width sign, and every kanji of JIS level 1 (where all the kanji taught
// at school are), begins with a byte from 0x81 to 0x9F. One field that
// begins with such a character makes the file invalid UTF-8, and a level
// file has one on nearly every line. Only a file whose every field begins
// with ASCII, half-width katakana or a rarer kanji, and whose later bytes all
// happen to pair up as UTF-8 wants, could pass.
class LevelFileEncodingDecision
{
public:
    explicit LevelFileEncodingDecision(std::optional<LevelFileEncoding> byteOrderMark);

    // Where the bytes of the kept fields go while they can still decide;
    // nullptr once they cannot: after a byte order mark, or after a byte
    // that cannot be UTF-8, which settles on Shift-JIS.
    [[nodiscard]] Utf8Scan *scan();
    // The encoding, once the kept fields have gone to scan().
    [[nodiscard]] LevelFileEncoding encoding() const;

private:
    std::optional<LevelFileEncoding> m_byteOrderMark;
    Utf8Scan m_scan;
};
