// The editor's writing of level files: fields, encodings, characters that
// Shift-JIS lacks, and rows to and from a spreadsheet.
#include "Encodings.h"
#include "LevelText.h"
#include "PageReading.h"
#include "quiz/LevelFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering these types lets the data rows below carry whole entry lists and lists of unfit
// cells through addColumn and QFETCH; without them those columns would not compile.
Q_DECLARE_METATYPE(LevelEntries)
Q_DECLARE_METATYPE(QList<LevelText::Unfit>)

namespace {

// Cells that need quoting or cleaning, in every corner a field has.
const LevelEntries Awkward{
    {u"雨,あめ"_s, u"あめ"_s},    {u"\"引用\""_s, u"いん\"よう"_s},
    {u" 前"_s, u"後 "_s},         {u"\t字"_s, u"じ"_s},
    {QString(), u"空"_s},         {u"空"_s, QString()},
    {u"一"_s, u"イチ・ひとつ"_s},
};

} // namespace

// Each test calls one LevelText function with fixed input and compares its output exactly; the
// shipped-file and read-back cases also pass the result through PageReading::read, the reader the
// quiz uses.
class TestLevelText : public QObject
{
    Q_OBJECT

private slots:
    // A field is quoted when it is empty or holds a comma or a quote, or starts or ends with a
    // blank or tab, and a quote inside is doubled. For example, a"b is written as "a""b". A blank
    // in the middle and the full-width comma stay bare.
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addRow("plain") << u"一"_s << u"一"_s;
        QTest::addRow("empty") << QString() << u"\"\""_s;
        QTest::addRow("comma") << u"雨,あめ"_s << u"\"雨,あめ\""_s;
        QTest::addRow("quote") << u"a\"b"_s << u"\"a\"\"b\""_s;
        QTest::addRow("leading blank") << u" a"_s << u"\" a\""_s;
        QTest::addRow("trailing tab") << u"a\t"_s << u"\"a\t\""_s;
        QTest::addRow("blank inside") << u"a b"_s << u"a b"_s;
        QTest::addRow("full-width comma") << u"一、二"_s << u"一、二"_s;
    }
    void field()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(LevelText::field(text), written);
    }

    // Cleaning removes CR, LF, U+2028, U+2029, U+0085, the end-of-file mark U+001A and NUL. It
    // keeps tab, comma and quote, because field() can quote those.
    void cleanCellTakesOutLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::addRow("CRLF") << u"一\r\nイチ"_s << u"一イチ"_s;
        QTest::addRow("LF and CR") << u"a\nb\rc"_s << u"abc"_s;
        QTest::addRow("Unicode separators") << u"a\u2028b\u2029c\u0085d"_s << u"abcd"_s;
        QTest::addRow("end-of-file mark and NUL") << u"a\u001ab\u0000c"_s << u"abc"_s;
        QTest::addRow("tab, comma and quote stay") << u"a\tb,\"c\""_s << u"a\tb,\"c\""_s;
    }
    void cleanCellTakesOutLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(LevelText::cleanCell(text), clean);
    }

    // Each entry becomes prompt field, comma, answer field, then CRLF, with CRLF after the last
    // entry too. An empty answer is written as "", and no entries give an empty string. utf8()
    // gives the same text as UTF-8 bytes, with no mark added.
    void textIsOneEntryALineWithCrlf()
    {
        const LevelEntries entries{{u"一"_s, u"イチ"_s}, {u"雨,あめ"_s, QString()}};
        QCOMPARE(LevelText::text(entries), u"一,イチ\r\n\"雨,あめ\",\"\"\r\n"_s);
        QCOMPARE(LevelText::text({}), QString());
        QCOMPARE(LevelText::utf8(entries), LevelText::text(entries).toUtf8());
    }

    // Each shipped file, read as the quiz reads it and written again, is
    // the same file byte for byte.
    void shippedFilesAreWrittenByteForByte_data()
    {
        QTest::addColumn<QString>("path");
        // Rows are named by level number, 1 to 6, and each points at the shipped file for that
        // level in the data directory.
        for (int level = 1; level <= 6; ++level)
            QTest::addRow("%d", level) << QDir(QStringLiteral(MOJINOMORI_DATA_DIR)).filePath(levelFileName(level));
    }
    void shippedFilesAreWrittenByteForByte()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The shipped files must be detected as Shift-JIS and hold at least 80 entries, so this
        // round trip is run on real data.
        const PageReading::Contents contents = PageReading::read(bytes);
        QCOMPARE(contents.encoding, LevelFileEncoding::ShiftJis);
        QVERIFY(contents.entries.size() >= 80);
        // An empty unfit list and equal bytes together show that every character, quote and line
        // end of the shipped file comes back unchanged.
        const LevelText::Encoded written = LevelText::encode(contents.entries, contents.encoding);
        QVERIFY(written.unfit.isEmpty());
        QCOMPARE(written.bytes, bytes);
    }

    void encodeWritesTheEncodingWithItsMark_data() { addEncodingRows(); }
    void encodeWritesTheEncodingWithItsMark()
    {
        QFETCH(LevelFileEncoding, encoding);
        // Awkward covers each quoting case, so a mismatch here points at the encoding step rather
        // than at field quoting.
        const LevelText::Encoded written = LevelText::encode(Awkward, encoding);
        QVERIFY(written.unfit.isEmpty());
        QCOMPARE(written.bytes, encodedAs(LevelText::text(Awkward), encoding));
    }

    // What is written reads back as the same entries, in every encoding.
    void writtenEntriesReadBackAsThemselves_data() { addEncodingRows(); }
    void writtenEntriesReadBackAsThemselves()
    {
        QFETCH(LevelFileEncoding, encoding);
        const PageReading::Contents contents = PageReading::read(LevelText::encode(Awkward, encoding).bytes);
        // An all-ASCII or Shift-JIS file without a mark reads as Shift-JIS.
        QCOMPARE(contents.encoding, encoding);
        QCOMPARE(contents.entries, Awkward);
    }

    // Each Unfit gives a row, a column (0 for prompt, 1 for answer) and the characters of that
    // cell which Shift-JIS cannot hold. Each character is listed once, in the order it first
    // appears. For example, 〜−〜 yields 〜− because the second 〜 is not repeated.
    void shiftJisNamesTheCellsItCannotHold_data()
    {
        QTest::addColumn<LevelEntries>("entries");
        QTest::addColumn<QList<LevelText::Unfit>>("unfit");
        QTest::addRow("all fit") << LevelEntries{{u"髙"_s, u"①～"_s}} << QList<LevelText::Unfit>{};
        QTest::addRow("beyond 16 bits") << LevelEntries{{u"一"_s, u"イチ"_s}, {u"𠮷"_s, u"よし"_s}}
                                        << QList<LevelText::Unfit>{{1, 0, u"𠮷"_s}};
        // The encoder writes these without complaint as another character.
        QTest::addRow("wave dash and minus")
            << LevelEntries{{u"a"_s, u"〜−〜"_s}} << QList<LevelText::Unfit>{{0, 1, u"〜−"_s}};
        QTest::addRow("replacement character")
            << LevelEntries{{u"�"_s, u"x"_s}} << QList<LevelText::Unfit>{{0, 0, u"�"_s}};
        // Unfit cells come row by row, and within a row the prompt comes before the answer.
        QTest::addRow("several cells") << LevelEntries{{u"é"_s, u"한"_s}, {u"¥"_s, u"円"_s}}
                                       << QList<LevelText::Unfit>{{0, 0, u"é"_s}, {0, 1, u"한"_s}, {1, 0, u"¥"_s}};
    }
    void shiftJisNamesTheCellsItCannotHold()
    {
        QFETCH(LevelEntries, entries);
        QFETCH(QList<LevelText::Unfit>, unfit);
        QCOMPARE(LevelText::encode(entries, LevelFileEncoding::ShiftJis).unfit, unfit);
        // A new file gets Shift-JIS only when every cell fits; otherwise it gets UTF-8.
        QCOMPARE(LevelText::encodingForNewFile(entries),
                 unfit.isEmpty() ? LevelFileEncoding::ShiftJis : LevelFileEncoding::Utf8);
        // The Unicode encodings hold everything.
        QVERIFY(LevelText::encode(entries, LevelFileEncoding::Utf8).unfit.isEmpty());
    }

    // Only the first two columns are read, and a missing second column gives an empty answer.
    // Lines holding only blanks and tabs are dropped. A quote opens a quoted cell only at the
    // start of a cell, and a line break inside a quoted cell is removed, as cleanCell does.
    void fromTabSeparated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LevelEntries>("entries");
        QTest::addRow("two rows, LF") << u"一\tイチ\n二\tニ\n"_s
                                      << LevelEntries{{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}};
        QTest::addRow("CRLF, no last line end")
            << u"一\tイチ\r\n二\tニ"_s << LevelEntries{{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}};
        QTest::addRow("further columns left out") << u"一\tイチ\tいち\t1\n"_s << LevelEntries{{u"一"_s, u"イチ"_s}};
        QTest::addRow("one column") << u"一\n二\n"_s << LevelEntries{{u"一"_s, {}}, {u"二"_s, {}}};
        QTest::addRow("empty answer") << u"一\t\n"_s << LevelEntries{{u"一"_s, {}}};
        QTest::addRow("empty prompt") << u"\tイチ\n"_s << LevelEntries{{{}, u"イチ"_s}};
        QTest::addRow("blank lines left out") << u"\n一\tイチ\n\t\n \t \n"_s << LevelEntries{{u"一"_s, u"イチ"_s}};
        QTest::addRow("quoted cells") << u"\"a\tb\"\t\"say \"\"hi\"\"\"\n"_s
                                      << LevelEntries{{u"a\tb"_s, u"say \"hi\""_s}};
        QTest::addRow("line break in a quoted cell")
            << u"\"一\nイチ\"\tx\n二\tニ\n"_s << LevelEntries{{u"一イチ"_s, u"x"_s}, {u"二"_s, u"ニ"_s}};
        QTest::addRow("quote inside a cell") << u"a\"b\tc\n"_s << LevelEntries{{u"a\"b"_s, u"c"_s}};
        QTest::addRow("nothing") << QString() << LevelEntries{};
    }
    void fromTabSeparated()
    {
        QFETCH(QString, text);
        QFETCH(LevelEntries, entries);
        QCOMPARE(LevelText::fromTabSeparated(text), entries);
    }

    void toTabSeparatedPastesBack()
    {
        // From the expected start: a comma stays bare, but any cell holding a quote is quoted with
        // its quotes doubled, even when the quote sits mid-cell, so the text pastes back as
        // Awkward exactly.
        const QString text = LevelText::toTabSeparated(Awkward);
        QVERIFY(text.startsWith(u"雨,あめ\tあめ\n\"\"\"引用\"\"\"\t\"いん\"\"よう\"\n"_s));
        QCOMPARE(LevelText::fromTabSeparated(text), Awkward);
    }
};

// The tests need no window, so they run with a core application only.
QTEST_GUILESS_MAIN(TestLevelText)
#include "tst_leveltext.moc"
