#include "LevelFolder.h"
#include "quiz/LevelFileParser.h"
#include "quiz/QuestionBank.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

struct Parsed
{
    QStringList texts;
    QList<qint64> lines;
    QList<bool> undecodable;
};

Parsed parseAll(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LevelFileParser parser(buffer);
    Parsed parsed;
    LevelField field;
    while (parser.readField(field)) {
        parsed.texts << field.text;
        parsed.lines << field.line;
        parsed.undecodable << field.undecodable;
    }
    return parsed;
}

QByteArray sjis(const char16_t *text)
{
    return LevelFolder::cp932(QString::fromUtf16(text));
}

} // namespace

class TestLevelFile : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void decoding_data();
    void decoding();
    void undecodableBytesDoNotEndTheReading();
    void lineNumbers();
    void overlongFieldIsCut();
    void entries_data();
    void entries();
    void readingLeavesLaterEntriesAlone();
    void stopsReadingAfterTheLastEntryItKeeps();
};

void TestLevelFile::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QStringList abcd{"a", "b", "c", "d"};
    QTest::addRow("LF") << QByteArray("a,b\nc,d\n") << abcd;
    QTest::addRow("CRLF") << QByteArray("a,b\r\nc,d\r\n") << abcd;
    QTest::addRow("CR") << QByteArray("a,b\rc,d\r") << abcd;
    QTest::addRow("mixed line ends") << QByteArray("a,b\r\nc\rd\n") << abcd;
    QTest::addRow("no line end at the end") << QByteArray("a,b\r\nc,d") << abcd;
    QTest::addRow("pairs counted across lines") << QByteArray("a\nb,c\nd") << abcd;
    QTest::addRow("empty file") << QByteArray() << QStringList{};
    QTest::addRow("only line ends") << QByteArray("\r\n\n\r") << QStringList{};
    QTest::addRow("blank lines are skipped") << QByteArray("a,b\r\n\r\n \t\r\nc,d\r\n\r\n") << abcd;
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
    QTest::addRow("unclosed quote ends at the line end")
        << QByteArray("\"a,b\r\nc,d") << QStringList{"a,b", "c", "d"};
    QTest::addRow("DOS end-of-file mark") << QByteArray("a,b\r\n\x1a garbage,x") << QStringList{"a", "b"};
    QTest::addRow("UTF-8 byte order mark")
        << QByteArray("\xef\xbb\xbf\xe4\xb8\x80,\xe3\x82\xa4\xe3\x83\x81") << QStringList{u"一"_qs, u"イチ"_qs};
}

void TestLevelFile::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(parseAll(bytes).texts, expected);
}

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
    QTest::addRow("byte that is no character") << QByteArray("a\x81\xff" "b") << u"a\uFFFD\uFFFDb"_qs << true;
    QTest::addRow("lead byte cut off by a comma") << QByteArray("x\x88,y") << u"x\uFFFD"_qs << true;
    QTest::addRow("unmapped double byte") << QByteArray("\x85\x40") << u"\uFFFD"_qs << true;
    QTest::addRow("invalid UTF-8 after a BOM") << QByteArray("\xef\xbb\xbf\xff" "a") << u"\uFFFDa"_qs << true;
}

void TestLevelFile::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(bool, undecodable);

    const Parsed parsed = parseAll(bytes);
    QVERIFY(!parsed.texts.isEmpty());
    QCOMPARE(parsed.texts.first(), expected);
    QCOMPARE(parsed.undecodable.first(), undecodable);
}

void TestLevelFile::undecodableBytesDoNotEndTheReading()
{
    const Parsed parsed = parseAll(QByteArray("\x81\xff,a\r\n") + sjis(u"二,ニ・ふたつ\r\n"));
    QCOMPARE(parsed.texts, (QStringList{u"\uFFFD\uFFFD"_qs, u"a"_qs, u"二"_qs, u"ニ・ふたつ"_qs}));
    QCOMPARE(parsed.undecodable, (QList<bool>{true, false, false, false}));
}

void TestLevelFile::lineNumbers()
{
    const Parsed parsed = parseAll("a,b\r\n\r\nc\r\nd,e\n\"f,\rg");
    QCOMPARE(parsed.texts, (QStringList{"a", "b", "c", "d", "e", "f,", "g"}));
    QCOMPARE(parsed.lines, (QList<qint64>{1, 1, 3, 4, 4, 5, 6}));
}

void TestLevelFile::overlongFieldIsCut()
{
    QBuffer buffer;
    buffer.setData(QByteArray(LevelFileParser::MaxFieldBytes + 100, 'x') + ",next");
    buffer.open(QIODevice::ReadOnly);
    LevelFileParser parser(buffer);
    LevelField field;
    QVERIFY(parser.readField(field));
    QCOMPARE(field.text.size(), LevelFileParser::MaxFieldBytes);
    QVERIFY(field.truncated);
    QVERIFY(parser.readField(field));
    QCOMPARE(field.text, u"next"_qs);
    QVERIFY(!field.truncated);
}

void TestLevelFile::entries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("lastPrompt");
    QTest::addColumn<QString>("lastAnswer");

    auto numbered = [](int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += QByteArray("P") + QByteArray::number(i) + ",A" + QByteArray::number(i) + "\r\n";
        return bytes;
    };
    QTest::addRow("empty file") << QByteArray() << 0 << QString() << QString();
    QTest::addRow("line end after the last entry") << QByteArray("a,b\r\nc,d\r\n") << 2 << "c" << "d";
    QTest::addRow("odd field count drops the lone prompt") << QByteArray("a,b\r\nc") << 1 << "a" << "b";
    QTest::addRow("201 entries") << numbered(201) << 201 << "P200" << "A200";
    QTest::addRow("250 entries keep the first 201") << numbered(250) << 201 << "P200" << "A200";
}

void TestLevelFile::entries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, lastPrompt);
    QFETCH(QString, lastAnswer);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LevelFileParser parser(buffer);
    QuestionBank bank;
    QCOMPARE(readEntries(parser, bank), count);
    if (count > 0) {
        QCOMPARE(bank.prompts[count - 1], lastPrompt);
        QCOMPARE(bank.answers[count - 1], lastAnswer);
    }
}

void TestLevelFile::readingLeavesLaterEntriesAlone()
{
    QuestionBank bank;
    bank.prompts.fill(u"old"_qs);
    bank.answers.fill(u"old"_qs);
    QBuffer buffer;
    buffer.setData("a,b\r\nc,d\r\ne");
    buffer.open(QIODevice::ReadOnly);
    LevelFileParser parser(buffer);

    QCOMPARE(readEntries(parser, bank), 2);
    QCOMPARE(bank.prompts[1], u"c"_qs);
    QCOMPARE(bank.prompts[2], u"old"_qs);
    QCOMPARE(bank.answers[2], u"old"_qs);
}

void TestLevelFile::stopsReadingAfterTheLastEntryItKeeps()
{
    // A huge file (a teacher's mistake, or no level file at all) must not be
    // read whole: only the first 201 entries are ever needed.
    LevelFolder folder;
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "P,A\r\n";
    folder.writeBytes(1, bytes);
    QFile file(folder.path(1));
    QVERIFY(file.open(QIODevice::ReadOnly));
    LevelFileParser parser(file);
    QuestionBank bank;
    QCOMPARE(readEntries(parser, bank), 201);
    QVERIFY2(file.pos() < 16 * 1024, qPrintable(QString::number(file.pos())));
}

QTEST_GUILESS_MAIN(TestLevelFile)
#include "tst_levelfile.moc"
