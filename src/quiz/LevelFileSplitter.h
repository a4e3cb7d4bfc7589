#pragma once

#include "LevelField.h"

class LevelFileSource;
class Utf8Scan;

// Splits the text of a level file into fields as a teacher would expect of
// a simple comma-separated file, reading only as far as it is asked to.
//
//  - A field ends at a comma or a line end (CRLF, LF or CR).
//  - Spaces and tabs around a field are dropped.
//  - A field in double quotes keeps its commas and spaces and loses the
//    quotes; "" inside it stands for one quote. An unclosed quote ends at
//    the line end, so a stray quote cannot swallow the rest of the file.
//  - Blank lines, and a line end right after a comma, add no field.
//  - A field keeps at most LevelFileLimits::MaxFieldBytes bytes.
class LevelFileSplitter
{
public:
    explicit LevelFileSplitter(LevelFileSource &source);

    // The next field; false at the end of the text.
    bool next(RawLevelField &field);
    // Passes over the next field without keeping any of it; `line` is where
    // it starts. False at the end of the text.
    bool pass(qint64 &line);

    // Every byte of the fields split from now on also goes to `scan`, until
    // this is called again; nullptr for none.
    void setScan(Utf8Scan *scan) { m_scan = scan; }

private:
    bool split(RawLevelField *field, qint64 &line);
    void skipBlanks();
    void skipLineEnd();
    void append(RawLevelField *field, char c);

    LevelFileSource &m_source;
    qint64 m_line = 1;
    Utf8Scan *m_scan = nullptr;
};
