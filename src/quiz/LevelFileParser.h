#pragma once

#include "LevelFileEncoding.h"
#include "Utf8Scan.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <deque>
#include <optional>

class QIODevice;

struct LevelField
{
    QString text;
    qint64 line = 0;          // 1-based line on which the field starts
    bool undecodable = false; // some bytes were not valid; they read as U+FFFD
    bool utf8 = false;        // read as Shift-JIS, but its bytes are UTF-8 beyond ASCII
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
//  - A DOS end-of-file mark (0x1A) ends the file.
//  - The text is UTF-16 or UTF-8 when the file starts with that byte order
//    mark; otherwise UTF-8 when the fields the quiz reads (the first
//    2 × 201) are valid UTF-8 and not all ASCII; otherwise code page 932
//    (Shift-JIS as Windows writes it). The same rules split every encoding.
class LevelFileParser
{
public:
    // Counted in the bytes of the file, or of UTF-8 for a UTF-16 file.
    static constexpr qsizetype MaxFieldBytes = 4096;

    explicit LevelFileParser(QIODevice &device);

    // Reads the next field into `field`; returns false at the end of the file.
    bool readField(LevelField &field);

    // Decided before the first field is handed out, reading ahead if need be.
    [[nodiscard]] LevelFileEncoding encoding();

private:
    struct RawField
    {
        QByteArray bytes;
        qint64 line = 0;
        bool truncated = false;
    };

    void decideEncoding();
    bool readRawField(RawField &field);
    QByteArray readChunk();
    QByteArray utf8FromUtf16(QByteArrayView bytes);
    int peek();
    void skip() { ++m_pos; }
    void skipBlanks();
    void skipLineEnd();
    void append(RawField &field, char c);
    LevelField decode(RawField &&raw);
    QString decodeByUnits(const QByteArray &bytes);

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_line = 1;
    bool m_started = false;
    bool m_ended = false;
    bool m_decided = false;
    bool m_scanning = false; // deciding: every byte of a field goes to the scan
    LevelFileEncoding m_encoding = LevelFileEncoding::ShiftJis;
    Utf8Scan m_scan;
    std::deque<RawField> m_ahead; // read while deciding, not yet handed out
    // Made afresh in place after an error: with ICU behind it, a decoder
    // moved into another no longer reports errors, and resetting one does
    // not clear its error.
    std::optional<QStringDecoder> m_decoder;
    // Shift-JIS characters of undecodable fields, decoded one at a time and
    // kept, keyed by their bytes: a decoder costs about a microsecond to make,
    // and a file of garbage holds hundreds of thousands of characters but few
    // distinct ones.
    QHash<quint16, QString> m_units;
    // A UTF-16 file is turned into UTF-8 as it is read.
    QStringDecoder m_fromUtf16;
    QStringEncoder m_toUtf8;
};
