#include "LevelFileParser.h"

#include <QIODevice>

namespace {

constexpr int EndOfFile = -1;
constexpr char DosEndOfFile = '\x1a';
constexpr qint64 ChunkSize = 4096;

const char *const Cp932 = "CP932";

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc); }
bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xfc && b != 0x7f; }

QStringDecoder makeDecoder(bool utf8)
{
    return utf8 ? QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless)
                : QStringDecoder(Cp932, QStringConverter::Flag::Stateless);
}

} // namespace

LevelFileParser::LevelFileParser(QIODevice &device)
    : m_device(device)
    , m_decoder(makeDecoder(false))
{
}

int LevelFileParser::peek()
{
    if (m_ended)
        return EndOfFile;
    if (m_pos >= m_buffer.size()) {
        m_buffer = m_device.read(ChunkSize);
        m_pos = 0;
        if (!m_started) {
            m_started = true;
            if (m_buffer.startsWith("\xef\xbb\xbf")) {
                m_utf8 = true;
                m_decoder = makeDecoder(true);
                m_pos = 3;
            }
            if (m_pos >= m_buffer.size())
                m_buffer += m_device.read(ChunkSize);
        }
        if (m_pos >= m_buffer.size()) {
            m_ended = true;
            return EndOfFile;
        }
    }
    const char c = m_buffer.at(m_pos);
    if (c == DosEndOfFile) {
        m_ended = true;
        return EndOfFile;
    }
    return static_cast<unsigned char>(c);
}

void LevelFileParser::skipBlanks()
{
    while (isBlank(peek()))
        skip();
}

void LevelFileParser::skipLineEnd()
{
    if (peek() == '\r') {
        skip();
        if (peek() == '\n')
            skip();
    } else {
        skip();
    }
    ++m_line;
}

void LevelFileParser::append(QByteArray &bytes, char c, LevelField &field)
{
    if (bytes.size() < MaxFieldBytes)
        bytes.append(c);
    else
        field.truncated = true;
}

bool LevelFileParser::readField(LevelField &field)
{
    field = LevelField{};
    // Find the start of the next field, passing over blank lines and the
    // line end that follows a trailing comma.
    for (;;) {
        skipBlanks();
        const int c = peek();
        if (c == EndOfFile)
            return false;
        if (!isLineEnd(c))
            break;
        skipLineEnd();
    }
    field.line = m_line;

    QByteArray bytes;
    if (peek() == '"') {
        skip();
        for (int c = peek(); c != EndOfFile && !isLineEnd(c); c = peek()) {
            skip();
            if (c == '"') {
                if (peek() != '"')
                    break;
                skip();
            }
            append(bytes, char(c), field);
        }
    }
    // Unquoted text, or whatever follows a closing quote up to the delimiter.
    qsizetype keep = bytes.size();
    for (int c = peek(); c != EndOfFile && c != ',' && !isLineEnd(c); c = peek()) {
        skip();
        append(bytes, char(c), field);
        if (!isBlank(c))
            keep = bytes.size();
    }
    bytes.truncate(keep);

    const int end = peek();
    if (end == ',')
        skip();
    else if (isLineEnd(end))
        skipLineEnd();

    field.text = decode(bytes, field.undecodable);
    return true;
}

QString LevelFileParser::decode(const QByteArray &bytes, bool &undecodable)
{
    QString text = m_decoder.decode(bytes);
    undecodable = m_decoder.hasError();
    if (!undecodable)
        return text;
    // The decoder's error flag never clears, and for code page 932 it marks
    // bad bytes with U+001A rather than U+FFFD: start afresh and decode
    // character by character so that each bad byte shows as U+FFFD.
    m_decoder = makeDecoder(m_utf8);
    return m_utf8 ? text : decodeByUnits(bytes);
}

QString LevelFileParser::decodeByUnits(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length =
            (isLeadByte(lead) && i + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[i + 1])))
                ? 2 : 1;
        QStringDecoder unit(Cp932, QStringConverter::Flag::Stateless);
        const QString decoded = unit.decode(QByteArrayView(bytes).sliced(i, length));
        text += (unit.hasError() || decoded.isEmpty()) ? QString(QChar::ReplacementCharacter) : decoded;
        i += length;
    }
    return text;
}
