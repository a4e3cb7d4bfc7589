#pragma once

#include "LevelField.h"
#include "LevelFileEncoding.h"

#include <QHash>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Turns the bytes of fields into text in the file's encoding (every
// encoding but Shift-JIS reaches it as UTF-8). Bytes that are no text in it
// read as U+FFFD and mark the field undecodable; a Shift-JIS field whose
// bytes are UTF-8 beyond ASCII is marked too.
class LevelFileDecoder
{
public:
    explicit LevelFileDecoder(LevelFileEncoding encoding);

    [[nodiscard]] LevelField decode(const RawLevelField &raw);

private:
    void makeDecoder();
    QString decodeByUnits(QByteArrayView bytes);

    LevelFileEncoding m_encoding;
    // Made afresh in place after an error: with ICU behind it, a decoder
    // moved into another no longer reports errors, and resetting one does
    // not clear its error.
    std::optional<QStringDecoder> m_decoder;
    // Shift-JIS characters of undecodable fields, decoded one at a time and
    // kept, keyed by their bytes: a decoder costs about a microsecond to make,
    // and a file of garbage holds hundreds of thousands of characters but few
    // distinct ones.
    QHash<quint16, QString> m_units;
};
