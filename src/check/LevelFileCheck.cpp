#include "LevelFileCheck.h"

#include "quiz/LevelFileParser.h"
#include "quiz/QuestionBank.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <limits>

namespace LevelFileCheck {

namespace {

// The fields of the entries the program reads: two an entry.
constexpr qsizetype ReadFields = 2 * QuestionBank::Size;

// Width in half-width columns, as the fixed-pitch Gothic font draws it: the
// characters that take one byte in code page 932 (ASCII, half-width
// katakana) take one column, all others two.
int columns(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
    return width;
}

QString quoted(const QString &text) { return u'「' + text + u'」'; }

QString quotedEn(const QString &text) { return u'"' + text + u'"'; }

QString number(qint64 n) { return QString::number(n); }

Problem problem(Issue issue, qint64 line = 0, QString text = {}, qint64 otherLine = 0, qint64 count = 0)
{
    return Problem{issue, line, std::move(text), otherLine, count};
}

struct Fields
{
    QList<LevelField> read; // the fields of the entries the program reads, and a lone one
    qint64 beyond = 0;      // fields after them, never read
    qint64 beyondLine = 0;  // where those start
};

Fields readFields(QIODevice &device)
{
    Fields fields;
    LevelFileParser parser(device);
    LevelField field;
    while (parser.readField(field)) {
        if (fields.read.size() < ReadFields) {
            fields.read.append(field);
        } else {
            if (fields.beyond++ == 0)
                fields.beyondLine = field.line;
        }
    }
    return fields;
}

// A prompt or an answer: too wide for its box, or a repeat of an earlier one.
void checkText(const LevelField &field, int boxWidth, Issue tooLong, Issue repeated,
               QHash<QString, qint64> &seen, QList<Problem> &problems)
{
    if (columns(field.text) > 2 * boxWidth)
        problems.append(problem(tooLong, field.line, field.text));
    if (const auto earlier = seen.constFind(field.text); earlier != seen.cend())
        problems.append(problem(repeated, field.line, field.text, *earlier));
    else
        seen.insert(field.text, field.line);
}

void checkEntries(const Fields &fields, int entryCount, Report &report)
{
    QHash<QString, qint64> promptLines;
    QHash<QString, qint64> answerLines;
    for (int i = 0; i < entryCount; ++i) {
        const LevelField &prompt = fields.read[2 * i];
        const LevelField &answer = fields.read[2 * i + 1];
        if (prompt.text.isEmpty()) {
            // Never asked and never offered: its answer cannot clash either.
            report.problems.append(problem(Issue::EmptyPrompt, prompt.line));
            continue;
        }
        checkText(prompt, PromptBoxWidth, Issue::PromptTooLong, Issue::RepeatedPrompt, promptLines,
                  report.problems);
        if (answer.line != prompt.line)
            report.problems.append(problem(Issue::SplitEntry, prompt.line, prompt.text, answer.line));
        if (answer.text.isEmpty())
            report.problems.append(problem(Issue::EmptyAnswer, answer.line, prompt.text));
        else
            checkText(answer, ChoiceBoxWidth, Issue::AnswerTooLong, Issue::RepeatedAnswer, answerLines,
                      report.problems);
    }
}

} // namespace

Severity severityOf(Issue issue)
{
    switch (issue) {
    case Issue::Missing:
    case Issue::Folder:
    case Issue::NotAFile:
    case Issue::CannotOpen:
    case Issue::ReadError:
    case Issue::TooFewEntries:
        return Severity::Refusal;
    case Issue::Utf8:
        return Severity::Note;
    default:
        return Severity::Warning;
    }
}

Problem::Texts Problem::texts() const
{
    switch (issue) {
    case Issue::Missing:
        return {QStringLiteral("ファイルが見つかりません。"),
                QStringLiteral("the file does not exist.")};
    case Issue::Folder:
        return {QStringLiteral("ファイルではなく、フォルダーです。"),
                QStringLiteral("this is a folder, not a file.")};
    case Issue::NotAFile:
        return {QStringLiteral("ふつうのファイルではありません。"),
                QStringLiteral("this is not a regular file.")};
    case Issue::CannotOpen:
        return {QStringLiteral("ファイルを開けません（%1）。").arg(text),
                QStringLiteral("the file cannot be opened (%1).").arg(text)};
    case Issue::ReadError:
        return {QStringLiteral("読んでいる途中でエラーが起きました（%1）。").arg(text),
                QStringLiteral("reading the file failed (%1).").arg(text)};
    case Issue::TooFewEntries:
        return {QStringLiteral("出題できる問題が %1 問しかありません。%2 問以上ないと、このレベルは始められません。")
                    .arg(number(count), number(MinimumUsable)),
                QStringLiteral("only %1 entries can be asked; the level cannot start with fewer than %2.")
                    .arg(number(count), number(MinimumUsable))};
    case Issue::Undecodable:
        return {QStringLiteral("Shift-JIS として読めない文字があります。%1と表示されます。")
                    .arg(quoted(text)),
                QStringLiteral("some bytes are not Shift-JIS; the field shows as %1.").arg(quotedEn(text))};
    case Issue::FieldTooLong:
        return {QStringLiteral("長すぎる項目です。%1 バイトから先は読み飛ばされます。")
                    .arg(number(LevelFileParser::MaxFieldBytes)),
                QStringLiteral("field too long; what follows its first %1 bytes is skipped.")
                    .arg(number(LevelFileParser::MaxFieldBytes))};
    case Issue::LonePrompt:
        return {QStringLiteral("問題%1に答えがありません。この問題は読まれません。").arg(quoted(text)),
                QStringLiteral("the prompt %1 has no answer and is dropped.").arg(quotedEn(text))};
    case Issue::EmptyPrompt:
        return {QStringLiteral("問題が空です。この行は出題されず、選択肢にもなりません。"),
                QStringLiteral("empty prompt: this entry is never asked nor offered as a choice.")};
    case Issue::EmptyAnswer:
        return {QStringLiteral("問題%1の答えが空です。選択肢が空白になります。").arg(quoted(text)),
                QStringLiteral("the prompt %1 has an empty answer: its choice will be blank.").arg(quotedEn(text))};
    case Issue::PastLimit:
        return {QStringLiteral("ここから先の %1 問は読まれません。1 つのファイルには %2 問までです。")
                    .arg(number(count), number(QuestionBank::Size)),
                QStringLiteral("the %1 entries from here on are ignored; a file holds at most %2.")
                    .arg(number(count), number(QuestionBank::Size))};
    case Issue::SplitEntry:
        return {QStringLiteral("問題%1の答えが %2 行目にあります。問題と答えは行ではなく、項目の順に 2 つずつ組になります。")
                    .arg(quoted(text), number(otherLine)),
                QStringLiteral("the answer of the prompt %1 is on line %2: fields pair up in order, whatever the lines.")
                    .arg(quotedEn(text), number(otherLine))};
    case Issue::RepeatedPrompt:
        return {QStringLiteral("問題%1は %2 行目にもあります。").arg(quoted(text), number(otherLine)),
                QStringLiteral("the prompt %1 is also on line %2.").arg(quotedEn(text), number(otherLine))};
    case Issue::RepeatedAnswer:
        return {QStringLiteral("答え%1は %2 行目と同じです。同じ選択肢が二つ並ぶことがあります。")
                    .arg(quoted(text), number(otherLine)),
                QStringLiteral("the answer %1 repeats line %2; two choices may look the same.")
                    .arg(quotedEn(text), number(otherLine))};
    case Issue::PromptTooLong:
        return {QStringLiteral("問題%1は問題の枠（全角 %2 文字）より長いので、横に縮めて表示されます。")
                    .arg(quoted(text), number(PromptBoxWidth)),
                QStringLiteral("the prompt %1 is wider than the prompt box (%2 full-width character) and is drawn squeezed.")
                    .arg(quotedEn(text), number(PromptBoxWidth))};
    case Issue::AnswerTooLong:
        return {QStringLiteral("答え%1は選択肢の枠（全角 %2 文字）より長いので、横に縮めて表示されます。")
                    .arg(quoted(text), number(ChoiceBoxWidth)),
                QStringLiteral("the answer %1 is wider than the choice box (%2 full-width characters) and is drawn squeezed.")
                    .arg(quotedEn(text), number(ChoiceBoxWidth))};
    case Issue::Utf8:
        return {QStringLiteral("BOM 付きの UTF-8 として読みます。"),
                QStringLiteral("read as UTF-8, since the file starts with a byte order mark.")};
    }
    return {};
}

Severity Report::verdict() const
{
    Severity worst = Severity::Note;
    for (const Problem &problem : problems)
        worst = std::max(worst, problem.severity());
    return worst;
}

int Report::exitStatus() const
{
    switch (verdict()) {
    case Severity::Note:
        return 0;
    case Severity::Warning:
        return 1;
    case Severity::Refusal:
        return 2;
    }
    return 2;
}

Report checkDevice(QIODevice &device)
{
    Report report;

    // The program's own reading, which decides what it plays from.
    device.seek(0);
    LevelFileParser parser(device);
    QuestionBank bank;
    report.entryCount = readEntries(parser, bank);
    const bool utf8 = parser.encoding() == LevelFileEncoding::Utf8WithBom;

    // Again, field by field, for the lines of the problems and for what the
    // program never reads.
    device.seek(0);
    const Fields fields = readFields(device);
    Q_ASSERT(report.entryCount == fields.read.size() / 2);

    for (const LevelField &field : fields.read) {
        if (field.undecodable)
            report.problems.append(problem(Issue::Undecodable, field.line, field.text));
        if (field.truncated)
            report.problems.append(problem(Issue::FieldTooLong, field.line));
    }
    if (fields.read.size() % 2 == 1)
        report.problems.append(problem(Issue::LonePrompt, fields.read.last().line, fields.read.last().text));
    if (fields.beyond > 0)
        report.problems.append(problem(Issue::PastLimit, fields.beyondLine, {}, 0, (fields.beyond + 1) / 2));

    checkEntries(fields, report.entryCount, report);
    if (report.entryCount > 0) {
        const auto entry = [&](int i) {
            Q_ASSERT(bank.prompts[i] == fields.read[2 * i].text);
            return Entry{bank.prompts[i], bank.answers[i], fields.read[2 * i].line};
        };
        report.first = entry(0);
        report.last = entry(report.entryCount - 1);
    }

    const int usable = bank.availableCount(report.entryCount);
    if (usable < MinimumUsable)
        report.problems.append(problem(Issue::TooFewEntries, 0, {}, 0, usable));
    if (utf8)
        report.problems.append(problem(Issue::Utf8));

    // By line; what concerns the whole file comes last.
    std::stable_sort(report.problems.begin(), report.problems.end(), [](const Problem &a, const Problem &b) {
        const auto key = [](const Problem &p) { return p.line == 0 ? std::numeric_limits<qint64>::max() : p.line; };
        return key(a) < key(b);
    });
    return report;
}

Report checkFile(const QString &path)
{
    Report report;
    const QFileInfo info(path);
    if (!info.exists()) {
        report.problems.append(problem(Issue::Missing));
        return report;
    }
    if (info.isDir()) {
        report.problems.append(problem(Issue::Folder));
        return report;
    }
    if (!info.isFile()) {
        report.problems.append(problem(Issue::NotAFile));
        return report;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.problems.append(problem(Issue::CannotOpen, 0, file.errorString()));
        return report;
    }
    report = checkDevice(file);
    if (file.error() != QFileDevice::NoError)
        report.problems.append(problem(Issue::ReadError, 0, file.errorString()));
    return report;
}

QString format(const QString &name, const Report &report)
{
    QString out;
    const auto line = [&](qint64 number, const QString &text) {
        out += name;
        if (number > 0)
            out += u':' + QString::number(number);
        out += QStringLiteral(": ") + text + u'\n';
    };
    const bool opened = std::none_of(report.problems.cbegin(), report.problems.cend(), [](const Problem &p) {
        return p.issue == Issue::Missing || p.issue == Issue::Folder || p.issue == Issue::NotAFile
            || p.issue == Issue::CannotOpen;
    });
    if (opened) {
        line(0, QStringLiteral("%1 問を読みます。").arg(number(report.entryCount)));
        line(0, QStringLiteral("%1 entries are read.").arg(number(report.entryCount)));
        const auto entry = [&](const QString &ja, const QString &en, const Entry &e) {
            line(0, QStringLiteral("%1: %2 行目 %3 → %4").arg(ja, number(e.line), e.prompt, e.answer));
            line(0, QStringLiteral("%1: line %2 %3 -> %4").arg(en, number(e.line), e.prompt, e.answer));
        };
        if (report.first)
            entry(QStringLiteral("最初の問題"), QStringLiteral("first entry"), *report.first);
        if (report.last)
            entry(QStringLiteral("最後の問題"), QStringLiteral("last entry"), *report.last);
    }
    for (const Problem &problem : report.problems) {
        static const char16_t *const ja[] = {u"お知らせ", u"警告", u"エラー"};
        static const char *const en[] = {"note", "warning", "error"};
        const auto severity = int(problem.severity());
        line(problem.line, QString::fromUtf16(ja[severity]) + QStringLiteral(": ") + problem.japanese());
        line(problem.line, QLatin1StringView(en[severity]) + QStringLiteral(": ") + problem.english());
    }
    switch (report.verdict()) {
    case Severity::Note:
        line(0, QStringLiteral("結果: 使えます。"));
        line(0, QStringLiteral("verdict: usable."));
        break;
    case Severity::Warning:
        line(0, QStringLiteral("結果: 使えますが、警告があります。"));
        line(0, QStringLiteral("verdict: usable, with warnings."));
        break;
    case Severity::Refusal:
        line(0, QStringLiteral("結果: このファイルではレベルを始められません。"));
        line(0, QStringLiteral("verdict: the program refuses this file."));
        break;
    }
    return out;
}

} // namespace LevelFileCheck
