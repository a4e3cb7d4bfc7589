#pragma once

#include "LevelFileEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

class QIODevice;

// The text of a level file as bytes, read from its device a chunk at a time
// as they are asked for: after the byte order mark, if the file starts with
// one, and turned into UTF-8 when that mark says UTF-16, so that the same
// rules split every encoding. The text ends where the device ends, where it
// fails, or at a DOS end-of-file mark (0x1A).
class LevelFileSource
{
public:
    static constexpr int End = -1;

    // Reads the first chunk, where a byte order mark would be.
    explicit LevelFileSource(QIODevice &device);

    // What the byte order mark at the start says, if there is one.
    [[nodiscard]] std::optional<LevelFileEncoding> byteOrderMark() const { return m_byteOrderMark; }

    // The byte at the reading position, or End.
    int peek()
    {
        if (m_pos < m_buffer.size()) {
            const auto byte = static_cast<unsigned char>(m_buffer[m_pos]);
            return byte == DosEndOfFile ? End : byte;
        }
        return refill();
    }
    // Moves past the byte peek() returned; never past the end.
    void skip() { ++m_pos; }

    // Whether the device failed to deliver its bytes, and the system's words.
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] const QString &errorString() const { return m_errorString; }

private:
    static constexpr unsigned char DosEndOfFile = 0x1a;

    int refill();
    QByteArray readChunk();
    QByteArray readBytes();
    QByteArray utf8FromUtf16(QByteArrayView bytes);

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_ended = false;
    bool m_failed = false;
    QString m_errorString;
    std::optional<LevelFileEncoding> m_byteOrderMark;
    // A UTF-16 file is turned into UTF-8 as it is read.
    QStringDecoder m_fromUtf16;
    QStringEncoder m_toUtf8;
};
