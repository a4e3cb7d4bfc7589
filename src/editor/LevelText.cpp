/*
 * Turns a page's entries into the text and bytes of a level file, and converts entries to and from
 * tab-separated clipboard text. text() joins each entry as a prompt field, a comma and an answer
 * field, each quoted by field() only when needed. encode() converts that one text into the chosen
 * encoding. For Shift-JIS, a round trip of the whole text decides whether everything fits, and
 * only when it does not are the cells scanned one character at a time to report which ones are
 * unfit. encodingForNewFile uses the same round-trip test on the same text.
 */
#include "LevelText.h"

#include "SheetText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace LevelText {

namespace {

const char *const Cp932 = "CP932";

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Anything that would end a line or the file, or that no editor shows.
bool isControl(char16_t c)
{
    return (c < 0x20 && c != u'\t') || c == 0x7f || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Whether Shift-JIS holds `text`: the encoder says so for most characters,
// but a few it writes as a look-alike without complaint, so the bytes must
// also read back as the same text.
bool fitsShiftJis(const QString &text)
{
    // A fresh stateless encoder on each call, so neither the bytes nor the error flag carry
    // anything over from an earlier text.
    QStringEncoder encoder(Cp932, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    QStringDecoder decoder(Cp932, QStringConverter::Flag::Stateless);
    // The decoded bytes must equal the input, so a character the encoder replaced silently still
    // makes the text fail.
    return decoder.decode(bytes) == text;
}

QString unfitCharacters(const QString &cell)
{
    QString unfit;
    // Goes by code points, so a character outside the BMP is tested whole rather than as two
    // surrogate halves that would each fail alone. A character that is unfit three times in a cell
    // is listed once, at its first place.
    for (const char32_t c : cell.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!fitsShiftJis(character) && !unfit.contains(character))
            unfit += character;
    }
    return unfit;
}

} // namespace

QString cleanCell(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    // Goes by UTF-16 units; every character isControl matches is a single unit, so surrogate pairs
    // pass through untouched.
    for (const QChar c : text) {
        if (!isControl(c.unicode()))
            clean += c;
    }
    return clean;
}

QString field(const QString &text)
{
    // The isEmpty test comes first, so front() and back() are only reached on non-empty text. For
    // example, " cat" gives "\" cat\"", and a"b gives "\"a\"\"b\"".
    const bool quoted =
        text.isEmpty() || text.contains(u',') || text.contains(u'"') || isBlank(text.front()) || isBlank(text.back());
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString text(const LevelEntries &entries)
{
    QString out;
    for (const LevelEntry &entry : entries)
        out += field(entry.prompt) + u',' + field(entry.answer) + QStringLiteral("\r\n");
    return out;
}

QByteArray utf8(const LevelEntries &entries)
{
    return text(entries).toUtf8();
}

Encoded encode(const LevelEntries &entries, LevelFileEncoding encoding)
{
    const QString all = text(entries);
    Encoded encoded;
    switch (encoding) {
    case LevelFileEncoding::ShiftJis:
        encoded.bytes = QStringEncoder(Cp932, QStringConverter::Flag::Stateless).encode(all);
        // Scanning each cell costs an encoder and a decoder per character, so it runs only after
        // the whole text has failed.
        if (fitsShiftJis(all))
            return encoded;
        // Row indexes entries directly from 0, and column 0 is the prompt, as Unfit numbers them.
        for (int row = 0; row < entries.size(); ++row) {
            const QString cells[] = {entries[row].prompt, entries[row].answer};
            for (int column = 0; column < 2; ++column) {
                if (const QString unfit = unfitCharacters(cells[column]); !unfit.isEmpty())
                    encoded.unfit.append(Unfit{row, column, unfit});
            }
        }
        return encoded;
    case LevelFileEncoding::Utf8:
        encoded.bytes = all.toUtf8();
        return encoded;
    case LevelFileEncoding::Utf8WithBom:
        // Unlike the plain Utf8 case, which uses toUtf8, WriteBom puts the byte order mark before
        // the text; both UTF-16 cases below do the same.
        encoded.bytes = QStringEncoder(QStringEncoder::Utf8, QStringConverter::Flag::WriteBom).encode(all);
        return encoded;
    case LevelFileEncoding::Utf16LE:
        encoded.bytes = QStringEncoder(QStringEncoder::Utf16LE, QStringConverter::Flag::WriteBom).encode(all);
        return encoded;
    case LevelFileEncoding::Utf16BE:
        encoded.bytes = QStringEncoder(QStringEncoder::Utf16BE, QStringConverter::Flag::WriteBom).encode(all);
        return encoded;
    }
    // Reached only for a value outside the listed cases: it returns empty bytes and no unfit
    // characters.
    return encoded;
}

namespace {

QString tabSeparatedCell(const QString &text)
{
    // Unlike field(), a comma, a blank at either end or an empty cell needs no quotes here; only a
    // tab or a quote does.
    if (!text.contains(u'\t') && !text.contains(u'"'))
        return text;
    QString escaped = text;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

LevelEntries fromTabSeparated(const QString &text)
{
    LevelEntries entries;
    for (const QStringList &cells : SheetText::rows(text, SheetText::Separator::Tab)) {
        // value() gives an empty string for a missing cell, so a one-cell row becomes a prompt
        // with an empty answer.
        LevelEntry entry{cleanCell(cells.value(0)), cleanCell(cells.value(1))};
        // The row is kept when either cell has more than whitespace, but the cells themselves are
        // kept untrimmed.
        if (!entry.prompt.trimmed().isEmpty() || !entry.answer.trimmed().isEmpty())
            entries.append(entry);
    }
    return entries;
}

QString toTabSeparated(const LevelEntries &entries)
{
    QString text;
    for (const LevelEntry &entry : entries)
        text += tabSeparatedCell(entry.prompt) + u'\t' + tabSeparatedCell(entry.answer) + u'\n';
    return text;
}

LevelFileEncoding encodingForNewFile(const LevelEntries &entries)
{
    // The test covers the whole file text, including the quotes and commas that field() and text()
    // add.
    return fitsShiftJis(text(entries)) ? LevelFileEncoding::ShiftJis : LevelFileEncoding::Utf8;
}

} // namespace LevelText
