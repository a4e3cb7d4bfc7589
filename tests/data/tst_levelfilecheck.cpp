#include "LevelFileCheck.h"
#include "LevelFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace LevelFileCheck;

namespace {

QByteArray sjis(const char16_t *text) { return LevelFolder::cp932(QString::fromUtf16(text)); }

// `count` entries with distinct two-letter prompts and numbered answers.
QByteArray numbered(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(1, char('A' + i / 26)) + char('a' + i % 26) + ',' + QByteArray::number(i) + "\r\n";
    return bytes;
}

const char *issueName(Issue issue)
{
    switch (issue) {
    case Issue::Missing: return "Missing";
    case Issue::Folder: return "Folder";
    case Issue::NotAFile: return "NotAFile";
    case Issue::CannotOpen: return "CannotOpen";
    case Issue::ReadError: return "ReadError";
    case Issue::TooFewEntries: return "TooFewEntries";
    case Issue::Undecodable: return "Undecodable";
    case Issue::FieldTooLong: return "FieldTooLong";
    case Issue::LonePrompt: return "LonePrompt";
    case Issue::EmptyPrompt: return "EmptyPrompt";
    case Issue::EmptyAnswer: return "EmptyAnswer";
    case Issue::SplitEntry: return "SplitEntry";
    case Issue::PastLimit: return "PastLimit";
    case Issue::RepeatedPrompt: return "RepeatedPrompt";
    case Issue::RepeatedAnswer: return "RepeatedAnswer";
    case Issue::PromptTooLong: return "PromptTooLong";
    case Issue::AnswerTooLong: return "AnswerTooLong";
    case Issue::Utf8: return "Utf8";
    }
    return "?";
}

// "RepeatedAnswer:2 TooFewEntries" for the problems of a report.
QString describe(const Report &report)
{
    QStringList parts;
    for (const Problem &p : report.problems)
        parts << (p.line > 0 ? QStringLiteral("%1:%2").arg(QLatin1StringView(issueName(p.issue))).arg(p.line)
                             : QString::fromLatin1(issueName(p.issue)));
    return parts.join(u' ');
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

Report checkBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return checkDevice(buffer);
}

struct Run
{
    int status = -1;
    QString out;
};

Run runChecker(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(MOJINOMORI_CHECK_EXE), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

class TestLevelFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void firstAndLastEntry();
    void messagesNameTheText();
    void files_data();
    void files();
    void shippedFilesPass_data();
    void shippedFilesPass();
    void exitStatusIsTheWorstFile();
    void reportsInBothLanguages();
    void withoutFilesShowsUsage();
};

void TestLevelFileCheck::verdicts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("status");

    const QByteArray four = sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n");

    QTest::addRow("four entries") << four << 4 << "" << 0;
    QTest::addRow("LF line ends and quotes") << sjis(u"一,\"イチ, ひとつ\"\n二,ニ\n三,サン\n四,シ") << 4 << "" << 0;
    QTest::addRow("exactly 201 entries") << numbered(201) << 201 << "" << 0;
    QTest::addRow("UTF-8 with a byte order mark")
        << QByteArray("\xef\xbb\xbf") + QString::fromUtf16(u"一,イチ\n二,ニ\n三,サン\n四,シ\n").toUtf8() << 4 << "Utf8" << 0;

    QTest::addRow("repeated answer") << four + sjis(u"壱,イチ\r\n") << 5 << "RepeatedAnswer:5" << 1;
    QTest::addRow("repeated prompt") << four + sjis(u"一,ひとつ\r\n") << 5 << "RepeatedPrompt:5" << 1;
    QTest::addRow("empty prompt") << four + sjis(u",ゴ\r\n") << 5 << "EmptyPrompt:5" << 1;
    QTest::addRow("empty prompt's answer clashes with nothing") << four + sjis(u",イチ\r\n") << 5 << "EmptyPrompt:5" << 1;
    QTest::addRow("empty answer") << sjis(u"五,\"\"\r\n") + four << 5 << "EmptyAnswer:1" << 1;
    QTest::addRow("odd number of fields") << four + sjis(u"五\r\n") << 4 << "LonePrompt:5" << 1;
    QTest::addRow("answer on the next line") << sjis(u"五,\r\nゴ\r\n") + four << 5 << "SplitEntry:1" << 1;
    QTest::addRow("seven full-width characters fit") << four + sjis(u"五,ゴ・いつつのは\r\n") << 5 << "" << 0;
    QTest::addRow("eight do not") << four + sjis(u"五,ゴ・いつつのはな\r\n") << 5 << "AnswerTooLong:5" << 1;
    QTest::addRow("fourteen half-width fit") << four + QByteArray("5,abcdefghijklmn\r\n") << 5 << "" << 0;
    QTest::addRow("fifteen do not") << four + QByteArray("5,abcdefghijklmno\r\n") << 5 << "AnswerTooLong:5" << 1;
    QTest::addRow("two-kanji prompt") << four + sjis(u"五つ,いつつ\r\n") << 5 << "PromptTooLong:5" << 1;
    QTest::addRow("undecodable bytes") << four + QByteArray("\x8c\xdc,\x82\xff\r\n") << 5 << "Undecodable:5" << 1;
    QTest::addRow("overlong field")
        << four + sjis(u"五,") + QByteArray(5000, 'a') + "\r\n" << 5 << "FieldTooLong:5 AnswerTooLong:5" << 1;
    QTest::addRow("entries past 201") << numbered(203) << 201 << "PastLimit:202" << 1;
    QTest::addRow("a lone field past 201 is past the limit too") << numbered(201) + "x\r\n" << 201 << "PastLimit:202" << 1;

    QTest::addRow("three entries") << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n") << 3 << "TooFewEntries" << 2;
    QTest::addRow("four entries, one empty prompt") << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n,シ\r\n") << 4
                                                    << "EmptyPrompt:4 TooFewEntries" << 2;
    QTest::addRow("empty file") << QByteArray() << 0 << "TooFewEntries" << 2;
    QTest::addRow("only blank lines") << QByteArray("\r\n \r\n\t\r\n") << 0 << "TooFewEntries" << 2;
}

void TestLevelFileCheck::verdicts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QFETCH(QString, problems);
    QFETCH(int, status);

    const Report report = checkBytes(bytes);
    QCOMPARE(report.entryCount, entries);
    QCOMPARE(describe(report), problems);
    QCOMPARE(report.exitStatus(), status);
}

void TestLevelFileCheck::firstAndLastEntry()
{
    const Report report = checkBytes(sjis(u"\r\n一,イチ\r\n二,ニ\r\n\r\n三,サン\r\n四\r\nシ\r\n"));
    QVERIFY(report.first && report.last);
    QCOMPARE(report.first->prompt, QStringLiteral("一"));
    QCOMPARE(report.first->answer, QStringLiteral("イチ"));
    QCOMPARE(report.first->line, 2);
    QCOMPARE(report.last->prompt, QStringLiteral("四"));
    QCOMPARE(report.last->answer, QStringLiteral("シ"));
    QCOMPARE(report.last->line, 6);

    QVERIFY(!checkBytes(QByteArray()).first);
}

void TestLevelFileCheck::messagesNameTheText()
{
    const Report report = checkBytes(sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n五,イチ\r\n"));
    QCOMPARE(report.problems.size(), 1);
    const Problem &problem = report.problems.first();
    QCOMPARE(problem.otherLine, 1);
    QCOMPARE(problem.japanese(), QStringLiteral("答え「イチ」は 1 行目と同じです。同じ選択肢が二つ並ぶことがあります。"));
    QCOMPARE(problem.english(), QStringLiteral("the answer \"イチ\" repeats line 1; two choices may look the same."));
}

void TestLevelFileCheck::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problems");

    QTest::addRow("missing") << "none.dat" << "Missing";
    QTest::addRow("folder") << "folder.dat" << "Folder";
    QTest::addRow("good file") << "good.dat" << "";
}

void TestLevelFileCheck::files()
{
    QFETCH(QString, name);
    QFETCH(QString, problems);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
    writeFile(dir, QStringLiteral("good.dat"), sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"));

    QCOMPARE(describe(checkFile(dir.filePath(name))), problems);
}

void TestLevelFileCheck::shippedFilesPass_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("entries");
    const int counts[] = {80, 160, 200, 201, 194, 191};
    for (int level = 1; level <= 6; ++level)
        QTest::addRow("%dgkanji.dat", level) << level << counts[level - 1];
}

void TestLevelFileCheck::shippedFilesPass()
{
    QFETCH(int, level);
    QFETCH(int, entries);

    const QString path = QStringLiteral(MOJINOMORI_DATA_DIR "/%1gkanji.dat").arg(level);
    const Run run = runChecker({path});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(QStringLiteral("%1 entries are read.").arg(entries)), qPrintable(run.out));
    QVERIFY2(!run.out.contains(QStringLiteral("warning")), qPrintable(run.out));
}

void TestLevelFileCheck::exitStatusIsTheWorstFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = writeFile(dir, QStringLiteral("good.dat"), numbered(4));
    const QString warned = writeFile(dir, QStringLiteral("warned.dat"), numbered(4) + sjis(u"字,1\r\n"));
    const QString refused = writeFile(dir, QStringLiteral("refused.dat"), numbered(3));

    QCOMPARE(runChecker({good}).status, 0);
    QCOMPARE(runChecker({good, warned}).status, 1);
    QCOMPARE(runChecker({warned, good}).status, 1);
    QCOMPARE(runChecker({good, refused, warned}).status, 2);
    QCOMPARE(runChecker({dir.filePath(QStringLiteral("none.dat"))}).status, 2);
}

void TestLevelFileCheck::reportsInBothLanguages()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, QStringLiteral("x.dat"), sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n五,イチ\r\n"));

    const Run run = runChecker({path});
    QCOMPARE(run.status, 1);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    const QStringList expected{
        path + QStringLiteral(": 5 問を読みます。"),
        path + QStringLiteral(": 5 entries are read."),
        path + QStringLiteral(": 最初の問題: 1 行目 一 → イチ"),
        path + QStringLiteral(": first entry: line 1 一 -> イチ"),
        path + QStringLiteral(": 最後の問題: 5 行目 五 → イチ"),
        path + QStringLiteral(": last entry: line 5 五 -> イチ"),
        path + QStringLiteral(":5: 警告: 答え「イチ」は 1 行目と同じです。同じ選択肢が二つ並ぶことがあります。"),
        path + QStringLiteral(":5: warning: the answer \"イチ\" repeats line 1; two choices may look the same."),
        path + QStringLiteral(": 結果: 使えますが、警告があります。"),
        path + QStringLiteral(": verdict: usable, with warnings."),
    };
    QCOMPARE(lines, expected);
}

void TestLevelFileCheck::withoutFilesShowsUsage()
{
    QProcess process;
    process.start(QStringLiteral(MOJINOMORI_CHECK_EXE), {});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY(err.contains(QStringLiteral("使い方")));
    QVERIFY(err.contains(QStringLiteral("usage")));
}

QTEST_GUILESS_MAIN(TestLevelFileCheck)
#include "tst_levelfilecheck.moc"
