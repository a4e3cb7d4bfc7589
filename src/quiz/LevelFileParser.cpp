#include "LevelFileParser.h"

#include "QuestionBank.h"

#include <QIODevice>

#include <algorithm>

namespace {

constexpr int EndOfFile = -1;
constexpr char DosEndOfFile = '\x1a';
constexpr qint64 ChunkSize = 4096;

// The fields of the entries the quiz keeps; the encoding is decided on them.
constexpr qsizetype DecidingFields = 2 * QuestionBank::Size;

const char *const Cp932 = "CP932";

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc); }
bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xfc && b != 0x7f; }

// A field cut at the limit may end in the first part of a character: drop
// that part, so that the cut is not taken for a byte the encoding lacks.
void dropCutCharacter(QByteArray &bytes, LevelFileEncoding encoding)
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    qsizetype last = bytes.size() - 1;
    if (encoding == LevelFileEncoding::ShiftJis) {
        qsizetype i = 0;
        while (i < last)
            i += (isLeadByte(byte(i)) && isTrailByte(byte(i + 1))) ? 2 : 1;
        if (i == last && isLeadByte(byte(last)))
            bytes.chop(1);
        return;
    }
    for (int back = 0; back < 3 && last > 0 && (byte(last) & 0xc0) == 0x80; ++back)
        --last;
    if (last >= 0 && !QByteArrayView(bytes).sliced(last).isValidUtf8())
        bytes.truncate(last);
}

void makeDecoder(std::optional<QStringDecoder> &decoder, LevelFileEncoding encoding)
{
    // Every encoding but Shift-JIS reaches the fields as UTF-8.
    if (encoding == LevelFileEncoding::ShiftJis)
        decoder.emplace(Cp932, QStringConverter::Flag::Stateless);
    else
        decoder.emplace(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
}

} // namespace

LevelFileParser::LevelFileParser(QIODevice &device)
    : m_device(device)
{
    makeDecoder(m_decoder, m_encoding);
}

LevelFileEncoding LevelFileParser::encoding()
{
    decideEncoding();
    return m_encoding;
}

// A Shift-JIS file is never taken for UTF-8. Every field begins after a
// comma, a line end or blanks, all ASCII, and no UTF-8 character begins with
// a byte from 0x80 to 0xBF; yet in Shift-JIS every hiragana, katakana and
// full-width sign, and every kanji of JIS level 1 (where all the kanji taught
// at school are), begins with a byte from 0x81 to 0x9F. One field that
// begins with such a character makes the file invalid UTF-8, and a level
// file has one on nearly every line. Only a file whose every field begins
// with ASCII, half-width katakana or a rarer kanji, and whose later bytes all
// happen to pair up as UTF-8 wants, could pass.
//
// "Valid as a whole" means every byte of the fields the quiz keeps. Those
// are read ahead here and handed out afterwards: the reading goes no further
// into the file than the quiz's own reading does, and a field longer than
// the limit is scanned as it streams past without being kept.
void LevelFileParser::decideEncoding()
{
    if (m_decided)
        return;
    m_decided = true;
    peek(); // the start of the file, where a byte order mark decides
    if (m_encoding != LevelFileEncoding::ShiftJis) {
        makeDecoder(m_decoder, m_encoding);
        return;
    }
    // A byte that cannot be UTF-8 settles it: Shift-JIS, usually in the
    // first field; the rest is read as it is asked for.
    m_scanning = true;
    RawField field;
    while (qsizetype(m_ahead.size()) < DecidingFields && m_scan.isValid() && readRawField(field))
        m_ahead.push_back(std::move(field));
    m_scanning = false;
    if (m_scan.isValid() && m_scan.hasNonAscii()) {
        m_encoding = LevelFileEncoding::Utf8;
        makeDecoder(m_decoder, m_encoding);
    }
}

QByteArray LevelFileParser::readChunk()
{
    const bool utf16 = m_encoding == LevelFileEncoding::Utf16LE || m_encoding == LevelFileEncoding::Utf16BE;
    for (;;) {
        const QByteArray bytes = m_device.read(ChunkSize);
        if (!utf16 || bytes.isEmpty())
            return bytes;
        QByteArray utf8 = utf8FromUtf16(bytes);
        if (!utf8.isEmpty()) // an odd byte waits for its partner
            return utf8;
    }
}

QByteArray LevelFileParser::utf8FromUtf16(QByteArrayView bytes)
{
    QByteArray utf8 = m_toUtf8.encode(m_fromUtf16.decode(bytes));
    // The UTF-16 decoder passes a lone surrogate through and the encoder
    // makes a NUL byte of it; a NUL is no text either. 0xFF never occurs in
    // UTF-8, so the field's decoding marks the place undecodable.
    utf8.replace('\0', '\xff');
    return utf8;
}

int LevelFileParser::peek()
{
    if (m_ended)
        return EndOfFile;
    if (m_pos >= m_buffer.size()) {
        m_pos = 0;
        if (m_started) {
            m_buffer = readChunk();
        } else {
            m_started = true;
            m_buffer = m_device.read(ChunkSize);
            if (m_buffer.startsWith("\xef\xbb\xbf")) {
                m_encoding = LevelFileEncoding::Utf8WithBom;
                m_pos = 3;
            } else if (m_buffer.startsWith("\xff\xfe") || m_buffer.startsWith("\xfe\xff")) {
                const bool littleEndian = m_buffer.startsWith("\xff\xfe");
                m_encoding = littleEndian ? LevelFileEncoding::Utf16LE : LevelFileEncoding::Utf16BE;
                m_fromUtf16 = QStringDecoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
                m_toUtf8 = QStringEncoder(QStringEncoder::Utf8, QStringConverter::Flag::ConvertInvalidToNull);
                m_buffer = utf8FromUtf16(QByteArrayView(m_buffer).sliced(2));
            }
            if (m_pos >= m_buffer.size())
                m_buffer += readChunk();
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

void LevelFileParser::append(RawField &field, char c)
{
    if (m_scanning)
        m_scan.add(c);
    if (field.bytes.size() < MaxFieldBytes)
        field.bytes.append(c);
    else
        field.truncated = true;
}

bool LevelFileParser::readField(LevelField &field)
{
    decideEncoding();
    RawField raw;
    if (!m_ahead.empty()) {
        raw = std::move(m_ahead.front());
        m_ahead.pop_front();
    } else if (!readRawField(raw)) {
        field = LevelField{};
        return false;
    }
    field = decode(std::move(raw));
    return true;
}

bool LevelFileParser::readRawField(RawField &field)
{
    field = RawField{};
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

    if (peek() == '"') {
        skip();
        for (int c = peek(); c != EndOfFile && !isLineEnd(c); c = peek()) {
            skip();
            if (c == '"') {
                if (peek() != '"')
                    break;
                skip();
            }
            append(field, char(c));
        }
    }
    // Unquoted text, or whatever follows a closing quote up to the delimiter.
    qsizetype keep = field.bytes.size();
    for (int c = peek(); c != EndOfFile && c != ',' && !isLineEnd(c); c = peek()) {
        skip();
        append(field, char(c));
        if (!isBlank(c))
            keep = field.bytes.size();
    }
    field.bytes.truncate(keep);
    if (m_scanning)
        m_scan.endPiece();

    const int end = peek();
    if (end == ',')
        skip();
    else if (isLineEnd(end))
        skipLineEnd();
    return true;
}

LevelField LevelFileParser::decode(RawField &&raw)
{
    LevelField field;
    field.line = raw.line;
    field.truncated = raw.truncated;
    if (raw.truncated)
        dropCutCharacter(raw.bytes, m_encoding);
    field.text = m_decoder->decode(raw.bytes);
    field.undecodable = m_decoder->hasError();
    if (field.undecodable) {
        // The decoder's error flag never clears, and for code page 932 it
        // marks bad bytes with U+001A rather than U+FFFD: start afresh and
        // decode character by character so that each bad byte shows as U+FFFD.
        makeDecoder(m_decoder, m_encoding);
        if (m_encoding == LevelFileEncoding::ShiftJis)
            field.text = decodeByUnits(raw.bytes);
    }
    if (m_encoding == LevelFileEncoding::ShiftJis) {
        field.utf8 = std::any_of(raw.bytes.cbegin(), raw.bytes.cend(), [](char c) { return c & 0x80; })
            && QByteArrayView(raw.bytes).isValidUtf8();
    }
    return field;
}

QString LevelFileParser::decodeByUnits(const QByteArray &bytes)
{
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const qsizetype length =
            (isLeadByte(lead) && i + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[i + 1])))
                ? 2 : 1;
        const auto key = quint16(length == 2 ? (lead << 8) | static_cast<unsigned char>(bytes[i + 1]) : lead);
        auto known = m_units.constFind(key);
        if (known == m_units.constEnd()) {
            QStringDecoder unit(Cp932, QStringConverter::Flag::Stateless);
            const QString decoded = unit.decode(QByteArrayView(bytes).sliced(i, length));
            known = m_units.insert(key, (unit.hasError() || decoded.isEmpty())
                                            ? QString(QChar::ReplacementCharacter) : decoded);
        }
        text += *known;
        i += length;
    }
    return text;
}
