// The editor's one door to the quiz's reading: what a file holds, and what
// the check says of a page, row by row.
#include "LevelFolder.h"
#include "PageReading.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering LevelEntries as a metatype is what lets QTest::addColumn<LevelEntries> and QFETCH
// carry it as a data column.
Q_DECLARE_METATYPE(LevelEntries)

namespace {

// "w2 w4" for warnings on rows 2 and 4, "W" for one on the page as a whole;
// the refusal, if any, after a bar.
QString describe(const PageReading::Check &check)
{
    QStringList parts;
    for (const PageReading::Problem &problem : check.problems) {
        // Any severity other than Warning is written '?', so the repeated answer case expects
        // "?3", a note on row 3 rather than a warning.
        const QChar kind = problem.severity == PageReading::Severity::Warning ? u'w' : u'?';
        // A problem with no rows is about the whole page and is written in upper case. One with
        // rows gives a token for each row, so a single tab problem over rows 0 and 2 reads "w0
        // w2".
        if (problem.rows.isEmpty())
            parts << kind.toUpper();
        for (const int row : problem.rows)
            parts << kind + QString::number(row);
    }
    QString text = parts.join(u' ');
    if (!check.playable)
        text += u" | refused"_s;
    // trimmed() drops the leading space left when there are no problems, so a refused page with
    // none reads "| refused".
    return text.trimmed();
}

// `count` entries with distinct two-letter prompts (no wider than the
// prompt box) and numbered answers.
LevelEntries numbered(int count)
{
    LevelEntries entries;
    for (int i = 0; i < count; ++i)
        entries.append({QString(QChar(u'A' + i / 26)) + QChar(u'a' + i % 26), u"A%1"_s.arg(i)});
    return entries;
}

} // namespace

class TestPageReading : public QObject
{
    Q_OBJECT

private slots:
    void readPairsFieldsAsTheQuizDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LevelEntries>("entries");
        // Shift-JIS bytes with CRLF line ends.
        QTest::addRow("one a line") << LevelFolder::cp932(u"一,イチ\r\n二,ニ\r\n"_s)
                                    << LevelEntries{{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}};
        // A quoted field keeps its comma, spaces around unquoted fields are dropped, "" reads as
        // an empty field, and a bare LF ends a line.
        QTest::addRow("quoted, spaced, LF")
            << QByteArray("\"a,b\" , c \n d,\"\"\n") << LevelEntries{{u"a,b"_s, u"c"_s}, {u"d"_s, {}}};
        // Three fields on a line: the pairs shift, as the quiz plays them.
        QTest::addRow("three fields") << QByteArray("a,b,c\r\nd,e\r\nf,g\r\n")
                                      << LevelEntries{
                                             {u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}, {u"e"_s, u"f"_s}, {u"g"_s, {}}};
        // An odd number of fields leaves the last prompt with an empty answer instead of dropping
        // it.
        QTest::addRow("lone last prompt kept")
            << QByteArray("a,b\r\nc\r\n") << LevelEntries{{u"a"_s, u"b"_s}, {u"c"_s, {}}};
        QTest::addRow("empty") << QByteArray() << LevelEntries{};
    }
    void readPairsFieldsAsTheQuizDoes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LevelEntries, entries);
        QCOMPARE(PageReading::read(bytes).entries, entries);
    }

    // The quiz reads 201 entries; the editor keeps the rest, so that saving
    // loses nothing.
    void readKeepsEntriesPastTheLimit()
    {
        const LevelEntries entries = numbered(250);
        QByteArray bytes;
        for (const LevelEntry &entry : entries)
            bytes += (entry.prompt + u',' + entry.answer + u"\r\n"_s).toLatin1();
        QCOMPARE(PageReading::read(bytes).entries, entries);
    }

    void readTellsTheEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LevelFileEncoding>("encoding");
        QTest::addRow("Shift-JIS") << LevelFolder::cp932(u"一,イチ"_s) << LevelFileEncoding::ShiftJis;
        QTest::addRow("UTF-8") << u"一,イチ"_s.toUtf8() << LevelFileEncoding::Utf8;
        // The three bytes prefixed are the UTF-8 byte order mark, which must be told apart from
        // plain UTF-8.
        QTest::addRow("UTF-8 with BOM") << "\xef\xbb\xbf" + u"一,イチ"_s.toUtf8() << LevelFileEncoding::Utf8WithBom;
        // The literal is split so that \xfe does not take the following 'a' as another hex digit.
        // The explicit length of 8 keeps the embedded NUL bytes that would otherwise end the
        // array.
        QTest::addRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                                 "a\0,\0b\0",
                                                 8)
                                   << LevelFileEncoding::Utf16LE;
        QTest::addRow("UTF-16 BE") << QByteArray("\xfe\xff"
                                                 "\0a\0,\0b",
                                                 8)
                                   << LevelFileEncoding::Utf16BE;
    }
    void readTellsTheEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(LevelFileEncoding, encoding);
        QCOMPARE(PageReading::read(bytes).encoding, encoding);
    }

    // Row r is line r + 1 of the text saving writes, so every problem lands
    // on the row it is about.
    void checkPutsProblemsOnTheirRows_data()
    {
        QTest::addColumn<LevelEntries>("entries");
        QTest::addColumn<QString>("problems");
        QTest::addRow("clean") << numbered(5) << QString();
        LevelEntries repeated = numbered(5);
        // "A1" repeats row 1's answer; the note lands only on row 3, the later of the two.
        repeated[3].answer = u"A1"_s;
        QTest::addRow("repeated answer, a note") << repeated << u"?3"_s;
        LevelEntries empties = numbered(6);
        empties[1].prompt.clear();
        empties[4].answer.clear();
        QTest::addRow("empty prompt and answer") << empties << u"w1 w4"_s;
        LevelEntries tabs = numbered(5);
        tabs[0].answer = u"A\t0"_s;
        tabs[2].answer = u"A\t2"_s;
        QTest::addRow("tabs, one problem of two rows") << tabs << u"w0 w2"_s;
        // With 203 entries, one warning sits on row 201, the first the quiz does not read, and not
        // on row 202 as well.
        QTest::addRow("past the limit") << numbered(203) << u"w201"_s;
        // Too few entries refuse the page without listing any problem rows.
        QTest::addRow("too few") << numbered(3) << u"| refused"_s;
        QTest::addRow("nothing") << LevelEntries{} << u"| refused"_s;
    }
    void checkPutsProblemsOnTheirRows()
    {
        QFETCH(LevelEntries, entries);
        QFETCH(QString, problems);
        QCOMPARE(describe(PageReading::check(entries)), problems);
    }

    void checkTellsTheRefusalAndTheEntriesRead()
    {
        const PageReading::Check refused = PageReading::check(numbered(3));
        QVERIFY(!refused.playable);
        // The refusal names both the count found and the minimum of 4.
        QCOMPARE(refused.refusal, u"Only 3 entries can be asked; a level needs at least 4."_s);
        QCOMPARE(refused.entryCount, 3);

        const PageReading::Check full = PageReading::check(numbered(203));
        QVERIFY(full.playable);
        QVERIFY(full.refusal.isEmpty());
        // entryCount stops at 201 even though 203 were given.
        QCOMPARE(full.entryCount, 201);
        QVERIFY(full.problems.first().message.contains(u"ignored"_s));
    }

    void loadTellsWhyAFileCannotBeRead()
    {
        LevelFolder folder;
        folder.writeBytes(1, "a,b\r\n");
        const PageReading::FileBytes read = PageReading::load(folder.path(1));
        QVERIFY(read.exists);
        QVERIFY(read.failure.isEmpty());
        QCOMPARE(read.bytes, QByteArray("a,b\r\n"));

        const PageReading::FileBytes missing = PageReading::load(folder.path(2));
        QVERIFY(!missing.exists);
        QCOMPARE(missing.failure, u"The file does not exist."_s);

        // A folder made under the level file's name, so the path exists but cannot be read as a
        // file.
        QVERIFY(folder.dir().mkdir(u"3gkanji.dat"_s));
        const PageReading::FileBytes aFolder = PageReading::load(folder.path(3));
        QVERIFY(aFolder.exists);
        QCOMPARE(aFolder.failure, u"This is a folder, not a file."_s);
    }

    void encodingNameIsTheCheckersOwn()
    {
        QCOMPARE(PageReading::encodingName(LevelFileEncoding::Utf16BE), u"UTF-16 (big-endian)"_s);
    }
};

QTEST_GUILESS_MAIN(TestPageReading)
#include "tst_pagereading.moc"
