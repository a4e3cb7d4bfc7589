#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

class QIODevice;

struct LevelField
{
    QString text;
    qint64 line = 0;          // 1-based line on which the field starts
    bool undecodable = false; // some bytes were not valid; they read as U+FFFD
    bool truncated = false;   // longer than MaxFieldBytes; the rest was skipped
};

// Splits a level file into fields as a teacher would expect of a simple
// comma-separated file, reading the device only as far as it is asked to.
//
//  - A field ends at a comma or a line end (CRLF, LF or CR).
//  - Spaces and tabs around a field are dropped.
//  - A field in double quotes keeps its commas and spaces and loses the
//    quotes; "" inside it stands for one quote. An unclosed quote ends at
//    the line end, so a stray quote cannot swallow the rest of the file.
//  - Blank lines, and a line end right after a comma, add no field.
//  - Text is code page 932 (Shift-JIS as Windows writes it); a file that
//    starts with a UTF-8 byte order mark is read as UTF-8 instead.
//  - A DOS end-of-file mark (0x1A) ends the file.
class LevelFileParser
{
public:
    static constexpr qsizetype MaxFieldBytes = 4096;

    explicit LevelFileParser(QIODevice &device);

    // Reads the next field into `field`; returns false at the end of the file.
    bool readField(LevelField &field);

    [[nodiscard]] bool isUtf8() const { return m_utf8; }
    [[nodiscard]] qint64 line() const { return m_line; }

private:
    int peek();
    void skip() { ++m_pos; }
    void skipBlanks();
    void skipLineEnd();
    void append(QByteArray &bytes, char c, LevelField &field);
    QString decode(const QByteArray &bytes, bool &undecodable);
    QString decodeByUnits(const QByteArray &bytes);

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_line = 1;
    bool m_started = false;
    bool m_ended = false;
    bool m_utf8 = false;
    QStringDecoder m_decoder;
};
