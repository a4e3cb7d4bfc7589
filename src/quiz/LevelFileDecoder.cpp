#include "LevelFileDecoder.h"

#include <algorithm>

namespace {

const char *const Cp932 = "CP932";

bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}
bool isTrailByte(unsigned char b)
{
    return b >= 0x40 && b <= 0xfc && b != 0x7f;
}

// A field cut at the limit may end in the first part of a character: the
// length without that part, so that the cut is not taken for a byte the
// encoding lacks.
qsizetype withoutCutCharacter(QByteArrayView bytes, LevelFileEncoding encoding)
{
    const auto byte = [bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    qsizetype last = bytes.size() - 1;
    if (encoding == LevelFileEncoding::ShiftJis) {
        qsizetype i = 0;
        while (i < last)
            i += (isLeadByte(byte(i)) && isTrailByte(byte(i + 1))) ? 2 : 1;
        return (i == last && isLeadByte(byte(last))) ? last : bytes.size();
    }
    for (int back = 0; back < 3 && last > 0 && (byte(last) & 0xc0) == 0x80; ++back)
        --last;
    return (last >= 0 && !bytes.sliced(last).isValidUtf8()) ? last : bytes.size();
}

} // namespace

LevelFileDecoder::LevelFileDecoder(LevelFileEncoding encoding)
    : m_encoding(encoding)
{
    makeDecoder();
}

void LevelFileDecoder::makeDecoder()
{
    if (m_encoding == LevelFileEncoding::ShiftJis)
        m_decoder.emplace(Cp932, QStringConverter::Flag::Stateless);
    else
        m_decoder.emplace(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
}

LevelField LevelFileDecoder::decode(const RawLevelField &raw)
{
    LevelField field;
    field.line = raw.line;
    field.truncated = raw.truncated;
    QByteArrayView bytes(raw.bytes);
    if (raw.truncated)
        bytes.truncate(withoutCutCharacter(bytes, m_encoding));
    field.text = m_decoder->decode(bytes);
    field.undecodable = m_decoder->hasError();
    if (field.undecodable) {
        // The decoder's error flag never clears, and for code page 932 it
        // marks bad bytes with U+001A rather than U+FFFD: start afresh and
        // decode character by character so that each bad byte shows as U+FFFD.
        makeDecoder();
        if (m_encoding == LevelFileEncoding::ShiftJis)
            field.text = decodeByUnits(bytes);
    }
    if (m_encoding == LevelFileEncoding::ShiftJis) {
        field.utf8 = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return c & 0x80; }) && bytes.isValidUtf8();
    }
    return field;
}

QString LevelFileDecoder::decodeByUnits(QByteArrayView bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length =
            (isLeadByte(lead) && i + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) ? 2 : 1;
        const auto key = quint16(length == 2 ? (lead << 8) | static_cast<unsigned char>(bytes[i + 1]) : lead);
        auto known = m_units.constFind(key);
        if (known == m_units.constEnd()) {
            QStringDecoder unit(Cp932, QStringConverter::Flag::Stateless);
            const QString decoded = unit.decode(bytes.sliced(i, length));
            known = m_units.insert(
                key, (unit.hasError() || decoded.isEmpty()) ? QString(QChar::ReplacementCharacter) : decoded);
        }
        text += *known;
        i += length;
    }
    return text;
}
