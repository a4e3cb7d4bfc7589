/*
 * Tests the level-file reader by feeding it raw bytes and checking the fields, entries, encoding
 * and verdict it returns. The bytes come from an in-memory buffer, a real file in a LevelFolder,
 * or a device that fails partway. Helpers in the anonymous namespace build inputs in Shift-JIS
 * (through LevelFolder::cp932), UTF-8 and UTF-16 with a byte order mark, and flatten a reading
 * into one list per field property. Each slot ending in _data adds rows that the slot of the same
 * name reads back with QFETCH, and QtTest runs that slot once per row.
 */
#include "LevelFolder.h"
#include "quiz/LevelFileError.h"
#include "quiz/LevelFileLimits.h"
#include "quiz/LevelFileReader.h"
#include "quiz/LevelFiles.h"
#include "quiz/QuestionBank.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

namespace {

// Turns each LevelFileEncoding into the label the rows compare against, so a failing QCOMPARE
// prints a readable name; a value that matches no case returns an empty string.
QString encodingLabel(LevelFileEncoding encoding)
{
    switch (encoding) {
    case LevelFileEncoding::ShiftJis:
        return QStringLiteral("Shift-JIS");
    case LevelFileEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case LevelFileEncoding::Utf8WithBom:
        return QStringLiteral("UTF-8 with BOM");
    case LevelFileEncoding::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case LevelFileEncoding::Utf16BE:
        return QStringLiteral("UTF-16BE");
    }
    return {};
}

// Parallel lists indexed alike: entry i of texts, lines, undecodable and truncated all describe
// the i-th field the reader returned. encoding holds the label from encodingLabel.
struct Parsed
{
    QString encoding;
    QStringList texts;
    QList<qint64> lines;
    QList<bool> undecodable;
    QList<bool> truncated;
};

// Wraps the bytes in a read-only QBuffer so readLevelFile gets a QIODevice, as it would with a
// file. The buffer lives only for this call. WholeFile reads to the end, while KeptEntries lets
// the reader stop once it has the entries the quiz keeps.
LevelFileReading readBytes(const QByteArray &bytes, LevelFileReading::Scope scope = LevelFileReading::Scope::WholeFile)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLevelFile(buffer, scope);
}

// The fields the quiz keeps, and a lone last one.
Parsed parseAll(const QByteArray &bytes)
{
    // Only reading.fields is copied here; entries, verdict and fieldsPast are dropped, so tests
    // that check those call readBytes directly.
    const LevelFileReading reading = readBytes(bytes);
    Parsed parsed;
    for (const LevelField &field : reading.fields) {
        parsed.texts << field.text;
        parsed.lines << field.line;
        parsed.undecodable << field.undecodable;
        parsed.truncated << field.truncated;
    }
    parsed.encoding = encodingLabel(reading.encoding);
    return parsed;
}

// Shift-JIS rows are built by encoding text with LevelFolder::cp932 rather than written as byte
// literals, which keeps each row readable as the text it stands for.
QByteArray sjis(const char16_t *text)
{
    return LevelFolder::cp932(QString::fromUtf16(text));
}

QByteArray utf8(const char16_t *text)
{
    return QString::fromUtf16(text).toUtf8();
}

// WriteBom makes each result begin with a byte order mark. sameFieldsInEveryEncoding uses an
// encoder without this flag and adds the mark by hand.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return QByteArray(encoder.encode(text));
}

QByteArray utf16le(const char16_t *text)
{
    return utf16(QString::fromUtf16(text), QStringConverter::Utf16LE);
}
QByteArray utf16be(const char16_t *text)
{
    return utf16(QString::fromUtf16(text), QStringConverter::Utf16BE);
}

// Concatenates count copies of line, so a count of zero or less gives an empty array. Used to
// build inputs of hundreds or 100000 lines.
QByteArray repeated(const QByteArray &line, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line;
    return bytes;
}

} // namespace

// Each private slot is one test. A slot named X_data supplies the rows for slot X.
class TestLevelFile : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void decoding_data();
    void decoding();
    void undecodableBytesDoNotEndTheReading();
    void encoding_data();
    void encoding();
    void shiftJisIsNeverTakenForUtf8_data();
    void shiftJisIsNeverTakenForUtf8();
    void sameFieldsInEveryEncoding_data();
    void sameFieldsInEveryEncoding();
    void lineNumbers();
    void overlongFieldIsCut();
    void overlongFieldIsCutBetweenCharacters_data();
    void overlongFieldIsCutBetweenCharacters();
    void entries_data();
    void entries();
    void readingLeavesLaterEntriesAlone();
    void stopsReadingAfterTheLastEntryItKeeps_data();
    void stopsReadingAfterTheLastEntryItKeeps();
    void countsTheFieldsPastTheKeptOnes_data();
    void countsTheFieldsPastTheKeptOnes();
    void readErrorRefusesTheFile();
    void everyFieldForAnEditor_data();
    void everyFieldForAnEditor();
};

void TestLevelFile::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    // Shared by the rows whose inputs differ only in line ends, blank lines, spacing or a trailing
    // comma.
    const QStringList abcd{"a", "b", "c", "d"};
    QTest::addRow("LF") << QByteArray("a,b\nc,d\n") << abcd;
    QTest::addRow("CRLF") << QByteArray("a,b\r\nc,d\r\n") << abcd;
    QTest::addRow("CR") << QByteArray("a,b\rc,d\r") << abcd;
    QTest::addRow("mixed line ends") << QByteArray("a,b\r\nc\rd\n") << abcd;
    QTest::addRow("no line end at the end") << QByteArray("a,b\r\nc,d") << abcd;
    // Fields are counted in pairs across the whole file, not per line: "a\nb,c\nd" still gives a,
    // b, c, d in that order.
    QTest::addRow("pairs counted across lines") << QByteArray("a\nb,c\nd") << abcd;
    QTest::addRow("empty file") << QByteArray() << QStringList{};
    QTest::addRow("only line ends") << QByteArray("\r\n\n\r") << QStringList{};
    QTest::addRow("blank lines are skipped") << QByteArray("a,b\r\n\r\n \t\r\nc,d\r\n\r\n") << abcd;
    // A comma just before a line end, or at the end of the file, adds no empty field, unlike the
    // comma pair in the next row.
    QTest::addRow("trailing comma adds nothing") << QByteArray("a,b,\r\nc,d,") << abcd;
    QTest::addRow("empty field between commas") << QByteArray("a,,b") << QStringList{"a", "", "b"};
    QTest::addRow("empty prompt") << QByteArray(",b\r\nc,d") << QStringList{"", "b", "c", "d"};
    QTest::addRow("spaces around fields dropped") << QByteArray("  a , b\t\r\n c ,d ") << abcd;
    QTest::addRow("inner spaces kept") << QByteArray("a b,c  d") << QStringList{"a b", "c  d"};
    QTest::addRow("quoted comma") << QByteArray("\"a,b\",c") << QStringList{"a,b", "c"};
    QTest::addRow("quoted spaces kept") << QByteArray("\" a \", \"b\" ") << QStringList{" a ", "b"};
    QTest::addRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",x") << QStringList{"say \"hi\"", "x"};
    QTest::addRow("empty quoted field") << QByteArray("\"\",x") << QStringList{"", "x"};
    QTest::addRow("quote inside unquoted text") << QByteArray("a\"b,c") << QStringList{"a\"b", "c"};
    // An opening quote with no closing quote ends its field at the line end. So "a,b" keeps its
    // comma, and c and d on the next line still split.
    QTest::addRow("unclosed quote ends at the line end") << QByteArray("\"a,b\r\nc,d") << QStringList{"a,b", "c", "d"};
    // Nothing after the 0x1A byte is read, not even the rest of its own line.
    QTest::addRow("DOS end-of-file mark") << QByteArray("a,b\r\n\x1a garbage,x") << QStringList{"a", "b"};
    // The three-byte mark is dropped rather than becoming a character at the start of the first
    // field.
    QTest::addRow("UTF-8 byte order mark")
        << QByteArray("\xef\xbb\xbf\xe4\xb8\x80,\xe3\x82\xa4\xe3\x83\x81") << QStringList{u"一"_qs, u"イチ"_qs};
}

void TestLevelFile::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    // Only the field texts are compared; line numbers and flags are left to other tests.
    QCOMPARE(parseAll(bytes).texts, expected);
}

// Each row gives the bytes, the expected text of the first field, and whether that field is
// flagged undecodable.
void TestLevelFile::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("undecodable");

    QTest::addRow("kanji and kana") << sjis(u"一,イチ・ひとつ") << u"一"_qs << false;
    QTest::addRow("half-width katakana") << QByteArray("\xda\xcd\xde\xd9") << u"ﾚﾍﾞﾙ"_qs << false;
    QTest::addRow("NEC special") << QByteArray("\x87\x40") << u"①"_qs << false;
    QTest::addRow("IBM extension") << QByteArray("\xfb\xfc") << u"髙"_qs << false;
    QTest::addRow("wave dash as Windows maps it") << QByteArray("\x81\x60") << u"～"_qs << false;
    // The literal is split before "b" because b is a hex digit. Written as "\x81\xffb", the escape
    // would swallow it.
    QTest::addRow("byte that is no character") << QByteArray("a\x81\xff"
                                                             "b")
                                               << u"a\uFFFD\uFFFDb"_qs << true;
    // The comma still separates fields even right after a lead byte. The lone lead byte becomes
    // one U+FFFD, and "y" starts the next field.
    QTest::addRow("lead byte cut off by a comma") << QByteArray("x\x88,y") << u"x\uFFFD"_qs << true;
    QTest::addRow("unmapped double byte") << QByteArray("\x85\x40") << u"\uFFFD"_qs << true;
    // A field with one bad character is decoded again character by
    // character: every lead and trail byte must pair up as before.
    QTest::addRow("lead byte 0x81, trail byte 0xFC, among bad bytes")
        << QByteArray("\x81\xfc\x85\x40") << u"◯\uFFFD"_qs << true;
    QTest::addRow("lead byte 0x9F among bad bytes") << QByteArray("\x9f\x40\x85\x40") << u"檗\uFFFD"_qs << true;
    QTest::addRow("lead byte 0xE0, trail byte 0x80, among bad bytes")
        << QByteArray("\x85\x40\xe0\x80") << u"\uFFFD烙"_qs << true;
    QTest::addRow("lead byte 0xFC among bad bytes") << QByteArray("\xfc\x4b\x85\x40") << u"黑\uFFFD"_qs << true;
    QTest::addRow("trail byte 0x7E among bad bytes") << QByteArray("\x9f\x7e\x85\x40") << u"毯\uFFFD"_qs << true;
    // Split before "a" for the same reason: a is a hex digit and would extend the escape.
    QTest::addRow("invalid UTF-8 after a BOM") << QByteArray("\xef\xbb\xbf\xff"
                                                             "a")
                                               << u"\uFFFDa"_qs << true;
    QTest::addRow("UTF-16LE") << utf16le(u"一,イチ") << u"一"_qs << false;
    QTest::addRow("UTF-16BE") << utf16be(u"一,イチ") << u"一"_qs << false;
    QTest::addRow("UTF-16 surrogate pair") << utf16le(u"𠮷野家,よしのや") << u"𠮷野家"_qs << false;
    // The length 10 is given explicitly because the data holds NUL bytes, and QByteArray built
    // from a char pointer alone stops at the first NUL.
    QTest::addRow("UTF-16 lone surrogate") << QByteArray("\xff\xfe"
                                                         "a\0\x00\xd8"
                                                         "b\0,\0",
                                                         10)
                                           << u"a\uFFFDb"_qs << true;
    // Length 8 for the same reason. A UTF-16 NUL character comes out as U+FFFD and flags the
    // field.
    QTest::addRow("UTF-16 NUL") << QByteArray("\xfe\xff\0a\0\0\0b", 8) << u"a\uFFFDb"_qs << true;
}

void TestLevelFile::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(bool, undecodable);

    const Parsed parsed = parseAll(bytes);
    // Guards first() below, which must not be called on an empty list.
    QVERIFY(!parsed.texts.isEmpty());
    QCOMPARE(parsed.texts.first(), expected);
    QCOMPARE(parsed.undecodable.first(), undecodable);
}

void TestLevelFile::undecodableBytesDoNotEndTheReading()
{
    // Bad bytes spoil only their own field. All six fields come back in place, the Shift-JIS line
    // between them still decodes, and the flags are set only on the fields holding bad bytes.
    const Parsed parsed =
        parseAll(QByteArray("\x81\xff,a\r\n") + sjis(u"二,ニ・ふたつ\r\n") + QByteArray("\xff,\x85\x40\r\n"));
    QCOMPARE(parsed.texts,
             (QStringList{u"\uFFFD\uFFFD"_qs, u"a"_qs, u"二"_qs, u"ニ・ふたつ"_qs, u"\uFFFD"_qs, u"\uFFFD"_qs}));
    QCOMPARE(parsed.undecodable, (QList<bool>{true, false, false, false, true, true}));
}

// Each row gives the bytes, the expected encoding label, and the expected first field, decoded the
// way the label says.
void TestLevelFile::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("first");

    // Four lines of multi-byte UTF-8, used as the base for rows that append a line which should or
    // should not change the verdict.
    const QByteArray fourUtf8 = utf8(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n");

    QTest::addRow("Shift-JIS") << sjis(u"一,イチ\r\n") << "Shift-JIS" << u"一"_qs;
    // Input with no byte above 0x7F, and an empty file, are expected to be labelled Shift-JIS.
    QTest::addRow("ASCII only") << QByteArray("a,b\r\n") << "Shift-JIS" << u"a"_qs;
    QTest::addRow("empty file") << QByteArray() << "Shift-JIS" << QString();
    QTest::addRow("UTF-8 without BOM") << fourUtf8 << "UTF-8" << u"一"_qs;
    QTest::addRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf") + fourUtf8 << "UTF-8 with BOM" << u"一"_qs;
    QTest::addRow("UTF-16LE") << utf16le(u"一,イチ\r\n") << "UTF-16LE" << u"一"_qs;
    QTest::addRow("UTF-16BE") << utf16be(u"一,イチ\r\n") << "UTF-16BE" << u"一"_qs;
    QTest::addRow("only a UTF-16 BOM") << QByteArray("\xff\xfe") << "UTF-16LE" << QString();
    // Detection must look past the first lines: 150 ASCII lines come before the first non-ASCII
    // byte, and the file is still labelled UTF-8.
    QTest::addRow("non-ASCII only on the last line")
        << repeated("a,b\r\n", 150) + utf8(u"一,イチ\r\n") << "UTF-8" << u"a"_qs;
    // One bad byte anywhere in the fields the quiz keeps: the file is not UTF-8.
    QTest::addRow("one invalid byte on the last line")
        << fourUtf8 + QByteArray("x\xff,y\r\n") << "Shift-JIS" << u"荳\uFFFD"_qs;
    // The comma splits one character's bytes across two fields, so the file is expected to be read
    // as Shift-JIS and its first field no longer comes out as 一.
    QTest::addRow("UTF-8 character cut by a comma")
        << fourUtf8 + QByteArray("\xe4\xb8,\x80\r\n") << "Shift-JIS" << u"荳\uFFFD"_qs;
    QTest::addRow("Shift-JIS line in a UTF-8 file") << fourUtf8 + sjis(u"五,ゴ\r\n") << "Shift-JIS" << u"荳\uFFFD"_qs;
    // What the quiz never reads does not count: past the 201st entry, or
    // past the DOS end-of-file mark.
    // The entries the quiz keeps are 201, not one fewer.
    QTest::addRow("invalid byte in the 201st entry's prompt")
        << utf8(u"一,イチ\r\n") + repeated("a,b\r\n", 199) + "\xff,x\r\n"
        << "Shift-JIS" << u"荳\uFFFD"_qs;
    // 1 UTF-8 entry plus 199 ASCII entries puts the bad line at entry 201, the last one kept, so
    // it still decides the encoding.
    QTest::addRow("invalid byte in the 201st entry's answer")
        << utf8(u"一,イチ\r\n") + repeated("a,b\r\n", 199) + "x,\xff\r\n"
        << "Shift-JIS" << u"荳\uFFFD"_qs;
    // 1 + 200 entries fill all 201 kept slots, so the bad byte sits on entry 202 and leaves the
    // file labelled UTF-8.
    QTest::addRow("invalid byte past the 201st entry") << utf8(u"一,イチ\r\n") + repeated("a,b\r\n", 200) + "\xff,x\r\n"
                                                       << "UTF-8" << u"一"_qs;
    // The bytes after 0x1A are not examined at all, so invalid UTF-8 there changes nothing.
    QTest::addRow("invalid byte past the end mark") << fourUtf8 + "\x1a\xff\xfe"
                                                    << "UTF-8" << u"一"_qs;
    // A field too long to keep is still scanned through.
    QTest::addRow("invalid byte deep in a long field") << fourUtf8 + repeated(utf8(u"字"), 3000) + "\xff,x\r\n"
                                                       << "Shift-JIS" << u"荳\uFFFD"_qs;
    // 3000 copies of a three-byte character make 9000 bytes, more than a field keeps, yet the file
    // is still labelled UTF-8; the row before shows the bytes past the cut are still checked.
    QTest::addRow("long UTF-8 field") << fourUtf8 + repeated(utf8(u"字"), 3000) + ",x\r\n"
                                      << "UTF-8" << u"一"_qs;
    // A long field is checked in blocks of 4096 bytes; four-byte characters
    // after a lead of 0, 2, 3 and 5 bytes end the first block after each
    // byte of a character.
    for (const char16_t *lead : {u"", u"é", u"字", u"字é"}) {
        // With a lead of 0, 2, 3 or 5 bytes, byte 4096 falls after byte 4, 2, 1 or 3 of a
        // four-byte character, because (4096 − lead) mod 4 is 0, 2, 1 or 3. qPrintable is needed
        // because addRow takes a printf-style format.
        QTest::addRow("long UTF-8 field of four-byte characters after \"%s\"", qPrintable(QString::fromUtf16(lead)))
            << fourUtf8 + utf8(lead) + repeated(utf8(u"𠮷"), 1100) + ",x\r\n"
            << "UTF-8" << u"一"_qs;
    }
}

void TestLevelFile::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, first);

    const Parsed parsed = parseAll(bytes);
    QCOMPARE(parsed.encoding, encoding);
    // value(0) returns an empty QString when there are no fields, so the empty-file rows need no
    // size check.
    QCOMPARE(parsed.texts.value(0), first);
}

void TestLevelFile::shiftJisIsNeverTakenForUtf8_data()
{
    QTest::addColumn<QString>("text");

    // Lines of the shipped files, one from each level.
    QTest::addRow("level files") << u"十,ジュウ・とお\r\n四,シ・よっつ\r\n音,オン・おと\r\n万,マン\r\n行,コウ・いく\r\n"
                                    u"東,トウ・ひがし\r\n住,ジュウ・すむ\r\n昔,むかし\r\n牧,ボク・まき\r\n"
                                    u"師,きょうシ\r\n拡,カクだい\r\n株,かぶ\r\n"_qs;
    QTest::addRow("hiragana") << u"いち,ひとつ\r\nに,ふたつ\r\n"_qs;
    QTest::addRow("full-width katakana") << u"イチ,ニ\r\nサン,シ\r\n"_qs;
    QTest::addRow("half-width katakana") << u"ｲﾁ,ﾋﾄﾂ\r\nﾆ,ﾌﾀﾂ\r\nｻﾝ,ﾐｯﾂ\r\n"_qs;
    QTest::addRow("half-width katakana words") << u"ﾃｽﾄ,ﾃﾞｰﾀ\r\nﾄｳｷｮｳ,ｵｵｻｶ\r\nﾚﾍﾞﾙ,ｹﾞｰﾑ\r\nｶﾞｯｺｳ,ｾﾝｾｲ\r\n"_qs;
    QTest::addRow("half-width katakana after kanji") << u"東京,ﾄｳｷｮｳ\r\n大阪,ｵｵｻｶ\r\n"_qs;
    QTest::addRow("JIS level 2 kanji") << u"薔薇,バラ\r\n麒麟,キリン\r\n鬱,ウツ\r\n"_qs;
    QTest::addRow("NEC and IBM extensions") << u"①,髙﨑\r\n㈱,ｶﾌﾞ\r\n"_qs;
    QTest::addRow("full-width letters and signs") << u"ＡＢＣ,１２３\r\n「一」,『いち』～\r\n"_qs;
    QTest::addRow("ASCII around kanji") << u"a一b,c二d\r\n"_qs;
}

void TestLevelFile::shiftJisIsNeverTakenForUtf8()
{
    QFETCH(QString, text);

    const QByteArray bytes = LevelFolder::cp932(text);
    // Checks the row itself: the encoded text must not be valid UTF-8, so the test shows Shift-JIS
    // is chosen for bytes that UTF-8 cannot claim.
    QVERIFY(!QByteArrayView(bytes).isValidUtf8());
    const Parsed parsed = parseAll(bytes);
    QCOMPARE(parsed.encoding, u"Shift-JIS"_qs);
    // No field holds a comma or a quote, so the text split at CRLF and rejoined with commas must
    // equal the fields rejoined with commas. For example, "いち,ひとつ\r\nに,ふたつ\r\n" gives
    // "いち,ひとつ,に,ふたつ".
    QCOMPARE(parsed.texts.join(u','), text.split(u"\r\n"_qs, Qt::SkipEmptyParts).join(u','));
    QVERIFY(!parsed.undecodable.contains(true));
}

void TestLevelFile::sameFieldsInEveryEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Everything after the DOS end-of-file mark, U+001A, is ignored.
    const QString text =
        u"一,\"イチ, ひとつ\"\r\n \r\n二 ,ニ,\r\n三\rサン\n\"四\"\"\",ｼ"_qs + QChar(0x1a) + u"五,ゴ"_qs;
    // Encodes without a byte order mark, so each row below adds its own mark or none.
    const auto withoutBom = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding);
        return QByteArray(encoder.encode(text));
    };
    const QString beforeMark = text.section(QChar(0x1a), 0, 0);
    // The Shift-JIS row encodes the text before the mark and the text after it separately, with a
    // raw 0x1A byte between them.
    QTest::addRow("Shift-JIS") << LevelFolder::cp932(beforeMark) + "\x1a" + sjis(u"五,ゴ");
    QTest::addRow("UTF-8") << withoutBom(QStringConverter::Utf8);
    QTest::addRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf") + withoutBom(QStringConverter::Utf8);
    QTest::addRow("UTF-16LE") << QByteArray("\xff\xfe") + withoutBom(QStringConverter::Utf16LE);
    QTest::addRow("UTF-16BE") << QByteArray("\xfe\xff") + withoutBom(QStringConverter::Utf16BE);
}

void TestLevelFile::sameFieldsInEveryEncoding()
{
    QFETCH(QByteArray, bytes);

    const Parsed parsed = parseAll(bytes);
    QCOMPARE(
        parsed.texts,
        (QStringList{u"一"_qs, u"イチ, ひとつ"_qs, u"二"_qs, u"ニ"_qs, u"三"_qs, u"サン"_qs, u"四\""_qs, u"ｼ"_qs}));
    QCOMPARE(parsed.lines, (QList<qint64>{1, 1, 3, 3, 4, 5, 6, 6}));
    QVERIFY(!parsed.undecodable.contains(true));
}

void TestLevelFile::lineNumbers()
{
    const Parsed parsed = parseAll("a,b\r\n\r\nc\r\nd,e\n\"f,\rg");
    QCOMPARE(parsed.texts, (QStringList{"a", "b", "c", "d", "e", "f,", "g"}));
    QCOMPARE(parsed.lines, (QList<qint64>{1, 1, 3, 4, 4, 5, 6}));
}

void TestLevelFile::overlongFieldIsCut()
{
    // One field 100 bytes over the limit is cut to exactly MaxFieldBytes characters and flagged
    // truncated, while the field after it is read whole and unflagged.
    const Parsed parsed = parseAll(QByteArray(LevelFileLimits::MaxFieldBytes + 100, 'x') + ",next");
    QCOMPARE(parsed.texts, (QStringList{QString(LevelFileLimits::MaxFieldBytes, u'x'), u"next"_qs}));
    QCOMPARE(parsed.truncated, (QList<bool>{true, false}));
}

void TestLevelFile::overlongFieldIsCutBetweenCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kept"); // the field as it is kept

    // A field of `count` characters after `lead`, and a field "y" after it.
    const auto field = [](const char16_t *lead, const char16_t *character, int count) {
        return QString::fromUtf16(lead) + QString::fromUtf16(character).repeated(count);
    };
    const auto withNext = [](const QString &text) { return text + u",y"_qs; };

    // 字 is 8E 9A in Shift-JIS, its second byte in the range of first
    // bytes: only counting from the start tells a whole 字 from a cut one.
    QTest::addRow("Shift-JIS, cut inside 字")
        << LevelFolder::cp932(withNext(field(u"x", u"字", 3000))) << field(u"x", u"字", 2047);
    // The counts fit a 4096-byte cut. With "x" and 2047 two-byte characters the field is 4095
    // bytes, and the next character would end at 4097. With "xy" the field is 4096 bytes exactly.
    QTest::addRow("Shift-JIS, cut right after 字")
        << LevelFolder::cp932(withNext(field(u"xy", u"字", 3000))) << field(u"xy", u"字", 2047);
    // Three bytes per character: 1 + 1365 × 3 = 4096, which ends exactly at the cut.
    QTest::addRow("UTF-8, cut right after 字")
        << withNext(field(u"x", u"字", 3000)).toUtf8() << field(u"x", u"字", 1365);
    // 1365 × 3 = 4095, so byte 4096 is the first byte of the next character, which is dropped
    // whole.
    QTest::addRow("UTF-8, cut after the first byte of 字")
        << withNext(field(u"", u"字", 3000)).toUtf8() << field(u"", u"字", 1365);
    // 2 + 1364 × 3 = 4094, and the next character would need bytes 4095 to 4097.
    QTest::addRow("UTF-8, cut after two bytes of 字")
        << withNext(field(u"xy", u"字", 3000)).toUtf8() << field(u"xy", u"字", 1364);
    // Four bytes per character: 1024 × 4 = 4096, and 1 + 1023 × 4 = 4093 in the next row leaves
    // three bytes of the 1024th character at the cut.
    QTest::addRow("UTF-8, cut right after 𠮷") << withNext(field(u"", u"𠮷", 1100)).toUtf8() << field(u"", u"𠮷", 1024);
    QTest::addRow("UTF-8, cut after three bytes of 𠮷")
        << withNext(field(u"x", u"𠮷", 1100)).toUtf8() << field(u"x", u"𠮷", 1023);
    // A UTF-16 field is measured in the UTF-8 it turns into.
    QTest::addRow("UTF-16, cut right after 字")
        << utf16(withNext(field(u"x", u"字", 3000)), QStringConverter::Utf16LE) << field(u"x", u"字", 1365);
    // The UTF-16 rows keep the same counts as the UTF-8 ones: 2 + 1364 × 3 = 4094 bytes once the
    // text is measured as UTF-8.
    QTest::addRow("UTF-16, cut inside 字")
        << utf16(withNext(field(u"xy", u"字", 3000)), QStringConverter::Utf16LE) << field(u"xy", u"字", 1364);
    QTest::addRow("UTF-16, cut inside 𠮷")
        << utf16(withNext(field(u"x", u"𠮷", 1100)), QStringConverter::Utf16BE) << field(u"x", u"𠮷", 1023);
}

void TestLevelFile::overlongFieldIsCutBetweenCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kept);

    const Parsed parsed = parseAll(bytes);
    // The cut must drop whole characters: there is no third field, and no U+FFFD marks a broken
    // character.
    QCOMPARE(parsed.texts.size(), 2);
    QVERIFY(parsed.truncated.first());
    QVERIFY(!parsed.undecodable.first());
    QCOMPARE(parsed.texts.first(), kept);
    QCOMPARE(parsed.texts.last(), u"y"_qs);
}

void TestLevelFile::entries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastPrompt");
    QTest::addColumn<QString>("lastAnswer");

    // Entry i is "Pi,Ai", so the last kept prompt shows exactly how many entries were kept.
    auto numbered = [](int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += QByteArray("P") + QByteArray::number(i) + ",A" + QByteArray::number(i) + "\r\n";
        return bytes;
    };
    QTest::addRow("empty file") << QByteArray() << 0 << QString() << QString();
    QTest::addRow("line end after the last entry") << QByteArray("a,b\r\nc,d\r\n") << 2 << "c"
                                                   << "d";
    // The lone prompt "c" is still a field but makes no entry.
    QTest::addRow("odd field count drops the lone prompt") << QByteArray("a,b\r\nc") << 1 << "a"
                                                           << "b";
    QTest::addRow("201 entries") << numbered(201) << 201 << "P200"
                                 << "A200";
    // Entries past the 201st are not kept, so the last one is P200, the 201st counting from P0.
    QTest::addRow("250 entries keep the first 201") << numbered(250) << 201 << "P200"
                                                    << "A200";
}

void TestLevelFile::entries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, lastPrompt);
    QFETCH(QString, lastAnswer);

    const LevelFileReading reading = readBytes(bytes);
    QCOMPARE(reading.entries.size(), count);
    // The verdict's count must agree with the list of entries.
    QCOMPARE(reading.verdict.entryCount, count);
    // last() must not be called on an empty list, so the empty-file row skips these checks.
    if (count > 0) {
        QCOMPARE(reading.entries.last().prompt, lastPrompt);
        QCOMPARE(reading.entries.last().answer, lastAnswer);
    }
}

void TestLevelFile::readingLeavesLaterEntriesAlone()
{
    QuestionBank bank;
    // Every slot starts as "old", so any slot the load does not write stays visible.
    bank.prompts.fill(u"old"_qs);
    bank.answers.fill(u"old"_qs);
    LevelFolder folder;
    folder.writeBytes(1, "a,b\r\nc,d\r\ne,f\r\ng,h\r\ni");

    // Four pairs give 4 entries, and the lone "i" makes none, so slot 4 must keep "old".
    QCOMPARE(loadLevelFile(folder.dir(), levelFileName(1), bank), 4);
    QCOMPARE(bank.prompts[3], u"g"_qs);
    QCOMPARE(bank.answers[3], u"h"_qs);
    QCOMPARE(bank.prompts[4], u"old"_qs);
    QCOMPARE(bank.answers[4], u"old"_qs);
}

void TestLevelFile::stopsReadingAfterTheLastEntryItKeeps_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");

    // 100000 copies of one entry, far more than the 201 kept. The same rows feed
    // countsTheFieldsPastTheKeptOnes.
    QTest::addRow("Shift-JIS") << repeated(sjis(u"一,イチ\r\n"), 100000) << "Shift-JIS";
    QTest::addRow("UTF-8") << repeated(utf8(u"一,イチ\r\n"), 100000) << "UTF-8";
    QTest::addRow("UTF-16") << utf16(QString::fromUtf16(u"一,イチ\r\n").repeated(100000), QStringConverter::Utf16LE)
                            << "UTF-16LE";
}

void TestLevelFile::stopsReadingAfterTheLastEntryItKeeps()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);

    // A huge file (a teacher's mistake, or no level file at all) must not be
    // read whole by the quiz: only the first 201 entries are ever needed,
    // and they decide the encoding too.
    LevelFolder folder;
    // A real file is used so that file.pos() after the read shows how far the reader got.
    folder.writeBytes(1, bytes);
    QFile file(folder.path(1));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const LevelFileReading reading = readLevelFile(file, LevelFileReading::Scope::KeptEntries);
    QCOMPARE(reading.entries.size(), 201);
    QCOMPARE(reading.entries.last().answer, u"イチ"_qs);
    QCOMPARE(encodingLabel(reading.encoding), encoding);
    // With the KeptEntries scope nothing past the kept entries is counted.
    QCOMPARE(reading.fieldsPast, 0);
    // The kept part is small: 201 × 9 bytes is 1809 in Shift-JIS, and 201 × 12 is 2412 in UTF-8
    // and UTF-16. 16 KiB leaves room for read-ahead yet is far below the 900000 or more bytes of
    // the whole file.
    QVERIFY2(file.pos() < 16 * 1024, qPrintable(QString::number(file.pos())));
}

void TestLevelFile::countsTheFieldsPastTheKeptOnes_data()
{
    stopsReadingAfterTheLastEntryItKeeps_data();
}

void TestLevelFile::countsTheFieldsPastTheKeptOnes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);

    // Read to the end, the fields past the kept ones are counted, not kept.
    const LevelFileReading whole = readBytes(bytes);
    // 201 entries give 402 kept fields, and the rest, 2 × 99799 = 199598, are only counted.
    QCOMPARE(whole.fields.size(), 2 * 201);
    QCOMPARE(whole.fieldsPast, 2 * (100000 - 201));
    QCOMPARE(whole.pastLine, 202);
    QCOMPARE(whole.entriesPast(), 100000 - 201);
    QCOMPARE(encodingLabel(whole.encoding), encoding);

    // What the quiz keeps is the same, read either way.
    const LevelFileReading kept = readBytes(bytes, LevelFileReading::Scope::KeptEntries);
    QCOMPARE(kept.encoding, whole.encoding);
    QCOMPARE(kept.entries.size(), whole.entries.size());
    QCOMPARE(kept.entries.first().prompt, whole.entries.first().prompt);
    QCOMPARE(kept.entries.last().line, whole.entries.last().line);
    QCOMPARE(kept.verdict.refusal, whole.verdict.refusal);
}

namespace {

// A device that hands out `good` and then fails, as a damaged disk may.
class FailingDevice : public QIODevice
{
public:
    // Unbuffered stops QIODevice from keeping its own buffer, so each read reaches readData and
    // the failure shows at once.
    explicit FailingDevice(QByteArray good)
        : m_good(std::move(good))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Sequential, so the device has no size the reader could use and can only be read until it
    // fails.
    bool isSequential() const override { return true; }

protected:
    // Hands out good bytes in chunks of at most maxSize, removing each chunk as it goes. Once they
    // run out it returns -1 with an error string instead of 0, so the reader sees a failure, not
    // an end of data.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_good.isEmpty()) {
            setErrorString(u"the disk is on fire"_qs);
            return -1;
        }
        const qint64 size = std::min<qint64>(maxSize, m_good.size());
        std::copy_n(m_good.constData(), size, data);
        m_good.remove(0, size);
        return size;
    }
    // Writing is refused; the device is opened read-only.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_good;
};

} // namespace

void TestLevelFile::readErrorRefusesTheFile()
{
    // Entries enough before the failure, but the rest of the file is unknown.
    FailingDevice device(repeated("a,b\r\n", 5));
    // The default WholeFile scope is used. All five entries are read before the failure, yet the
    // verdict is ReadError, and the reason wraps the device's error string in parentheses.
    const LevelFileReading reading = readLevelFile(device);
    QCOMPARE(reading.entries.size(), 5);
    QCOMPARE(reading.verdict.refusal, LevelFileVerdict::Refusal::ReadError);
    QCOMPARE(reading.verdict.reason(), u"Reading the file failed (the disk is on fire)."_qs);
    QCOMPARE(reading.exitStatus(), 2);

    // A file that opens and then fails to read, for real.
    LevelFolder folder;
    // The helper must succeed, or the real-file half of the test cannot run.
    QVERIFY(LevelFolder::linkToFileThatFailsToRead(folder.path(1)));
    QuestionBank bank;
    // loadLevelFile must throw LevelFileError. If it returns, QFAIL ends the test.
    try {
        loadLevelFile(folder.dir(), levelFileName(1), bank);
        QFAIL("the quiz played from a file it could not read");
    } catch (const LevelFileError &error) {
        // Only the prefix is checked because the error text comes from the system and can vary.
        QVERIFY2(error.reason().startsWith(u"Reading the file failed ("_qs), qPrintable(error.reason()));
    }
}

void TestLevelFile::everyFieldForAnEditor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    // last holds the expected texts of the final fields, and undecodable their flags in the same
    // order.
    QTest::addColumn<QStringList>("last"); // the last fields
    QTest::addColumn<QList<bool>>("undecodable");
    QTest::addColumn<int>("lastLine");

    // 1 + 200 = 201 entries with one non-ASCII UTF-8 line, enough to fill the kept slots before
    // the test line.
    const QByteArray kept = utf8(u"一,イチ\r\n") + repeated("a,b\r\n", 200);
    QTest::addRow("Shift-JIS past the limit")
        << repeated(sjis(u"一,イチ\r\n"), 250) + sjis(u"二") << "Shift-JIS"
        << QStringList{u"一"_qs, u"イチ"_qs, u"二"_qs} << QList<bool>{false, false, false} << 251;
    // The kept fields decide; a bad byte past them is a bad byte in UTF-8.
    QTest::addRow("a bad byte past the limit")
        << kept + "c,\xff\r\n"
        << "UTF-8" << QStringList{u"b"_qs, u"c"_qs, u"\uFFFD"_qs} << QList<bool>{false, false, true} << 202;
    // 202 entries make 404 fields, so the last three are the answer of entry 201 and both fields
    // of entry 202, all on lines up to 202.
    QTest::addRow("UTF-16 past the limit")
        << utf16(QString::fromUtf16(u"一,イチ\r\n").repeated(202), QStringConverter::Utf16BE) << "UTF-16BE"
        << QStringList{u"イチ"_qs, u"一"_qs, u"イチ"_qs} << QList<bool>{false, false, false} << 202;
}

// An editor loads every field of a file, so that saving keeps the whole of
// it, and reads them as the quiz would.
void TestLevelFile::everyFieldForAnEditor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QStringList, last);
    QFETCH(QList<bool>, undecodable);
    QFETCH(int, lastLine);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Unlike readLevelFile, this returns every field of the file, including those past the kept
    // entries.
    const LevelFileFields every = readEveryField(buffer);
    QCOMPARE(encodingLabel(every.encoding), encoding);
    // The editor must judge the encoding exactly as the quiz does.
    QCOMPARE(every.encoding, readBytes(bytes).encoding);
    // More than 402 fields shows the read went past the kept entries.
    QVERIFY(every.fields.size() > 2 * 201);
    QStringList texts;
    QList<bool> flags;
    // Takes the final last.size() fields, in file order.
    for (qsizetype i = every.fields.size() - last.size(); i < every.fields.size(); ++i) {
        texts << every.fields[i].text;
        flags << every.fields[i].undecodable;
    }
    QCOMPARE(texts, last);
    QCOMPARE(flags, undecodable);
    QCOMPARE(every.fields.last().line, lastLine);
}

// Q_OBJECT is used in this .cpp file, so the moc output for it is included here.
// QTEST_GUILESS_MAIN runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestLevelFile)
#include "tst_levelfile.moc"
