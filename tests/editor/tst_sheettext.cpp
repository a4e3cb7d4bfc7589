// Text from a spreadsheet made entries: cells split as sheets copy them and
// CSV files hold them, a header row told from a first entry, columns joined
// into one answer, and answers that list readings with a comma.
#include "SheetText.h"

#include <QStringEncoder>
#include <QTest>

#include <tuple>

using namespace Qt::StringLiterals;

using Rows = QList<QStringList>;
using Roles = QList<SheetText::Role>;
using SheetText::Role;

class TestSheetText : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the text, the rows parse should keep, the number of blank lines it counted
    // and the cell count of the widest row. With a tab as separator, commas stay inside cells.
    // Otherwise commas split cells, quotes group them and a doubled quote gives one quote mark. A
    // line break inside quotes is removed, joining 悪 and い.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("blankLines");
        QTest::addColumn<int>("columnCount");

        QTest::addRow("tabs, LF") << u"悪\tアク\n安\tアン\n"_s << Rows{{u"悪"_s, u"アク"_s}, {u"安"_s, u"アン"_s}} << 0
                                  << 2;
        QTest::addRow("tabs, CRLF, no last line end")
            << u"悪\tアク\r\n安\tアン"_s << Rows{{u"悪"_s, u"アク"_s}, {u"安"_s, u"アン"_s}} << 0 << 2;
        QTest::addRow("commas") << u"悪,アク,わるい\r\n"_s << Rows{{u"悪"_s, u"アク"_s, u"わるい"_s}} << 0 << 3;
        QTest::addRow("a comma inside quotes")
            << u"悪,\"アク, わるい\"\n"_s << Rows{{u"悪"_s, u"アク, わるい"_s}} << 0 << 2;
        QTest::addRow("a tab makes commas part of a cell")
            << u"悪\tアク,わるい\n"_s << Rows{{u"悪"_s, u"アク,わるい"_s}} << 0 << 2;
        QTest::addRow("doubled quotes") << u"\"\"\"悪\"\"\",x\n"_s << Rows{{u"\"悪\""_s, u"x"_s}} << 0 << 2;
        QTest::addRow("a line break in quotes, taken out")
            << u"\"悪\nい\"\tわるい\n"_s << Rows{{u"悪い"_s, u"わるい"_s}} << 0 << 2;
        // Three blank lines here: the leading empty one, one holding only a tab, and one of a
        // space, tab and space. Lines of nothing but blanks and separators count too.
        QTest::addRow("blank lines counted, not kept")
            << u"\n悪\tアク\n\t\n \t \n安\tアン\n"_s << Rows{{u"悪"_s, u"アク"_s}, {u"安"_s, u"アン"_s}} << 3 << 2;
        // Short rows keep their own length, and columnCount takes the longest, 3.
        QTest::addRow("ragged rows") << u"悪\tアク\tわるい\n安\n暗\tアン\n"_s
                                     << Rows{{u"悪"_s, u"アク"_s, u"わるい"_s}, {u"安"_s}, {u"暗"_s, u"アン"_s}} << 0
                                     << 3;
        // A null string gives no rows and zero columns.
        QTest::addRow("nothing") << QString() << Rows{} << 0 << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QFETCH(int, blankLines);
        QFETCH(int, columnCount);
        const SheetText::Sheet sheet = SheetText::parse(text);
        QCOMPARE(sheet.rows, rows);
        QCOMPARE(sheet.blankLines, blankLines);
        QCOMPARE(sheet.columnCount, columnCount);
    }

    // What a sheet becomes when the teacher changes nothing.
    void guessedEntries_data()
    {
        // Each row gives the header flag and column roles guessMapping should choose, the entries
        // apply makes from them, and each entry's 0-based row in the parsed sheet. A dropped
        // header therefore starts sheetRows at 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("header");
        QTest::addColumn<Roles>("columns");
        QTest::addColumn<LevelEntries>("entries");
        QTest::addColumn<QList<int>>("sheetRows");

        const LevelEntries two{{u"悪"_s, u"アク"_s}, {u"安"_s, u"アン"_s}};
        QTest::addRow("two columns") << u"悪\tアク\n安\tアン\n"_s << false << Roles{Role::Prompt, Role::Answer} << two
                                     << QList<int>{0, 1};
        QTest::addRow("one column") << u"悪\n安\n"_s << false << Roles{Role::Prompt}
                                    << LevelEntries{{u"悪"_s, {}}, {u"安"_s, {}}} << QList<int>{0, 1};
        // Answer cells are joined with ・, and an empty cell is skipped, so the 区 row gives ク
        // rather than ク・.
        QTest::addRow("three columns joined")
            << u"悪\tアク\tわるい\n区\tク\t\n"_s << false << Roles{Role::Prompt, Role::Answer, Role::Answer}
            << LevelEntries{{u"悪"_s, u"アク・わるい"_s}, {u"区"_s, u"ク"_s}} << QList<int>{0, 1};
        QTest::addRow("Japanese header") << u"漢字\t音読み\t訓読み\n悪\tアク\tわるい\n"_s << true
                                         << Roles{Role::Prompt, Role::Answer, Role::Answer}
                                         << LevelEntries{{u"悪"_s, u"アク・わるい"_s}} << QList<int>{1};
        QTest::addRow("header of 問題 and 答え") << u"問題,答え\n悪,アク\n安,アン\n"_s << true
                                                 << Roles{Role::Prompt, Role::Answer} << two << QList<int>{1, 2};
        QTest::addRow("English header, any case") << u"Kanji\tReading\n悪\tアク\n安\tアン\n"_s << true
                                                  << Roles{Role::Prompt, Role::Answer} << two << QList<int>{1, 2};
        // Neither cell is a column name like those in the cases above, yet the first row is still
        // taken as a header.
        QTest::addRow("header by its shape") << u"word\tsay it\n悪\tアク\n安\tアン\n"_s << true
                                             << Roles{Role::Prompt, Role::Answer} << two << QList<int>{1, 2};
        // A first row shaped like an entry, kanji beside katakana, stays an entry even though 漢字
        // heads a column in the Japanese header case.
        QTest::addRow("漢字 as the first entry")
            << u"漢字\tカンジ\n悪\tアク\n"_s << false << Roles{Role::Prompt, Role::Answer}
            << LevelEntries{{u"漢字"_s, u"カンジ"_s}, {u"悪"_s, u"アク"_s}} << QList<int>{0, 1};
        // Kana in every prompt, the first row included, yields no header.
        QTest::addRow("kana prompts throughout: no header")
            << u"あ\tア\nい\tイ\n"_s << false << Roles{Role::Prompt, Role::Answer}
            << LevelEntries{{u"あ"_s, u"ア"_s}, {u"い"_s, u"イ"_s}} << QList<int>{0, 1};
        // A column of numbers is guessed as LeftOut, and the prompt and answer roles move one
        // column right.
        QTest::addRow("row numbers left out")
            << u"1\t悪\tアク\n2\t安\tアン\n"_s << false << Roles{Role::LeftOut, Role::Prompt, Role::Answer} << two
            << QList<int>{0, 1};
        QTest::addRow("numbered header") << u"番号,漢字,読み\n1,悪,アク\n2,安,アン\n"_s << true
                                         << Roles{Role::LeftOut, Role::Prompt, Role::Answer} << two << QList<int>{1, 2};
        // A row shorter than its roles reads the missing cells as empty, so 安 keeps an empty
        // answer.
        QTest::addRow("a row without its answer keeps its prompt")
            << u"悪\tアク\n安\n"_s << false << Roles{Role::Prompt, Role::Answer}
            << LevelEntries{{u"悪"_s, u"アク"_s}, {u"安"_s, {}}} << QList<int>{0, 1};
        QTest::addRow("nothing") << QString() << false << Roles{} << LevelEntries{} << QList<int>{};
    }
    void guessedEntries()
    {
        QFETCH(QString, text);
        QFETCH(bool, header);
        QFETCH(Roles, columns);
        QFETCH(LevelEntries, entries);
        QFETCH(QList<int>, sheetRows);
        const SheetText::Sheet sheet = SheetText::parse(text);
        // guessMapping and startsWithHeader must agree on the header for each sheet.
        const SheetText::Mapping mapping = SheetText::guessMapping(sheet);
        QCOMPARE(mapping.header, header);
        QCOMPARE(SheetText::startsWithHeader(sheet), header);
        QCOMPARE(mapping.columns, columns);
        const SheetText::Entries made = SheetText::apply(sheet, mapping);
        QCOMPARE(made.entries, entries);
        QCOMPARE(made.sheetRows, sheetRows);
        // No guessed case leaves an entry row empty.
        QCOMPARE(made.emptyRows, 0);
    }

    // The teacher's own choice of columns.
    void chosenMapping_data()
    {
        // Roles set by hand on the same three-column sheet the dialog test uses; in Mapping the
        // header flag comes second.
        QTest::addColumn<Roles>("columns");
        QTest::addColumn<bool>("header");
        QTest::addColumn<LevelEntries>("entries");
        QTest::addColumn<int>("emptyRows");

        // With the header dropped, 区 has an empty third cell, so its answer is empty while its
        // prompt keeps the entry.
        QTest::addRow("訓読み alone") << Roles{Role::Prompt, Role::LeftOut, Role::Answer} << true
                                      << LevelEntries{{u"悪"_s, u"わるい"_s}, {u"区"_s, {}}} << 0;
        QTest::addRow("the header kept as an entry")
            << Roles{Role::Prompt, Role::Answer, Role::Answer} << false
            << LevelEntries{{u"漢字"_s, u"音読み・訓読み"_s}, {u"悪"_s, u"アク・わるい"_s}, {u"区"_s, u"ク"_s}} << 0;
        QTest::addRow("readings as prompts, kanji as answers")
            << Roles{Role::Answer, Role::Prompt, Role::LeftOut} << true
            << LevelEntries{{u"アク"_s, u"悪"_s}, {u"ク"_s, u"区"_s}} << 0;
        // Prompt cells join with ・ just as answer cells do.
        QTest::addRow("two prompt columns joined")
            << Roles{Role::Prompt, Role::Prompt, Role::Answer} << true
            << LevelEntries{{u"悪・アク"_s, u"わるい"_s}, {u"区・ク"_s, {}}} << 0;
        // 悪 gives an entry with an empty prompt and the answer わるい. 区, empty in column 2, gives
        // neither, so it is counted in emptyRows and not kept.
        QTest::addRow("a row with nothing in its columns")
            << Roles{Role::LeftOut, Role::LeftOut, Role::Answer} << true << LevelEntries{{{}, u"わるい"_s}} << 1;
        // Columns past the end of the role list are left out, as if they were LeftOut.
        QTest::addRow("fewer roles than columns")
            << Roles{Role::Prompt} << true << LevelEntries{{u"悪"_s, {}}, {u"区"_s, {}}} << 0;
    }
    void chosenMapping()
    {
        QFETCH(Roles, columns);
        QFETCH(bool, header);
        QFETCH(LevelEntries, entries);
        QFETCH(int, emptyRows);
        const SheetText::Sheet sheet = SheetText::parse(u"漢字\t音読み\t訓読み\n悪\tアク\tわるい\n区\tク\t\n"_s);
        const SheetText::Entries made = SheetText::apply(sheet, SheetText::Mapping{columns, header});
        QCOMPARE(made.entries, entries);
        QCOMPARE(made.emptyRows, emptyRows);
    }

    // A file saved by a spreadsheet, in each encoding the quiz reads, with
    // its byte order mark left out of the text.
    void decode_data()
    {
        // The encoding is carried as an int and cast back in decode.
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("bytes");

        const QString text = u"悪,アク\r\n"_s;
        // Given as literal bytes, while every other row is made by encoding the text.
        QTest::addRow("Shift-JIS") << int(LevelFileEncoding::ShiftJis) << QByteArray("\x88\xab,\x83\x41\x83\x4e\r\n");
        QTest::addRow("UTF-8") << int(LevelFileEncoding::Utf8) << text.toUtf8();
        QTest::addRow("UTF-8 with its mark")
            << int(LevelFileEncoding::Utf8WithBom) << QByteArray("\xef\xbb\xbf" + text.toUtf8());
        // Both UTF-16 byte orders are encoded with WriteBom, so decode must drop the mark each one
        // puts first.
        for (const auto &[name, encoding, converter] :
             {std::tuple{"UTF-16 LE", LevelFileEncoding::Utf16LE, QStringConverter::Utf16LE},
              std::tuple{"UTF-16 BE", LevelFileEncoding::Utf16BE, QStringConverter::Utf16BE}}) {
            QTest::addRow("%s", name) << int(
                encoding) << QByteArray(QStringEncoder(converter, QStringConverter::Flag::WriteBom).encode(text));
        }
    }
    void decode()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, bytes);
        QCOMPARE(SheetText::decode(bytes, LevelFileEncoding(encoding)), u"悪,アク\r\n"_s);
    }

    // For each answer, the rows give whether hasListComma flags it and what withMiddleDots makes
    // of it. An ASCII comma is replaced together with its following blank, giving イン・のむ. The
    // full-width and half-width ideographic commas are flagged too. Answers already dotted, or
    // with one reading, are not flagged.
    void listCommas_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("dotted");

        QTest::addRow("ideographic comma") << u"イン、のむ"_s << true << u"イン・のむ"_s;
        QTest::addRow("ASCII comma and a blank") << u"イン, のむ"_s << true << u"イン・のむ"_s;
        QTest::addRow("full-width comma") << u"イン，のむ"_s << true << u"イン・のむ"_s;
        QTest::addRow("half-width ideographic comma") << u"ｲﾝ､のむ"_s << true << u"ｲﾝ・のむ"_s;
        QTest::addRow("three readings") << u"ジョウ、セイ、うえ"_s << true << u"ジョウ・セイ・うえ"_s;
        QTest::addRow("middle dots already") << u"イン・のむ"_s << false << u"イン・のむ"_s;
        QTest::addRow("one reading") << u"イン"_s << false << u"イン"_s;
    }
    void listCommas()
    {
        QFETCH(QString, answer);
        QFETCH(bool, flagged);
        QFETCH(QString, dotted);
        QCOMPARE(SheetText::hasListComma(answer), flagged);
        QCOMPARE(SheetText::withMiddleDots(answer), dotted);
        // The answer goes in the second row of a two-column sheet. listCommaEntries therefore
        // holds entry index 1 when flagged and nothing otherwise.
        const SheetText::Entries made = SheetText::apply(SheetText::parse(u"安\tアン\n飲\t"_s + answer + u'\n'),
                                                         SheetText::Mapping{{Role::Prompt, Role::Answer}, false});
        QCOMPARE(made.listCommaEntries, flagged ? QList<int>{1} : QList<int>{});
    }
};

QTEST_GUILESS_MAIN(TestSheetText)
#include "tst_sheettext.moc"
