#pragma once

#include <QByteArray>

// Tells whether a stream of bytes of any length is valid UTF-8 and whether
// it holds anything beyond ASCII, in constant memory: the bytes from the
// first non-ASCII one on are checked in blocks as they come, and only the
// last, perhaps incomplete, character of a block is carried over to the next.
class Utf8Scan
{
public:
    void add(char byte)
    {
        if (!m_valid)
            return; // nothing can make it valid again
        if (static_cast<unsigned char>(byte) < 0x80 && m_pending.isEmpty())
            return; // ASCII between characters is always valid
        if (static_cast<unsigned char>(byte) >= 0x80)
            m_nonAscii = true;
        m_pending.append(byte);
        if (m_pending.size() >= BlockSize)
            checkBlock();
    }

    // The end of a piece of text: a character cut short here is invalid.
    void endPiece();

    [[nodiscard]] bool isValid() const { return m_valid; }
    [[nodiscard]] bool hasNonAscii() const { return m_nonAscii; }

private:
    static constexpr qsizetype BlockSize = 4096;

    void checkBlock();

    QByteArray m_pending;
    bool m_valid = true;
    bool m_nonAscii = false;
};
