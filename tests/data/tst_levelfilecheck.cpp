/*
 * Tests the level-file reader shared by the quiz and its command-line checker. Byte strings go
 * through readLevelFile on a QBuffer, real files are made in temporary folders, and the checker
 * executable runs as a child process under a chosen locale and, if asked, a descriptor limit. A
 * report holds entries, a verdict (refusal reason and entry count) and problems (issue, line,
 * sometimes a list of lines or another line); describe() flattens these so a table row can state
 * its expectation in one string. Exit status is 0 usable, 1 with warnings, 2 refused, and the
 * worst file decides. Refusals are cross-checked against loadLevelFile, and every message is
 * matched word for word in English and in Japanese.
 */
#include "LevelFolder.h"
#include "quiz/LevelFileError.h"
#include "quiz/LevelFileReader.h"
#include "quiz/LevelFiles.h"
#include "quiz/QuestionBank.h"
#include "quiz/Readings.h"
#include "quiz/TaughtReadings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <QRegularExpression>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Issue = LevelFileProblem::Issue;
using Problem = LevelFileProblem;

namespace {

QByteArray sjis(const char16_t *text)
{
    // Most rows are written in the code page the shipped level files are read as, so only the
    // appended lines differ.
    return LevelFolder::cp932(QString::fromUtf16(text));
}

// `count` entries with distinct two-letter prompts and numbered answers.
QByteArray numbered(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(1, char('A' + i / 26)) + char('a' + i % 26) + ',' + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Gives the label that describe() and the pairs test print. Any value the switch does not list
// falls through to "?".
const char *issueName(Issue issue)
{
    switch (issue) {
    case Issue::Refused:
        return "Refused";
    case Issue::Utf8Lines:
        return "Utf8Lines";
    case Issue::Undecodable:
        return "Undecodable";
    case Issue::TabSeparated:
        return "TabSeparated";
    case Issue::FieldTooLong:
        return "FieldTooLong";
    case Issue::LonePrompt:
        return "LonePrompt";
    case Issue::EmptyPrompt:
        return "EmptyPrompt";
    case Issue::EmptyAnswer:
        return "EmptyAnswer";
    case Issue::SplitEntry:
        return "SplitEntry";
    case Issue::OffsetEntry:
        return "OffsetEntry";
    case Issue::ExtraField:
        return "ExtraField";
    case Issue::EmptyExtraField:
        return "EmptyExtraField";
    case Issue::NoComma:
        return "NoComma";
    case Issue::LooksSwapped:
        return "LooksSwapped";
    case Issue::PastLimit:
        return "PastLimit";
    case Issue::RepeatedPrompt:
        return "RepeatedPrompt";
    case Issue::RepeatedAnswer:
        return "RepeatedAnswer";
    case Issue::PromptTooLong:
        return "PromptTooLong";
    case Issue::AnswerTooLong:
        return "AnswerTooLong";
    case Issue::SharedReading:
        return "SharedReading";
    case Issue::TaughtReading:
        return "TaughtReading";
    }
    return "?";
}

// Labels a verdict's refusal reason. describe() prints this label instead of "Refused", so table
// rows name why a file is refused.
const char *refusalName(LevelFileVerdict::Refusal refusal)
{
    using Refusal = LevelFileVerdict::Refusal;
    switch (refusal) {
    case Refusal::None:
        return "None";
    case Refusal::Missing:
        return "Missing";
    case Refusal::Folder:
        return "Folder";
    case Refusal::NotAFile:
        return "NotAFile";
    case Refusal::NoPermission:
        return "NoPermission";
    case Refusal::CannotOpen:
        return "CannotOpen";
    case Refusal::ReadError:
        return "ReadError";
    case Refusal::TooFewEntries:
        return "TooFewEntries";
    }
    return "?";
}

// "Undecodable[3,5] RepeatedAnswer:2 TooFewEntries" for the problems of a
// report: a line, or the lines of a problem of the whole file; a refusal by
// its reason.
QString describe(const LevelFileReading &report)
{
    QStringList parts;
    for (const Problem &p : report.problems) {
        // A refusal appears as its reason, for example "TooFewEntries", not as the generic Refused
        // issue.
        QString part = QString::fromLatin1(p.issue == Issue::Refused ? refusalName(p.refusal) : issueName(p.issue));
        if (p.line > 0)
            part += u':' + QString::number(p.line);
        if (!p.lines.isEmpty()) {
            QStringList lines;
            for (const qint64 line : p.lines)
                lines << QString::number(line);
            part += u'[' + lines.join(u',') + u']';
        }
        parts << part;
    }
    // Parts keep the report's order, joined by single spaces. A report with no problems gives "",
    // which is what clean rows expect.
    return parts.join(u' ');
}

QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    // WriteBom puts the byte order mark first. The rows expect the file to be read as UTF-16 of
    // exactly the byte order passed here.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return QByteArray(encoder.encode(text));
}

QByteArray utf16le(const QString &text)
{
    return utf16(text, QStringConverter::Utf16LE);
}
QByteArray utf16be(const QString &text)
{
    return utf16(text, QStringConverter::Utf16BE);
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    // qFatal ends the whole run, not just one row, because no later comparison would mean anything
    // without the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    // The absolute path inside dir. It is the checker's argument and the prefix of each of its
    // output lines.
    return file.fileName();
}

LevelFileReading checkBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The reader gets an open, read-only QIODevice, as it would from a file, without touching the
    // disk.
    buffer.open(QIODevice::ReadOnly);
    return readLevelFile(buffer);
}

struct Run
{
    // status -1 with empty output stands for a checker that timed out, crashed or never started,
    // so comparisons with 0, 1 or 2 fail.
    int status = -1;
    QString out;
};

// Under the locale that `locale` names (LC_ALL); English unless told. With
// a limit, the checker may hold at most that many files open at once.
Run runChecker(const QStringList &arguments, const QString &locale = QStringLiteral("C"), int openFiles = 0)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four language variables are removed before LC_ALL is set, so nothing inherited from the
    // test's environment picks the checker's language.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    if (openFiles > 0) {
        // The modifier runs in the child between fork and exec, so only the checker gets the lower
        // limit; the test process keeps its own.
        process.setChildProcessModifier([openFiles] {
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            // Only the soft limit changes. Descriptors are numbered from 0, so a limit of 3 leaves
            // room for the standard streams alone, and the next open fails with EMFILE.
            limit.rlim_cur = rlim_t(openFiles);
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    // The executable's path is compiled in as a macro by the build.
    process.start(QStringLiteral(MOJINOMORI_CHECK_EXE), arguments);
    // A hang past 30 seconds or an abnormal exit returns the default Run.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // Only standard output is kept; withoutFilesShowsUsage reads standard error itself.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// The checker with no file descriptor to spare when it opens the level
// file: the smallest limit of open files under which it starts at all.
Run runCheckerWithoutSpareDescriptor(const QStringList &arguments, const QString &locale)
{
    // The limit rises one descriptor at a time from the three standard streams. Below the number
    // the checker needs just to start, it prints nothing. At exactly that number it starts, but
    // has no descriptor left for the level file. Say startup needs seven: limits 3 to 6 give empty
    // output, and 7 gives the refusal.
    for (int openFiles = 3; openFiles < 64; ++openFiles) {
        const Run run = runChecker(arguments, locale, openFiles);
        if (!run.out.isEmpty())
            return run;
    }
    // No limit below 64 produced output, so the default Run comes back and the caller's pattern
    // fails.
    return {};
}

// While it lives, opening a file fails for want of a file descriptor
// (EMFILE), while everything that needs none still works: whether the file
// exists, what it is, whether its permissions allow reading it.
class NoSpareDescriptor
{
public:
    NoSpareDescriptor()
    {
        // The limits are saved before anything changes, so the destructor restores exactly what
        // the process had.
        getrlimit(RLIMIT_NOFILE, &m_saved);
        // Descriptors are handed out lowest first: every one below the
        // first free one is taken.
        const int firstFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(firstFree);
        rlimit lowered = m_saved;
        // A soft limit of firstFree keeps every open descriptor valid but refuses any new one.
        // Only rlim_cur is lowered, so raising it back later needs no privilege.
        lowered.rlim_cur = rlim_t(firstFree);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    // Putting the saved soft limit back lets the rest of the test process open files again.
    ~NoSpareDescriptor() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    // Copies are deleted, so the limit is restored once, by the one object that lowered it.
    NoSpareDescriptor(const NoSpareDescriptor &) = delete;
    NoSpareDescriptor &operator=(const NoSpareDescriptor &) = delete;

private:
    // The limits as they were before the constructor lowered them.
    rlimit m_saved{};
};

// A level file at `path` of the kind named: "file" holds `bytes`; the
// others are what a classroom's folders hold, or what the system refuses
// for real (see LevelFolder), whoever runs the tests.
bool makeLevelFile(const QString &path, const QString &kind, const QByteArray &bytes)
{
    // Nothing is made, so the path stays absent.
    if (kind == u"missing")
        return true;
    if (kind == u"folder")
        return QDir().mkdir(path);
    // The link exists, but its target (the path plus ".gone") is never made. The rows expect this
    // to be refused as Missing.
    if (kind == u"dangling link")
        return QFile::link(path + QStringLiteral(".gone"), path);
    if (kind == u"fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (kind == u"no permission")
        return LevelFolder::linkToUnreadableFile(path);
    if (kind == u"read error")
        return LevelFolder::linkToFileThatFailsToRead(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // Only "unreadable" then drops every permission but the owner's write. Any other kind,
    // including "no descriptor left", is left as a plain file holding `bytes`.
    return kind != u"unreadable" || QFile::setPermissions(path, QFileDevice::WriteOwner);
}

// `expected` with "%1" for the system's own words, which depend on the
// machine's language settings: a pattern for one whole line.
QRegularExpression linePattern(const QString &expected)
{
    // For example, "error: x (%1)." splits into "error: x (" and ").". Each part is escaped, the
    // parts are joined by ".+", and the pattern is anchored. The whole line must match, with at
    // least one character where %1 was.
    const QStringList parts = expected.split(QStringLiteral("%1"));
    QStringList escaped;
    for (const QString &part : parts)
        escaped << QRegularExpression::escape(part);
    return QRegularExpression(QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".+"))));
}

} // namespace

// The slots are declared here and defined below. Each *_data slot supplies the rows that QFETCH
// reads in the slot of the same name.
class TestLevelFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void firstAndLastEntry();
    void messagesNameTheText();
    void undecodableBytesExplainedOnce_data();
    void undecodableBytesExplainedOnce();
    void namesTheEncoding_data();
    void namesTheEncoding();
    void files_data();
    void files();
    void refusesWhatTheQuizRefuses_data();
    void refusesWhatTheQuizRefuses();
    void shippedFilesPass_data();
    void shippedFilesPass();
    void exitStatusIsTheWorstFile();
    void reportsInTheUsersLanguage_data();
    void reportsInTheUsersLanguage();
    void withoutFilesShowsUsage();
    void everyMessageHasItsJapanese();
    void everyMessageInBothLanguages_data();
    void everyMessageInBothLanguages();
    void countsTheEntriesPastTheLimit_data();
    void countsTheEntriesPastTheLimit();
    void pairsLeftOutAsEveryPairCompared();
};

void TestLevelFileCheck::verdicts_data()
{
    // Each row gives the file's bytes, the entry count the verdict reports, describe() of its
    // problems, and the exit status.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("status");

    const QByteArray four = sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n");

    QTest::addRow("four entries") << four << 4 << "" << 0;
    QTest::addRow("LF line ends and quotes") << sjis(u"一,\"イチ, ひとつ\"\n二,ニ\n三,サン\n四,シ") << 4 << "" << 0;
    // 201 is the most a file holds. The rows for 202 and 203 below report PastLimit.
    QTest::addRow("exactly 201 entries") << numbered(201) << 201 << "" << 0;
    QTest::addRow("UTF-8 with a byte order mark")
        << QByteArray("\xef\xbb\xbf") + QString::fromUtf16(u"一,イチ\n二,ニ\n三,サン\n四,シ\n").toUtf8() << 4 << ""
        << 0;
    QTest::addRow("UTF-8") << QString::fromUtf16(u"一,イチ\n二,ニ\n三,サン\n四,シ\n").toUtf8() << 4 << "" << 0;
    QTest::addRow("UTF-16") << utf16le(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_qs) << 4 << "" << 0;
    // A spreadsheet's CSV of three columns, the third empty: the comma before
    // the line end adds no field.
    QTest::addRow("empty third column") << sjis(u"一,イチ,\r\n二,ニ,\r\n三,サン,\r\n四,シ,\r\n") << 4 << "" << 0;
    // いち is two full-width characters, but the prompt box holds one. A warning raises the status
    // to 1.
    QTest::addRow("two kana over a kanji") << four + sjis(u"いち,一\r\n") << 5 << "PromptTooLong:5" << 1;

    // The quiz keeps two choices alike apart: worth a note, no more.
    QTest::addRow("repeated answer") << four + sjis(u"壱,イチ\r\n") << 5 << "RepeatedAnswer:5" << 0;
    QTest::addRow("an answer that is a reading of another")
        << four + sjis(u"使,シ・つかう\r\n") << 5 << "SharedReading:4" << 0;
    QTest::addRow("an answer with another's reading in it")
        << sjis(u"使,シ・つかう\r\n") + four << 5 << "SharedReading:5" << 0;
    // し and シ count as the same reading, whatever the script.
    QTest::addRow("the same reading in both scripts") << four + sjis(u"詩,し\r\n") << 5 << "SharedReading:5" << 0;
    // Two answers without any reading are still noted once, on the later line.
    QTest::addRow("answers without any reading") << four + sjis(u"五,・\r\n六,・・\r\n") << 6 << "SharedReading:6" << 0;
    // イン is a reading of にゅうイン, but the whole word is no reading of イン. So the note sits on イン's
    // line, before or after.
    QTest::addRow("the katakana of a word answer")
        << four + sjis(u"員,イン\r\n院,にゅうイン\r\n") << 6 << "SharedReading:5" << 0;
    QTest::addRow("a word answer is no reading of its katakana")
        << four + sjis(u"院,にゅうイン\r\n員,イン\r\n") << 6 << "SharedReading:6" << 0;
    // おしえる does not contain キョウ, yet キョウ is taught for 教. That gives a TaughtReading note, not a
    // SharedReading one, on 京's line.
    QTest::addRow("a reading taught for the kanji, not shown")
        << four + sjis(u"京,キョウ\r\n教,おしえる\r\n") << 6 << "TaughtReading:5" << 0;
    // The taught reading is matched in hiragana as well.
    QTest::addRow("taught, in hiragana") << four + sjis(u"教,おしえる\r\n京,きょう\r\n") << 6 << "TaughtReading:6" << 0;
    // The rows expect 京 キョウ to be noted against 兄 and 台 ダイ against 弟, each on its own line; 兄 and
    // 弟 share nothing.
    QTest::addRow("taught for each other's kanji") << four + sjis(u"兄,あに\r\n弟,おとうと\r\n京,キョウ\r\n台,ダイ\r\n")
                                                   << 8 << "TaughtReading:7 TaughtReading:8" << 0;
    // The two-character prompt 教え gets no TaughtReading note against 京; only its width warns.
    QTest::addRow("a word prompt is no kanji of the table")
        << four + sjis(u"京,キョウ\r\n教え,おしえ\r\n") << 6 << "PromptTooLong:6" << 1;
    QTest::addRow("readings that share only one part")
        << four + sjis(u"使,シ・つかう\r\n支,シ・ささえる\r\n") << 6 << "SharedReading:4 SharedReading:4" << 0;
    // ひとつ is taught for 一, though the first line does not show it.
    QTest::addRow("repeated prompt") << four + sjis(u"一,ひとつ\r\n") << 5 << "RepeatedPrompt:5 TaughtReading:5" << 1;
    // An empty prompt warns, but the entry still counts toward entryCount.
    QTest::addRow("empty prompt") << four + sjis(u",ゴ\r\n") << 5 << "EmptyPrompt:5" << 1;
    QTest::addRow("empty prompt's answer clashes with nothing")
        << four + sjis(u",イチ\r\n") << 5 << "EmptyPrompt:5" << 1;
    // A quoted empty field is an answer, unlike a bare comma before the line end, so this is
    // EmptyAnswer and not SplitEntry.
    QTest::addRow("empty answer") << sjis(u"五,\"\"\r\n") + four << 5 << "EmptyAnswer:1" << 1;
    // Fields pair two by two. The odd last field has no partner and is dropped, so four entries
    // remain.
    QTest::addRow("odd number of fields") << four + sjis(u"五\r\n") << 4 << "LonePrompt:5" << 1;
    QTest::addRow("answer on the next line") << sjis(u"五,\r\nゴ\r\n") + four << 5 << "SplitEntry:1" << 1;
    // A line of three fields shifts every pair after it, until a line of
    // one field puts them back.
    QTest::addRow("three fields on a line") << sjis(u"一,イチ,ひとつ\r\n二,ニ\r\n三,サン\r\n四\r\n五,ゴ\r\n") << 5
                                            << "ExtraField:1 SplitEntry:1 SplitEntry:2 SplitEntry:3" << 1;
    // Four columns, the last two empty: every line ends in an empty field.
    QTest::addRow("empty third and fourth column")
        << sjis(u"一,イチ,,\r\n二,ニ,,\r\n三,サン,,\r\n四,シ,,\r\n") << 6
        << "EmptyExtraField:1 EmptyPrompt:1 EmptyExtraField:2 OffsetEntry:2 EmptyExtraField:3 EmptyPrompt:3 "
           "EmptyExtraField:4 OffsetEntry:4"
        << 1;
    QTest::addRow("ideographic comma") << sjis(u"一、イチ\r\n") + four << 4
                                       << "NoComma:1 SplitEntry:1 SplitEntry:2 SplitEntry:3 SplitEntry:4 LonePrompt:5"
                                       << 1;
    // The full-width comma here, and the half-width ideographic comma below, shift the pairs in
    // the same way.
    QTest::addRow("full-width comma") << sjis(u"一，イチ\r\n") + four << 4
                                      << "NoComma:1 SplitEntry:1 SplitEntry:2 SplitEntry:3 SplitEntry:4 LonePrompt:5"
                                      << 1;
    QTest::addRow("half-width ideographic comma")
        << sjis(u"一､イチ\r\n") + four << 4
        << "NoComma:1 SplitEntry:1 SplitEntry:2 SplitEntry:3 SplitEntry:4 LonePrompt:5" << 1;
    // Two whole entries on one line pair up as written.
    QTest::addRow("two entries on a line") << four + sjis(u"五,ゴ,六,ロク\r\n七,シチ\r\n") << 7 << "" << 0;
    // A kana prompt with a kanji answer is suspected of being the wrong way round.
    QTest::addRow("prompt and answer swapped") << four + sjis(u"いつつ,五\r\n") << 5 << "LooksSwapped:5" << 1;
    QTest::addRow("swapped, a compatibility ideograph")
        << four + sjis(u"さきさき,﨑\r\n") << 5 << "LooksSwapped:5" << 1;
    // The kanji lies outside the BMP, so the row is written as UTF-8. It must still count as one
    // kanji.
    QTest::addRow("swapped, a kanji beyond the BMP")
        << u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\nよしよし,𠮷\r\n"_qs.toUtf8() << 5 << "LooksSwapped:5" << 1;
    // The repeat mark counts on the kanji side.
    QTest::addRow("swapped, the repeat mark") << four + sjis(u"いろいろ,々\r\n") << 5 << "LooksSwapped:5" << 1;
    // The long vowel mark counts as part of a kana reading.
    QTest::addRow("swapped, a long vowel mark") << four + sjis(u"らーめん,拉麺\r\n") << 5 << "LooksSwapped:5" << 1;
    // Readings joined by ・ still look like readings.
    QTest::addRow("swapped, readings apart") << four + sjis(u"いち・いつ,壱\r\n") << 5 << "LooksSwapped:5" << 1;
    // Half-width katakana counts as kana too.
    QTest::addRow("swapped, half-width katakana") << four + sjis(u"ｲﾁﾊﾞﾝ,壱\r\n") << 5 << "LooksSwapped:5" << 1;
    // Kana on both sides raises no swap; only the prompt's width warns.
    QTest::addRow("kana over kana is not swapped") << four + sjis(u"いつつ,ゴ\r\n") << 5 << "PromptTooLong:5" << 1;
    // Tabs separate nothing, so each line is one field and the eight lines pair into four entries.
    // Every odd line is a SplitEntry, and the tab lines are told once, as a list.
    QTest::addRow("tab-separated")
        << utf16le(u"一\tイチ\r\n二\tニ\r\n三\tサン\r\n四\tシ\r\n五\tゴ\r\n六\tロク\r\n"
                   u"七\tシチ\r\n八\tハチ\r\n"_qs)
        << 4 << "TabSeparated[1,2,3,4,5,6,7,8] SplitEntry:1 SplitEntry:3 SplitEntry:5 SplitEntry:7" << 1;
    // The choice box holds 7 full-width characters. ゴ・いつつのは is exactly 7 counting ・, and the next
    // row's な makes 8.
    QTest::addRow("seven full-width characters fit") << four + sjis(u"五,ゴ・いつつのは\r\n") << 5 << "" << 0;
    QTest::addRow("eight do not") << four + sjis(u"五,ゴ・いつつのはな\r\n") << 5 << "AnswerTooLong:5" << 1;
    // A half-width character takes half a column, so 14 fill the 7 full-width columns and 15
    // overflow.
    QTest::addRow("fourteen half-width fit") << four + QByteArray("5,abcdefghijklmn\r\n") << 5 << "" << 0;
    QTest::addRow("fifteen do not") << four + QByteArray("5,abcdefghijklmno\r\n") << 5 << "AnswerTooLong:5" << 1;
    // A half-width voiced or p-sound mark is a byte, and a column, of its own.
    QTest::addRow("fourteen half-width with ﾟ fit") << four + sjis(u"五,ｱｲｳｴｵｶｷｸｹｺｻｼﾊﾟ\r\n") << 5 << "" << 0;
    QTest::addRow("fifteen with ﾟ do not") << four + sjis(u"五,ｱｲｳｴｵｶｷｸｹｺｻｼｽﾊﾟ\r\n") << 5 << "AnswerTooLong:5" << 1;
    QTest::addRow("fourteen half-width with ﾞ fit") << four + sjis(u"五,ｱｲｳｴｵｶｷｸｹｺｻｼｶﾞ\r\n") << 5 << "" << 0;
    // A two-character prompt overflows the one-character prompt box.
    QTest::addRow("two-kanji prompt") << four + sjis(u"五つ,いつつ\r\n") << 5 << "PromptTooLong:5" << 1;
    // Told once, with the lines; the width of garbage is not measured.
    QTest::addRow("undecodable bytes") << four + QByteArray("\x8c\xdc,\x82\xff\r\n") + sjis(u"六,ロク\r\n")
            + QByteArray("\xff\xfe\xfd\xfc,x\r\n\x85\x40,y\r\n")
                                       << 8 << "Undecodable[5,7,8]" << 1;
    // Both lines are UTF-8 inside a Shift-JIS file and are reported together, as one problem.
    QTest::addRow("UTF-8 lines in a Shift-JIS file")
        << four + QString::fromUtf16(u"五,ゴ・いつつ\r\n六,ロク\r\n").toUtf8() << 6 << "Utf8Lines[5,6]" << 1;
    // UTF-8 lines and undecodable bytes are reported as two separate problems, each with its own
    // lines.
    QTest::addRow("UTF-8 lines and bad bytes") << four + QString::fromUtf16(u"五,ゴ\r\n").toUtf8() + "\x85\x40,x\r\n"
                                               << 6 << "Utf8Lines[5] Undecodable[6]" << 1;
    // 5000 bytes pass the field limit, and even the part that is kept is too wide for the choice
    // box, so both warn.
    QTest::addRow("overlong field") << four + sjis(u"五,") + QByteArray(5000, 'a') + "\r\n"
                                    << 5 << "FieldTooLong:5 AnswerTooLong:5" << 1;
    QTest::addRow("entries past 201") << numbered(203) << 201 << "PastLimit:202" << 1;
    QTest::addRow("a lone field past 201 is past the limit too") << numbered(201) + "x\r\n"
                                                                 << 201 << "PastLimit:202" << 1;

    // Fewer than four entries refuse the file with status 2. entryCount still reports what was
    // read.
    QTest::addRow("three entries") << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n") << 3 << "TooFewEntries" << 2;
    // The empty-prompt entry counts toward entryCount but cannot be asked, so only three remain
    // and the file is refused.
    QTest::addRow("four entries, one empty prompt")
        << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n,シ\r\n") << 4 << "EmptyPrompt:4 TooFewEntries" << 2;
    // An empty file reads no entries.
    QTest::addRow("empty file") << QByteArray() << 0 << "TooFewEntries" << 2;
    // Lines of only whitespace are skipped, so they add no entries.
    QTest::addRow("only blank lines") << QByteArray("\r\n \r\n\t\r\n") << 0 << "TooFewEntries" << 2;
}

void TestLevelFileCheck::verdicts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QFETCH(QString, problems);
    QFETCH(int, status);

    const LevelFileReading report = checkBytes(bytes);
    QCOMPARE(report.verdict.entryCount, entries);
    QCOMPARE(describe(report), problems);
    // exitStatus combines the verdict with the problems: 2 for a refusal, else 1 if any warning,
    // else 0. Notes alone leave 0.
    QCOMPARE(report.exitStatus(), status);
}

void TestLevelFileCheck::firstAndLastEntry()
{
    const LevelFileReading report = checkBytes(sjis(u"\r\n一,イチ\r\n二,ニ\r\n\r\n三,サン\r\n四\r\nシ\r\n"));
    QCOMPARE(report.entries.size(), 4);
    QCOMPARE(report.entries.first().prompt, QStringLiteral("一"));
    QCOMPARE(report.entries.first().answer, QStringLiteral("イチ"));
    QCOMPARE(report.entries.first().line, 2);
    QCOMPARE(report.entries.last().prompt, QStringLiteral("四"));
    QCOMPARE(report.entries.last().answer, QStringLiteral("シ"));
    QCOMPARE(report.entries.last().line, 6);

    // Empty input gives no entries rather than failing.
    QVERIFY(checkBytes(QByteArray()).entries.isEmpty());
}

void TestLevelFileCheck::messagesNameTheText()
{
    const LevelFileReading report = checkBytes(sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n五,イチ\r\n"));
    QCOMPARE(report.problems.size(), 1);
    const Problem &problem = report.problems.first();
    // otherLine points at the earlier entry that the message names.
    QCOMPARE(problem.otherLine, 1);
    QCOMPARE(problem.message(),
             QStringLiteral("the answer \"イチ\" repeats line 1; the quiz does not show the two side by side while it "
                            "has other choices to offer. Nothing to do; to make them differ for the child, add a "
                            "reading after ・ (a kun reading, say)."));
}

void TestLevelFileCheck::undecodableBytesExplainedOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray four = sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n");
    QByteArray manyLines = four;
    const char16_t *const readable[] = {u"十,ジュウ", u"百,ヒャク", u"千,セン", u"万,マン"};
    for (int i = 5; i <= 40; ++i)
        manyLines += (i % 10 == 0 ? sjis(readable[i / 10 - 1]) : "\xff,x" + QByteArray::number(i)) + "\r\n";

    QTest::addRow("Shift-JIS with bytes of no encoding")
        << manyLines
        << "some bytes are not Shift-JIS and show as \"\uFFFD\" (lines 5–9, 11–19, 21–29, 31–39). The file was "
           "probably "
           "saved in another encoding, mixes two, or is no text file at all (a spreadsheet or a word-processor "
           "document). Open it in a text editor, or export it from the spreadsheet as CSV, and save it as UTF-8 "
           "or Shift-JIS.";
    QByteArray scattered = four;
    // None of them has イチ, ニ, サン or シ among its taught readings.
    const QString kanji = u"日月火水木金土口川田林森空雨花草竹石玉虫貝車町"_qs;
    for (int i = 5; i <= 50; ++i) {
        const QByteArray answer = ",a" + QByteArray::number(i) + "\r\n";
        scattered += (i % 2 == 0 ? LevelFolder::cp932(kanji.at(i / 2 - 3)) : QByteArray("\xff")) + answer;
    }
    // Only the first twenty runs are listed, then an ellipsis.
    QTest::addRow("more than twenty runs of lines")
        << scattered
        << "some bytes are not Shift-JIS and show as \"\uFFFD\" (lines 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, "
           "29, 31, 33, 35, 37, 39, 41, 43, …). The file was probably saved in another encoding, mixes two, or is no "
           "text file at all (a spreadsheet or a word-processor document). Open it in a text editor, or export it "
           "from the spreadsheet as CSV, and save it as UTF-8 or Shift-JIS.";
    QTest::addRow("UTF-8 lines in a Shift-JIS file")
        << four + QString::fromUtf16(u"五,ゴ\r\n七,シチ\r\n").toUtf8()
        << "some lines are UTF-8, while the rest of the file is Shift-JIS (lines 5–6): the file mixes two encodings, "
           "and those lines show garbled. Correct them in a text editor and save the whole file as UTF-8.";
    QTest::addRow("bad bytes after a UTF-8 byte order mark")
        << QByteArray("\xef\xbb\xbf") + QString::fromUtf16(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n").toUtf8()
            + "\xff,x\r\n"
        << "some bytes are not UTF-8 with a byte order mark, which the file starts as, and show as \"\uFFFD\" "
           "(lines 5). The file is damaged or mixes two encodings: correct those lines in a text editor and save "
           "the file as UTF-8.";
}

void TestLevelFileCheck::undecodableBytesExplainedOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const LevelFileReading report = checkBytes(bytes);
    // Undecodable and Utf8Lines together must be reported exactly once.
    const qsizetype told = std::count_if(report.problems.cbegin(), report.problems.cend(), [](const Problem &p) {
        return p.issue == Issue::Undecodable || p.issue == Issue::Utf8Lines;
    });
    QCOMPARE(told, 1);
    // That single problem comes first, and the next check makes it the only one.
    QCOMPARE(report.problems.first().message(), message);
    // Nothing else about the garbled lines' texts.
    QCOMPARE(report.problems.size(), 1);
}

void TestLevelFileCheck::namesTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("status");

    const QString text = u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_qs;
    QTest::addRow("Shift-JIS") << LevelFolder::cp932(text) << "read as Shift-JIS: 4 entries." << 0;
    QTest::addRow("UTF-8") << text.toUtf8() << "read as UTF-8: 4 entries." << 0;
    QTest::addRow("UTF-8 with BOM") << "\xef\xbb\xbf" + text.toUtf8()
                                    << "read as UTF-8 with a byte order mark: 4 entries." << 0;
    QTest::addRow("UTF-16") << utf16le(text) << "read as UTF-16 (little-endian): 4 entries." << 0;
    QTest::addRow("UTF-16 big-endian") << utf16be(text) << "read as UTF-16 (big-endian): 4 entries." << 0;
    // The garbled fifth line still splits at its comma into two fields, so it counts as a fifth
    // entry. Its bytes only warn, giving status 1.
    QTest::addRow("garbage") << LevelFolder::cp932(text) + "\x81\xff\xff,\xfe\r\n"
                             << "read as Shift-JIS: 5 entries." << 1;
}

void TestLevelFileCheck::namesTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    QFETCH(int, status);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The ".dat" name has no effect on how the encoding is detected; only the bytes decide.
    const QString path = writeFile(dir, QStringLiteral("x.dat"), bytes);
    const Run run = runChecker({path});
    QCOMPARE(run.status, status);
    // value(0) is an empty string when there is no output, so a failed run compares unequal
    // instead of crashing.
    QCOMPARE(run.out.split(u'\n').value(0), path + QStringLiteral(": ") + summary);
}

void TestLevelFileCheck::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problems");

    QTest::addRow("missing") << "none.dat"
                             << "Missing";
    QTest::addRow("folder") << "folder.dat"
                            << "Folder";
    QTest::addRow("good file") << "good.dat"
                               << "";
}

void TestLevelFileCheck::files()
{
    QFETCH(QString, name);
    QFETCH(QString, problems);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // readLevelFile also takes a path. The missing file and the folder are refused before any
    // bytes are read.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
    writeFile(dir, QStringLiteral("good.dat"), sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"));

    QCOMPARE(describe(readLevelFile(dir.filePath(name))), problems);
}

void TestLevelFileCheck::refusesWhatTheQuizRefuses_data()
{
    // The kind names one of makeLevelFile's cases, or "no descriptor left", which is a plain file
    // that the test reads under a lowered limit.
    QTest::addColumn<QString>("kind"); // how the file is made
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");

    const QByteArray four = sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n");

    QTest::addRow("missing") << "missing" << QByteArray() << "Missing";
    QTest::addRow("link to a missing file") << "dangling link" << QByteArray() << "Missing";
    QTest::addRow("folder") << "folder" << QByteArray() << "Folder";
    QTest::addRow("named pipe") << "fifo" << QByteArray() << "NotAFile";
    // Root reads a file whatever its permissions.
    QTest::addRow("unreadable by its permissions")
        << "unreadable" << four << (geteuid() == 0 ? "None" : "NoPermission");
    QTest::addRow("unreadable to anyone") << "no permission" << QByteArray() << "NoPermission";
    // The file itself is ordinary; only the read happens with no descriptor to spare.
    QTest::addRow("no file descriptor left") << "no descriptor left" << four << "CannotOpen";
    // A read error counts before how few entries were read.
    QTest::addRow("read error") << "read error" << QByteArray() << "ReadError";
    QTest::addRow("empty") << "file" << QByteArray() << "TooFewEntries";
    QTest::addRow("only blank lines") << "file" << QByteArray("\r\n \r\n\t\r\n") << "TooFewEntries";
    QTest::addRow("three entries") << "file" << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n") << "TooFewEntries";
    QTest::addRow("four, one without a prompt")
        << "file" << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n,シ\r\n") << "TooFewEntries";
    // The end mark stops the reading, so the fourth entry after it is never counted.
    QTest::addRow("end mark after three")
        << "file" << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n") + "\x1a" + sjis(u"四,シ\r\n") << "TooFewEntries";
    QTest::addRow("three in UTF-8") << "file" << u"一,イチ\n二,ニ\n三,サン\n"_qs.toUtf8() << "TooFewEntries";
    QTest::addRow("three in UTF-16") << "file" << utf16be(u"一,イチ\r\n二,ニ\r\n三,サン\r\n"_qs) << "TooFewEntries";
    QTest::addRow("four") << "file" << four << "None";
    QTest::addRow("four in UTF-8") << "file" << u"一,イチ\n二,ニ\n三,サン\n四,シ\n"_qs.toUtf8() << "None";
    QTest::addRow("four in UTF-16") << "file" << utf16be(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_qs) << "None";
    // Undecodable bytes only warn; they do not refuse the file.
    QTest::addRow("four and garbage") << "file" << four + "\x81\xff,\xfe\r\n"
                                      << "None";
    // A lone last field warns, but four entries remain.
    QTest::addRow("odd field count") << "file" << four + sjis(u"五\r\n") << "None";
    // 250 entries go past the limit, yet the file is accepted with 201.
    QTest::addRow("250 entries") << "file" << numbered(250) << "None";
}

// The checker's verdict is the quiz's: the same files refused, for the same
// reason in the same words.
void TestLevelFileCheck::refusesWhatTheQuizRefuses()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // levelFileName(1) is the name loadLevelFile is given, so the quiz reads the same file the
    // checker does.
    const QString name = levelFileName(1);
    const QString path = dir.filePath(name);
    QVERIFY(makeLevelFile(path, kind, bytes));

    // The limit is lowered only after the file exists, so makeLevelFile can still open it. It is
    // lifted as soon as both readers are done.
    std::optional<NoSpareDescriptor> noSpareDescriptor;
    if (kind == u"no descriptor left")
        noSpareDescriptor.emplace();
    QString quizReason;
    // The quiz reports a refusal by throwing LevelFileError. For an accepted file nothing is
    // thrown and quizReason stays empty.
    try {
        QuestionBank bank;
        loadLevelFile(QDir(dir.path()), name, bank);
    } catch (const LevelFileError &error) {
        QCOMPARE(error.fileName(), name);
        quizReason = error.reason();
    }
    const LevelFileReading report = readLevelFile(path);
    noSpareDescriptor.reset();

    // The checker's refusal problem, its verdict's reason and the quiz's error text must all be
    // the same string. All are empty when nothing is refused.
    QCOMPARE(QString::fromLatin1(refusalName(report.verdict.refusal)), refusal);
    QCOMPARE(report.exitStatus() == 2, refusal != u"None");
    const auto refused = std::find_if(report.problems.cbegin(), report.problems.cend(),
                                      [](const Problem &p) { return p.issue == Issue::Refused; });
    QCOMPARE(refused != report.problems.cend() ? refused->message() : QString(), quizReason);
    QCOMPARE(report.verdict.reason(), quizReason);
    QCOMPARE(quizReason.isEmpty(), refusal == u"None");
}

void TestLevelFileCheck::shippedFilesPass_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("entries");
    // These are the entry counts expected of the six shipped level files. Level 4 holds exactly
    // the 201-entry limit.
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
    // The summary must be the first line, naming Shift-JIS and the count.
    QVERIFY2(run.out.startsWith(path + QStringLiteral(": read as Shift-JIS: %1 entries.\n").arg(entries)),
             qPrintable(run.out));
    // Notes are allowed, but no line may contain a warning.
    QVERIFY2(!run.out.contains(QStringLiteral("warning")), qPrintable(run.out));
}

void TestLevelFileCheck::exitStatusIsTheWorstFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = writeFile(dir, QStringLiteral("good.dat"), numbered(4));
    const QString warned =
        writeFile(dir, QStringLiteral("warned.dat"), numbered(4) + sjis(u"字,いちにさんしごろくしち\r\n"));
    // Three entries make this file refused.
    const QString refused = writeFile(dir, QStringLiteral("refused.dat"), numbered(3));

    QCOMPARE(runChecker({good}).status, 0);
    // The order of the files does not matter; the worst status wins.
    QCOMPARE(runChecker({good, warned}).status, 1);
    QCOMPARE(runChecker({warned, good}).status, 1);
    // One refused file makes the whole run 2, even next to usable files.
    QCOMPARE(runChecker({good, refused, warned}).status, 2);
    // A path that does not exist is refused like any other file.
    QCOMPARE(runChecker({dir.filePath(QStringLiteral("none.dat"))}).status, 2);
}

void TestLevelFileCheck::reportsInTheUsersLanguage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected"); // each after the file's name

    const QByteArray warned = sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n五,イチ\r\nろくろく,六\r\n七");

    const QStringList english{
        QStringLiteral(": read as Shift-JIS: 6 entries."),
        QStringLiteral(": first entry: line 1 一 -> イチ"),
        QStringLiteral(": last entry: line 6 ろくろく -> 六"),
        QStringLiteral(":5: note: the answer \"イチ\" repeats line 1; the quiz does not show the two side by side "
                       "while it has other choices to offer. Nothing to do; to make them differ for the child, add a "
                       "reading after ・ (a kun reading, say)."),
        QStringLiteral(
            ":6: warning: the prompt \"ろくろく\" looks like a reading and its answer \"六\" like a kanji: "
            "are they the wrong way round? The prompt comes first. If so, swap them; if a kana prompt is meant, "
            "leave it."),
        QStringLiteral(":7: warning: the prompt \"七\" has no answer and is dropped: the child never sees it. Give it "
                       "an answer, or delete it."),
        QStringLiteral(": verdict: usable, with warnings."),
    };
    const QStringList japanese{
        QStringLiteral(": Shift-JIS として読みました。問題は 6 問です。"),
        QStringLiteral(": 最初の問題: 1 行目 一 → イチ"),
        QStringLiteral(": 最後の問題: 6 行目 ろくろく → 六"),
        QStringLiteral(
            ":5: お知らせ: 答え「イチ」は 1 行目と同じです。ほかに出せる選択肢があるかぎり、"
            "二つを並べて出しません。直すことはありません。子どもが見分けられるようにしたいときは、・ のあとに"
            "読み（訓読みなど）を足してください。"),
        QStringLiteral(
            ":6: 警告: 問題「ろくろく」が読みで、答え「六」が漢字のようです。逆になっていませんか。"
            "先に書くのが問題です。逆なら入れかえてください。かなの問題のつもりなら、このままでかまいません。"),
        QStringLiteral(
            ":7: 警告: "
            "問題「七」に答えがないので、この問題は読まれず、子どもには出ません。答えを書くか、問題を消してください。"),
        QStringLiteral(": 結果: 使えますが、警告があります。"),
    };
    // Whether or not the C library has the locale installed.
    QTest::addRow("ja_JP.UTF-8") << warned << "ja_JP.UTF-8" << 1 << japanese;
    // A Japanese locale name without a codeset must still select Japanese.
    QTest::addRow("ja_JP") << warned << "ja_JP" << 1 << japanese;
    QTest::addRow("C") << warned << "C" << 1 << english;
    QTest::addRow("C.UTF-8") << warned << "C.UTF-8" << 1 << english;
    QTest::addRow("en_US.UTF-8") << warned << "en_US.UTF-8" << 1 << english;
    // A locale other than Japanese falls back to English.
    QTest::addRow("de_DE.UTF-8") << warned << "de_DE.UTF-8" << 1 << english;

    // Notes leave the file usable.
    const QByteArray noted = sjis(u"一,イチ\r\n二,ニ\r\n使,シ・つかう\r\n四,シ\r\n井,い\r\n以,イ\r\n");
    QTest::addRow("notes, English")
        << noted << "C" << 0
        << QStringList{
               QStringLiteral(": read as Shift-JIS: 6 entries."),
               QStringLiteral(": first entry: line 1 一 -> イチ"),
               QStringLiteral(": last entry: line 6 以 -> イ"),
               QStringLiteral(
                   ":4: note: 四 シ is also a reading of 使 シ・つかう (line 3): "
                   "the quiz will not offer it when asking 使. It keeps them apart by itself: nothing to do."),
               QStringLiteral(":6: note: 以 イ and 井 い (line 5) have the same readings: "
                              "the quiz will not offer either when asking the other. It keeps them apart by itself: "
                              "nothing to do."),
               QStringLiteral(": verdict: usable."),
           };
    QTest::addRow("notes, Japanese") << noted << "ja_JP.UTF-8" << 0
                                     << QStringList{
                                            QStringLiteral(": Shift-JIS として読みました。問題は 6 問です。"),
                                            QStringLiteral(": 最初の問題: 1 行目 一 → イチ"),
                                            QStringLiteral(": 最後の問題: 6 行目 以 → イ"),
                                            QStringLiteral(":4: お知らせ: 「四 シ」は「使 シ・つかう」（3 行目）の読み"
                                                           "でもあるので、「使」を出題するとき、選択肢に出しません。ク"
                                                           "イズが自分で区別するので、直すことはありません。"),
                                            QStringLiteral(
                                                ":6: お知らせ: 「以 イ」と「井 い」（5 行目）は読みが同じなの"
                                                "で、一方を出題するとき、もう一方は選択肢に出しません。クイズが自分で区"
                                                "別するので、直すことはありません。"),
                                            QStringLiteral(": 結果: 使えます。"),
                                        };
}

void TestLevelFileCheck::reportsInTheUsersLanguage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, QStringLiteral("x.dat"), file);

    const Run run = runChecker({path}, locale);
    QCOMPARE(run.status, status);
    // Every non-empty line must start with the path. The rest of each line is compared whole, in
    // order, with nothing extra allowed.
    QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : lines) {
        QVERIFY2(line.startsWith(path), qPrintable(line));
        line = line.mid(path.size());
    }
    QCOMPARE(lines, expected);
}

void TestLevelFileCheck::withoutFilesShowsUsage()
{
    QProcess process;
    // Run with no arguments at all, the checker must exit with status 2 and print its usage on
    // standard error.
    process.start(QStringLiteral(MOJINOMORI_CHECK_EXE), {});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("mojinomori-check [options] FILE...")), qPrintable(err));
}

void TestLevelFileCheck::everyMessageHasItsJapanese()
{
    // The translation source is found relative to the data directory the build passes in.
    QFile file(QStringLiteral(MOJINOMORI_DATA_DIR "/../src/i18n/mojinomori_ja.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            // source keeps the last message text read, so a failure names the message it concerns.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Linguist's .ts format marks an unfinished or vanished translation with a type
            // attribute. Each translation must have none, and must have text.
            const bool finished = !xml.attributes().hasAttribute(QLatin1String("type"));
            QVERIFY2(finished && !xml.readElementText().isEmpty(), qPrintable(source));
            ++messages;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // This check stops a file that parsed to nothing from passing.
    QVERIFY(messages > 0);
}

void TestLevelFileCheck::everyMessageInBothLanguages_data()
{
    QTest::addColumn<QString>("kind"); // of level file, as makeLevelFile makes it; or "help"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("english"); // one line of the output, after the file's name
    QTest::addColumn<QString>("japanese");

    const QByteArray four = sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n");
    const QString fourText = u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_qs;
    // The three bytes of a UTF-8 byte order mark.
    const QByteArray bom("\xef\xbb\xbf");

    // What was read.
    QTest::addRow("read as Shift-JIS") << "file" << four << ": read as Shift-JIS: 4 entries."
                                       << ": Shift-JIS として読みました。問題は 4 問です。";
    QTest::addRow("read as UTF-8") << "file" << fourText.toUtf8() << ": read as UTF-8: 4 entries."
                                   << ": UTF-8 として読みました。問題は 4 問です。";
    QTest::addRow("read as UTF-8 with a byte order mark")
        << "file" << bom + fourText.toUtf8() << ": read as UTF-8 with a byte order mark: 4 entries."
        << ": BOM 付きの UTF-8 として読みました。問題は 4 問です。";
    QTest::addRow("read as UTF-16LE") << "file" << utf16le(fourText) << ": read as UTF-16 (little-endian): 4 entries."
                                      << ": UTF-16（リトルエンディアン） として読みました。問題は 4 問です。";
    QTest::addRow("read as UTF-16BE") << "file" << utf16be(fourText) << ": read as UTF-16 (big-endian): 4 entries."
                                      << ": UTF-16（ビッグエンディアン） として読みました。問題は 4 問です。";
    QTest::addRow("first entry") << "file" << four << ": first entry: line 1 一 -> イチ"
                                 << ": 最初の問題: 1 行目 一 → イチ";
    QTest::addRow("last entry") << "file" << four << ": last entry: line 4 四 -> シ"
                                << ": 最後の問題: 4 行目 四 → シ";

    // The verdicts.
    QTest::addRow("usable") << "file" << four << ": verdict: usable."
                            << ": 結果: 使えます。";
    QTest::addRow("usable with warnings") << "file" << four + sjis(u"五\r\n") << ": verdict: usable, with warnings."
                                          << ": 結果: 使えますが、警告があります。";
    QTest::addRow("refused") << "file" << QByteArray() << ": verdict: the program refuses this file."
                             << ": 結果: このファイルではレベルを始められません。";

    // Why the program refuses a file; "%1" stands for the system's words.
    QTest::addRow("missing") << "missing" << QByteArray() << ": error: The file does not exist."
                             << ": エラー: ファイルが見つかりません。";
    QTest::addRow("folder") << "folder" << QByteArray() << ": error: This is a folder, not a file."
                            << ": エラー: ファイルではなく、フォルダーです。";
    QTest::addRow("not a regular file") << "fifo" << QByteArray() << ": error: This is not a regular file."
                                        << ": エラー: ふつうのファイルではありません。";
    QTest::addRow("no permission") << "no permission" << QByteArray()
                                   << ": error: There is no permission to read the file."
                                   << ": エラー: ファイルを読む権限がありません。";
    // %1 stands for the system's error text, which depends on the platform and its language.
    QTest::addRow("cannot open") << "no descriptor left" << four << ": error: The file cannot be opened (%1)."
                                 << ": エラー: ファイルを開けません（%1）。";
    QTest::addRow("read error") << "read error" << QByteArray() << ": error: Reading the file failed (%1)."
                                << ": エラー: 読んでいる途中でエラーが起きました（%1）。";
    QTest::addRow("too few entries") << "file" << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n")
                                     << ": error: Only 3 entries can be asked; a level needs at least 4."
                                     << ": エラー: 出題できる問題は 3 問です。1 つのレベルには 4 問以上必要です。";

    // What concerns the whole file's text.
    QTest::addRow("UTF-8 lines")
        << "file" << four + u"五,ゴ\r\n"_qs.toUtf8() + "\x85\x40,x\r\n"
        << ": warning: some lines are UTF-8, while the rest of the file is Shift-JIS (lines 5): the file mixes two "
           "encodings, and those lines show garbled. Correct them in a text editor and save the whole file as UTF-8."
        << ": 警告: 5 行目は UTF-8 で、ほかの行は Shift-JIS です。二つの文字コードが混じっているので、その行は文字化け"
           "します。テキストエディターでその行を直し、ファイル全体を UTF-8 で保存してください。";
    QTest::addRow("bytes that are not Shift-JIS")
        << "file" << four + "\x85\x40,x\r\n"
        << ": warning: some bytes are not Shift-JIS and show as \"\uFFFD\" (lines 5). The file was probably saved in "
           "another encoding, mixes two, or is no text file at all (a spreadsheet or a word-processor document). Open "
           "it in a text editor, or export it from the spreadsheet as CSV, and save it as UTF-8 or Shift-JIS."
        << ": 警告: 5 行目に Shift-JIS "
           "として読めないバイトがあり、「\uFFFD」と表示されます。ほかの文字コードで保存されたか、"
           "二つの文字コードが混じっているか、テキストファイルではない（表計算やワープロの文書）と思われます。"
           "テキストエディターで開くか、表計算ソフトから CSV で書き出して、UTF-8 か Shift-JIS で保存してください。";
    QTest::addRow("bytes that are not what the file starts as")
        << "file" << bom + fourText.toUtf8() + "\xff,x\r\n"
        << ": warning: some bytes are not UTF-8 with a byte order mark, which the file starts as, and show as "
           "\"\uFFFD\" (lines 5). The file is damaged or mixes two encodings: correct those lines in a text editor and "
           "save the file as UTF-8."
        << ": 警告: 5 行目に、BOM 付きの UTF-8 として読めないバイトがあります（ファイルの始まりは BOM 付きの UTF-8 "
           "です）。「\uFFFD」と表示されます。ファイルが壊れているか、二つの文字コードが混じっています。テキスト"
           "エディターでその行を直し、UTF-8 で保存してください。";
    QTest::addRow("tabs")
        << "file" << four + sjis(u"五\tゴ\r\n")
        << ": warning: some lines hold tabs (lines 5), but only a comma separates a prompt from its answer. A "
           "spreadsheet's \"Unicode text\" or \"tab-delimited text\" separates columns with tabs: save it as CSV "
           "instead."
        << ": 警告: 5 行目にタブがあります。問題と答えを分けるのはコンマだけです。表計算ソフトの「Unicode テキスト」や"
           "「テキスト（タブ区切り）」は列をタブで区切るので、CSV で保存してください。";

    // What concerns a line.
    QTest::addRow("field too long")
        << "file" << four + sjis(u"五,") + QByteArray(5000, 'a') + "\r\n"
        << ":5: warning: field too long; what follows its first 4096 bytes is skipped, and the child never sees it. "
           "Shorten it."
        << ":5: 警告: 長すぎる項目です。4096 バイトから先は読み飛ばされ、子どもには出ません。短くしてください。";
    // The appended 五 is the only field left over, so it has no partner.
    QTest::addRow("lone prompt")
        << "file" << four + sjis(u"五\r\n")
        << ":5: warning: the prompt \"五\" has no answer and is dropped: the child never sees it. Give it an answer, "
           "or delete it."
        << ":5: 警告: "
           "問題「五」に答えがないので、この問題は読まれず、子どもには出ません。答えを書くか、問題を消してください。";
    QTest::addRow("empty prompt")
        << "file" << four + sjis(u",ゴ\r\n")
        << ":5: warning: empty prompt: this entry is never asked nor offered as a choice. Type its prompt, or delete "
           "the row."
        << ":5: 警告: 問題が空です。この行は出題されず、選択肢にもなりません。問題を書くか、行を消してください。";
    QTest::addRow("empty answer")
        << "file" << four + sjis(u"五,\"\"\r\n")
        << ":5: warning: the prompt \"五\" has an empty answer: the child sees a blank choice. Type its answer."
        << ":5: 警告: 問題「五」の答えが空なので、子どもには空白の選択肢が出ます。答えを書いてください。";
    // The comma before the line end adds no field, so the next line's ゴ becomes 五's answer.
    QTest::addRow("split entry")
        << "file" << four + sjis(u"五,\r\nゴ\r\n")
        << ":5: warning: the prompt \"五\" is paired with the answer \"ゴ\" from line 6: fields "
           "pair up two by two in file order, whatever the lines. Put the answer on the prompt's line, after a comma."
        << ":5: 警告: 問題「五」の答えが 6 行目の「ゴ」になります。項目は行に関係なく、ファイルの"
           "順に 2 つずつ組になります。答えは問題と同じ行に、コンマのあとに書いてください。";
    QTest::addRow("offset entry")
        << "file" << four + sjis(u"五,ゴ,いつつ\r\n六,ロク,七,シチ\r\n")
        << ":6: warning: the prompt \"ロク\" is paired with the answer \"七\" after it on this "
           "line: an earlier line has one field too many or too few. Put that line right, and this one follows."
        << ":6: 警告: 問題「ロク」の答えが、同じ行のあとの「七」になります。前のどこかの行で、"
           "項目が 1 つ多いか少ないです。その行を直せば、この行も直ります。";
    QTest::addRow("extra field")
        << "file" << four + sjis(u"五,ゴ,いつつ\r\n六,ロク\r\n")
        << ":5: warning: this line has 3 fields: its last, \"いつつ\", is paired with the next "
           "line's first field, and every entry after it is shifted. Join the readings with ・ instead of a comma, "
           "or delete the extra field."
        << ":5: 警告: この行には項目が 3 個あります。最後の「いつつ」が次の行の最初の項目と組に"
           "なり、ここから後の問題がすべてずれます。読みはコンマでなく ・ でつなぐか、余分な項目を消してください。";
    // The final comma adds no field, so the line has 五, ゴ and an empty field. The empty field
    // pairs with 六.
    QTest::addRow("empty extra field")
        << "file" << four + sjis(u"五,ゴ,,\r\n六,ロク\r\n")
        << ":5: warning: this line has 3 fields, the last one empty (an empty column of a spreadsheet, or \",,\"): "
           "it is paired with the next line's first field, and every entry after it is shifted. Delete the extra "
           "commas."
        << ":5: 警告: この行には項目が 3 個あり、最後の項目が空です（表計算の空の列か「,,」）。それが次の行の最初の"
           "項目と組になり、ここから後の問題がすべてずれます。余分なコンマを消してください。";
    QTest::addRow("no comma")
        << "file" << four + sjis(u"五，ゴ\r\n六,ロク\r\n")
        << ":5: warning: no comma separates a prompt from its answer in \"五，ゴ\": only a "
           "half-width \",\" does, not \"、\" or \"，\". Type a half-width comma between them."
        << ":5: 警告: 「五，ゴ」には問題と答えを分けるコンマがありません。分けるのは半角の「,」"
           "だけで、「、」や「，」では分かれません。問題と答えのあいだに半角の「,」を入れてください。";
    QTest::addRow("looks swapped") << "file" << four + sjis(u"いつつ,五\r\n")
                                   << ":5: warning: the prompt \"いつつ\" looks like a reading and its answer \"五\" "
                                      "like a kanji: are they the wrong way round? The prompt comes first. If so, swap "
                                      "them; if a kana prompt is meant, "
                                      "leave it."
                                   << ":5: 警告: 問題「いつつ」が読みで、答え「五」が漢字のようです。逆になって"
                                      "いませんか。先に書くのが問題です。逆なら入れかえてください。かなの問題のつもりな"
                                      "ら、このままでかまいません。";
    QTest::addRow("past the limit") << "file" << numbered(203)
                                    << ":202: warning: the 2 entries from here on are ignored; a file holds at most "
                                       "201. Move them to another level, or delete as many rows."
                                    << ":202: 警告: ここから先の 2 問は読まれません。1 つのファイルには 201 "
                                       "問までです。ほかのレベルに移すか、その数だけ行を消してください。";
    QTest::addRow("repeated prompt")
        << "file" << four + sjis(u"一,ひとつ\r\n")
        << ":5: warning: the prompt \"一\" is also on line 1: the child may be asked it twice, and one answer offered "
           "as a "
           "wrong choice for the other. Delete one of the two rows, or join their answers with ・ in one."
        << ":5: 警告: 問題「一」は 1 行目にもあります。同じ問題が 2 回出たり、一方の答えがもう一方のまちがいの選択肢と"
           "して出たりします。どちらかの行を消すか、答えを ・ でつないで 1 行にまとめてください。";
    QTest::addRow("repeated answer")
        << "file" << four + sjis(u"壱,イチ\r\n")
        << ":5: note: the answer \"イチ\" repeats line 1; the quiz does not show the two side by side while it has "
           "other choices to offer. Nothing to do; to make them differ for the child, add a "
           "reading after ・ (a kun reading, say)."
        << ":5: お知らせ: 答え「イチ」は 1 "
           "行目と同じです。ほかに出せる選択肢があるかぎり、二つを並べて出しません。直すことはありません。子どもが見分"
           "けられるようにしたいときは、・ のあとに"
           "読み（訓読みなど）を足してください。";
    QTest::addRow("taught reading")
        << "file" << four + sjis(u"京,キョウ\r\n教,おしえる\r\n")
        << ":5: note: 京 キョウ is a reading of 教 (line 6) taught in primary school: the quiz will not offer it "
           "when asking 教. It keeps them apart by itself: nothing to do."
        << ":5: お知らせ: 「京 キョウ」は小学校で習う「教」（6 行目）の読みなので、「教」を出題するとき、選択肢に"
           "出しません。クイズが自分で区別するので、直すことはありません。";
    QTest::addRow("prompt too long")
        << "file" << four + sjis(u"五つ,いつつ\r\n")
        << ":5: warning: the prompt \"五つ\" is wider than the prompt box (1 full-width "
           "character): the child sees it squeezed narrower. Fine to leave while it stays readable; or shorten it."
        << ":5: 警告: 問題「五つ」は問題の枠（全角 1 "
           "文字）より長いので、子どもには横に縮めて表示されます。読めるなら、このままでかまいません。読みにくければ"
           "短くしてください。";
    QTest::addRow("answer too long")
        << "file" << four + sjis(u"五,ゴ・いつつのはな\r\n")
        << ":5: warning: the answer \"ゴ・いつつのはな\" is wider than the choice box (7 "
           "full-width characters): the child sees it squeezed narrower. Fine to leave while it stays readable; to "
           "shorten it, leave out a reading after ・."
        << ":5: 警告: 答え「ゴ・いつつのはな」は選択肢の枠（全角 7 文字）より長いので、子どもには横に"
           "縮めて表示されます。読めるなら、このままでかまいません。短くするには、・ "
           "のあとの読みを一つ省いてください。";

    // The program's own help, with Qt's words in it.
    QTest::addRow("usage") << "help" << QByteArray() << "Usage: %1 [options] FILE..."
                           << "使い方: %1 [オプション] ファイル…";
    // Qt's own words, so the Japanese depends on Qt's translation being loaded too.
    QTest::addRow("help option") << "help" << QByteArray() << "  -h, --help     Displays help on commandline options."
                                 << "  -h, --help     コマンドラインのオプションの説明を表示する。";
    QTest::addRow("what it does")
        << "help" << QByteArray()
        << "Reads each level file as the quiz does and shows the encoding it reads, its entries, the first and the "
           "last, and every problem with its line."
        << "レベルファイルをクイズと同じように読み、文字コード・問題の数・最初と最後の問題・気になる点を行番号つきで"
           "表示します。";
    QTest::addRow("exit status") << "help" << QByteArray()
                                 << "Exit status: 0 usable, 1 usable with warnings, 2 refused by the quiz."
                                 << "終了コード: 0 使える、1 警告あり、2 クイズが受け付けない";
    QTest::addRow("its arguments") << "help" << QByteArray() << "  files          The level files to check."
                                   << "  files          調べるレベルファイル。";
}

// Each message in full, in English and in Japanese as a Japanese locale
// shows it through the programs' translation.
void TestLevelFileCheck::everyMessageInBothLanguages()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, english);
    QFETCH(QString, japanese);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The same name the quiz looks for, so makeLevelFile's helpers work as they do in
    // refusesWhatTheQuizRefuses.
    const QString path = dir.filePath(levelFileName(1));
    if (kind != u"help")
        QVERIFY(makeLevelFile(path, kind, bytes));
    // --help prints the description, the exit codes and Qt's option lines instead of checking a
    // file.
    const QStringList arguments{kind == u"help" ? QStringLiteral("--help") : path};
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer's start takes more file descriptors than the checker
    // holds when it opens the file, so no limit lets it start and then fail
    // to open it; refusesWhatTheQuizRefuses makes that refusal in-process.
    if (kind == u"no descriptor left")
        QSKIP("AddressSanitizer needs descriptors to start");
#endif

    // The same file or help is checked twice: C must give the English line and ja_JP.UTF-8 the
    // Japanese one.
    for (const auto &[locale, expected] :
         {std::pair{QStringLiteral("C"), english}, std::pair{QStringLiteral("ja_JP.UTF-8"), japanese}}) {
        // Only the descriptor refusal needs the search for the smallest limit; every other kind
        // runs without a limit.
        const Run run = kind == u"no descriptor left" ? runCheckerWithoutSpareDescriptor(arguments, locale)
                                                      : runChecker(arguments, locale);
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        for (QString &line : lines) {
            // Help lines do not start with the path and keep their text.
            if (line.startsWith(path))
                line.remove(0, path.size());
        }
        const QRegularExpression pattern = linePattern(expected);
        // The expected line may appear anywhere in the output, but it must match one line whole.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString &line) { return pattern.match(line).hasMatch(); }),
                 qPrintable(locale + u'\n' + run.out));
    }
}

void TestLevelFileCheck::countsTheEntriesPastTheLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    QTest::addRow("one entry") << numbered(202) << 202
                               << "the 1 entries from here on are ignored; a file holds at most 201. Move them to "
                                  "another level, or delete as many rows.";
    // A lone prompt past the limit is counted as an entry that is ignored.
    QTest::addRow("a lone prompt") << numbered(201) + "x\r\n"
                                   << 202
                                   << "the 1 entries from here on are ignored; a file holds at most 201. Move them to "
                                      "another level, or delete as many rows.";
    // 59 entries past 201 plus the lone prompt make 60.
    QTest::addRow("59 entries and a lone prompt") << numbered(260) + "x\r\n"
                                                  << 202
                                                  << "the 60 entries from here on are ignored; a file holds at most "
                                                     "201. Move them to another level, or delete as many rows.";
    QTest::addRow("after blank lines") << numbered(201) + "\r\n\r\n" + numbered(3) << 204
                                       << "the 3 entries from here on are ignored; a file holds at most 201. Move them "
                                          "to another level, or delete as many rows.";
    // Fields pair up across lines: "r" and "s" are one entry, "t" another.
    QTest::addRow("from the middle of a line") << numbered(200) + "p,q,r\r\ns,t\r\n"
                                               << 201
                                               << "the 2 entries from here on are ignored; a file holds at most 201. "
                                                  "Move them to another level, or delete as many rows.";
}

void TestLevelFileCheck::countsTheEntriesPastTheLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, message);

    const LevelFileReading report = checkBytes(bytes);
    // The count is capped at 201 in every row.
    QCOMPARE(report.verdict.entryCount, 201);
    const auto past = std::find_if(report.problems.cbegin(), report.problems.cend(),
                                   [](const Problem &p) { return p.issue == Issue::PastLimit; });
    QVERIFY(past != report.problems.cend());
    QCOMPARE(past->line, line);
    QCOMPARE(past->message(), message);
}

// The pairs of answers the quiz keeps apart are found by counting the
// readings entries share. Against every pair compared reading by reading,
// on small files drawn from readings that overlap in every way: the same in
// both scripts, repeated, in a word, none at all, taught for the kanji but
// not written, and prompts left empty.
void TestLevelFileCheck::pairsLeftOutAsEveryPairCompared()
{
    // The empty prompt produces lines like ",イチ", which the rows expect to be skipped when answers
    // are compared.
    const QStringList prompts = {u"教"_qs, u"京"_qs, u"使"_qs, u"詩"_qs, u"院"_qs, u"員"_qs, u"一"_qs, u"丁"_qs, {}};
    // The empty answer writes "prompt," whose comma adds no field, so the next line's prompt
    // becomes its answer and the pairs shift.
    const QStringList answers = {u"キョウ"_qs,      u"きょう"_qs,       u"おしえる"_qs,   u"キョウ・おしえる"_qs,
                                 u"シ"_qs,          u"し・シ"_qs,       u"シ・つかう"_qs, u"イン"_qs,
                                 u"にゅうイン"_qs,  u"イチ・ひとつ"_qs, u"・"_qs,         {},
                                 u"テイ・チョウ"_qs};
    // A fixed seed makes every run draw the same 400 files.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 400; ++round) {
        QString text;
        // Each file draws 4 to 15 lines.
        const int count = 4 + int(random.bounded(12));
        for (int i = 0; i < count; ++i)
            text += prompts.at(random.bounded(prompts.size())) + u',' + answers.at(random.bounded(answers.size()))
                + u"\r\n"_qs;
        // The entries as the quiz pairs the fields: an empty answer before
        // the line end is no field.
        const LevelFileReading report = checkBytes(LevelFolder::cp932(text));
        const QList<LevelFileEntry> &entries = report.entries;
        QStringList expected;
        for (qsizetype later = 0; later < entries.size(); ++later) {
            for (qsizetype earlier = 0; earlier < later; ++earlier) {
                const LevelFileEntry &a = entries.at(earlier);
                const LevelFileEntry &b = entries.at(later);
                // Empty prompts take part in no comparison, and identical answers are
                // RepeatedAnswer, not a reading note.
                if (a.prompt.isEmpty() || b.prompt.isEmpty() || a.answer == b.answer)
                    continue;
                const LevelFileEntry *offered = &b;
                const LevelFileEntry *asked = &a;
                // First try b as the choice offered when a is asked, then the reverse. If neither
                // answer's readings fall among the other's asked readings, the pair gets no note.
                if (!Readings(b.answer).areReadingsOf(askedReadings(a.prompt, a.answer))) {
                    if (!Readings(a.answer).areReadingsOf(askedReadings(b.prompt, b.answer)))
                        continue;
                    std::swap(offered, asked);
                }
                // If the offered answer is a reading of the asked entry's own answer, the note is
                // SharedReading; otherwise the reading came only from what is taught for the
                // kanji, and it is TaughtReading.
                const bool ofTheAnswer = isReadingOf(offered->answer, asked->answer);
                expected << u"%1:%2:%3"_qs.arg(ofTheAnswer ? u"SharedReading"_qs : u"TaughtReading"_qs)
                                .arg(offered->line)
                                .arg(asked->line);
            }
        }
        QStringList found;
        for (const Problem &p : report.problems) {
            // The report's notes are keyed the same way, with line as the offered entry and
            // otherLine as the asked one.
            if (p.issue == Issue::SharedReading || p.issue == Issue::TaughtReading)
                found << u"%1:%2:%3"_qs.arg(QLatin1StringView(issueName(p.issue))).arg(p.line).arg(p.otherLine);
        }
        // Both lists are sorted because the report's order need not follow the loops above.
        expected.sort();
        found.sort();
        QVERIFY2(found == expected,
                 qPrintable(text + u"\nfound: "_qs + found.join(u' ') + u"\nexpected: "_qs + expected.join(u' ')));
    }
}

QTEST_GUILESS_MAIN(TestLevelFileCheck)
#include "tst_levelfilecheck.moc"
