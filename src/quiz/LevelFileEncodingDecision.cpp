/*
 * Settles a level file's encoding: a byte order mark wins outright, otherwise the scanned field
 * bytes choose UTF-8 only when they are valid and not all ASCII.
 */
#include "LevelFileEncodingDecision.h"

LevelFileEncodingDecision::LevelFileEncodingDecision(std::optional<LevelFileEncoding> byteOrderMark)
    : m_byteOrderMark(byteOrderMark)
{}

Utf8Scan *LevelFileEncodingDecision::scan()
{
    // A null return tells the caller to stop feeding bytes, both after a byte order mark and once
    // a byte has made the scan invalid.
    return !m_byteOrderMark && m_scan.isValid() ? &m_scan : nullptr;
}

LevelFileEncoding LevelFileEncodingDecision::encoding() const
{
    if (m_byteOrderMark)
        return *m_byteOrderMark;
    // An empty or all-ASCII scan falls to Shift-JIS, as does an invalid one.
    return m_scan.isValid() && m_scan.hasNonAscii() ? LevelFileEncoding::Utf8 : LevelFileEncoding::ShiftJis;
}
