#include "LevelFileSource.h"

#include <QIODevice>

namespace {

constexpr qint64 ChunkSize = 4096;

} // namespace

LevelFileSource::LevelFileSource(QIODevice &device)
    : m_device(device)
{
    m_buffer = readBytes();
    if (m_buffer.startsWith("\xef\xbb\xbf")) {
        m_byteOrderMark = LevelFileEncoding::Utf8WithBom;
        m_pos = 3;
    } else if (m_buffer.startsWith("\xff\xfe") || m_buffer.startsWith("\xfe\xff")) {
        const bool littleEndian = m_buffer.startsWith("\xff\xfe");
        m_byteOrderMark = littleEndian ? LevelFileEncoding::Utf16LE : LevelFileEncoding::Utf16BE;
        m_fromUtf16 = QStringDecoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        m_toUtf8 = QStringEncoder(QStringEncoder::Utf8, QStringConverter::Flag::ConvertInvalidToNull);
        m_buffer = utf8FromUtf16(QByteArrayView(m_buffer).sliced(2));
    }
}

int LevelFileSource::refill()
{
    m_buffer = readChunk();
    m_pos = 0;
    if (m_buffer.isEmpty()) {
        m_ended = true;
        return End;
    }
    return peek();
}

QByteArray LevelFileSource::readChunk()
{
    const bool utf16 = m_byteOrderMark == LevelFileEncoding::Utf16LE || m_byteOrderMark == LevelFileEncoding::Utf16BE;
    for (;;) {
        QByteArray bytes = readBytes();
        if (!utf16 || bytes.isEmpty())
            return bytes;
        QByteArray utf8 = utf8FromUtf16(bytes);
        if (!utf8.isEmpty()) // an odd byte waits for its partner
            return utf8;
    }
}

QByteArray LevelFileSource::readBytes()
{
    if (m_ended)
        return {};
    QByteArray bytes(ChunkSize, Qt::Uninitialized);
    const qint64 read = m_device.read(bytes.data(), ChunkSize);
    if (read < 0) {
        m_failed = m_ended = true;
        m_errorString = m_device.errorString();
        return {};
    }
    bytes.truncate(read);
    return bytes;
}

QByteArray LevelFileSource::utf8FromUtf16(QByteArrayView bytes)
{
    QByteArray utf8 = m_toUtf8.encode(m_fromUtf16.decode(bytes));
    // The UTF-16 decoder passes a lone surrogate through and the encoder
    // makes a NUL byte of it; a NUL is no text either. 0xFF never occurs in
    // UTF-8, so the field's decoding marks the place undecodable.
    utf8.replace('\0', '\xff');
    return utf8;
}
