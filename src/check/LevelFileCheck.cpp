#include "LevelFileCheck.h"

#include "quiz/LevelFileParser.h"
#include "quiz/LevelFiles.h"
#include "quiz/QuestionBank.h"
#include "quiz/Readings.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <limits>

namespace LevelFileCheck {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LevelFileCheck)
};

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

bool isKana(uint c)
{
    return (c >= 0x3041 && c <= 0x30FF)     // hiragana, katakana, ・ and ー
        || (c >= 0xFF65 && c <= 0xFF9F);    // half-width katakana
}

bool isKanji(uint c)
{
    return c == 0x3005                      // 々
        || (c >= 0x3400 && c <= 0x9FFF)     // CJK ideographs and extension A
        || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
        || (c >= 0x20000 && c <= 0x3FFFF);  // the further extensions
}

// A prompt of a few kana over an answer with a kanji: most likely the two
// columns the wrong way round. One or two kana may well be a prompt.
bool looksSwapped(const QString &prompt, const QString &answer)
{
    const QList<uint> characters = prompt.toUcs4();
    const QList<uint> answerCharacters = answer.toUcs4();
    return characters.size() > 2 && std::all_of(characters.cbegin(), characters.cend(), isKana)
        && std::any_of(answerCharacters.cbegin(), answerCharacters.cend(), isKanji);
}

bool hasFullWidthComma(const QString &text)
{
    return text.contains(u'、') || text.contains(u'，') || text.contains(u'､');
}

// "3, 5–7, 12": the lines of a problem of the whole file, runs shortened.
QString lineList(const QList<qint64> &lines)
{
    constexpr int MaxRuns = 20;
    QStringList runs;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype end = i;
        while (end + 1 < lines.size() && lines[end + 1] == lines[end] + 1)
            ++end;
        if (runs.size() == MaxRuns) {
            runs << QStringLiteral("…");
            break;
        }
        runs << (end == i ? QString::number(lines[i])
                          : QStringLiteral("%1–%2").arg(lines[i]).arg(lines[end]));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

Problem problem(Issue issue, qint64 line = 0, QString text = {}, qint64 otherLine = 0, qint64 count = 0)
{
    Problem p;
    p.issue = issue;
    p.line = line;
    p.text = std::move(text);
    p.otherLine = otherLine;
    p.count = count;
    return p;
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

// Where a field stands on its line, and how many fields the line has.
struct Place
{
    qsizetype column = 0;
    qsizetype onLine = 0;
};

QList<Place> placesOf(const QList<LevelField> &fields)
{
    QList<Place> places(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        places[i].column = (i > 0 && fields[i - 1].line == fields[i].line) ? places[i - 1].column + 1 : 0;
    for (qsizetype i = fields.size(); i-- > 0;) {
        const bool lastOnLine = i + 1 == fields.size() || fields[i + 1].line != fields[i].line;
        places[i].onLine = lastOnLine ? places[i].column + 1 : places[i + 1].onLine;
    }
    return places;
}

// The lines of the fields that match.
template <typename Predicate>
QList<qint64> linesWhere(const QList<LevelField> &fields, Predicate matches)
{
    QList<qint64> lines;
    for (const LevelField &field : fields) {
        if (matches(field) && (lines.isEmpty() || lines.last() != field.line))
            lines.append(field.line);
    }
    return lines;
}

// Lines whose text did not come through: UTF-8 in a Shift-JIS file, bytes
// the encoding lacks. A Shift-JIS field is valid UTF-8 only by rare chance,
// so UTF-8 lines are named only where bytes the file cannot hold show that
// it mixes encodings.
struct Garbled
{
    QList<qint64> utf8;
    QList<qint64> undecodable;

    explicit Garbled(const QList<LevelField> &fields)
    {
        undecodable = linesWhere(fields, [](const LevelField &f) { return f.undecodable; });
        if (undecodable.isEmpty())
            return;
        utf8 = linesWhere(fields, [](const LevelField &f) { return f.utf8; });
        undecodable = linesWhere(fields, [this](const LevelField &f) {
            return f.undecodable && !utf8.contains(f.line);
        });
    }

    [[nodiscard]] bool contains(qint64 line) const { return utf8.contains(line) || undecodable.contains(line); }
};

// Garbled text and tabs, each told once for the whole file with its lines:
// they come from how the file was saved, not from a line.
void checkWholeFile(const Fields &fields, const Garbled &garbled, LevelFileEncoding encoding, Report &report)
{
    if (!garbled.utf8.isEmpty()) {
        Problem p = problem(Issue::Utf8Lines);
        p.lines = garbled.utf8;
        report.problems.append(p);
    }
    if (!garbled.undecodable.isEmpty()) {
        Problem p = problem(Issue::Undecodable);
        p.lines = garbled.undecodable;
        p.encoding = encoding;
        report.problems.append(p);
    }
    const QList<qint64> tabs = linesWhere(fields.read, [](const LevelField &f) { return f.text.contains(u'\t'); });
    if (!tabs.isEmpty()) {
        Problem p = problem(Issue::TabSeparated);
        p.lines = tabs;
        report.problems.append(p);
    }
}

// Lines whose fields do not make the one entry a line is meant to hold.
void checkLines(const Fields &fields, const QList<Place> &places, QList<Problem> &problems)
{
    for (qsizetype i = 0; i < fields.read.size(); ++i) {
        if (places[i].column != 0)
            continue;
        const qsizetype count = places[i].onLine;
        const LevelField &last = fields.read[i + count - 1];
        if (count >= 3 && count % 2 == 1) {
            problems.append(problem(last.text.isEmpty() ? Issue::EmptyExtraField : Issue::ExtraField, last.line,
                                    last.text, 0, count));
        } else if (count == 1 && hasFullWidthComma(last.text)) {
            problems.append(problem(Issue::NoComma, last.line, last.text));
        }
    }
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

// Each entry as the program pairs it. An entry paired against the teacher's
// lines, or garbled, gets that said and nothing about its texts, which are
// not what the teacher wrote.
void checkEntries(const Fields &fields, const QList<Place> &places, const Garbled &garbled, int entryCount,
                  Report &report)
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
        if (answer.line != prompt.line || places[2 * i].column % 2 == 1) {
            Problem p = problem(answer.line != prompt.line ? Issue::SplitEntry : Issue::OffsetEntry, prompt.line,
                                prompt.text, answer.line);
            p.otherText = answer.text;
            report.problems.append(p);
            continue;
        }
        if (garbled.contains(prompt.line))
            continue;
        if (looksSwapped(prompt.text, answer.text)) {
            Problem p = problem(Issue::LooksSwapped, prompt.line, prompt.text);
            p.otherText = answer.text;
            report.problems.append(p);
            continue;
        }
        checkText(prompt, PromptBoxWidth, Issue::PromptTooLong, Issue::RepeatedPrompt, promptLines,
                  report.problems);
        if (answer.text.isEmpty())
            report.problems.append(problem(Issue::EmptyAnswer, answer.line, prompt.text));
        else
            checkText(answer, ChoiceBoxWidth, Issue::AnswerTooLong, Issue::RepeatedAnswer, answerLines,
                      report.problems);
    }
}

// Answers that are readings of another entry's answer, which the quiz
// leaves out of that entry's choices: each pair once, on the line of the one
// left out, or of the later one when each is left out of the other's. The
// same text twice is told as a repeated answer already.
void checkSharedReadings(const QuestionBank &bank, const Fields &fields, int entryCount, QList<Problem> &problems)
{
    for (int later = 1; later < entryCount; ++later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            if (bank.prompts[earlier].isEmpty() || bank.prompts[later].isEmpty()
                || bank.answers[earlier] == bank.answers[later])
                continue;
            int offered = later;
            int asked = earlier;
            if (!isReadingOf(bank.answers[later], bank.answers[earlier])) {
                if (!isReadingOf(bank.answers[earlier], bank.answers[later]))
                    continue;
                std::swap(offered, asked);
            }
            Problem p = problem(Issue::SharedReading, fields.read[2 * offered].line, bank.prompts[offered],
                                fields.read[2 * asked].line);
            p.otherText = bank.answers[offered];
            p.askedPrompt = bank.prompts[asked];
            p.askedAnswer = bank.answers[asked];
            problems.append(p);
        }
    }
}

bool concernsTheText(Issue issue)
{
    return issue == Issue::Utf8Lines || issue == Issue::Undecodable || issue == Issue::TabSeparated;
}

QString undecodableMessage(const Problem &p)
{
    const QString lines = lineList(p.lines);
    if (p.encoding != LevelFileEncoding::ShiftJis) {
        return Text::tr("some bytes are not %2, which the file starts as, and show as \"�\" (lines %1). "
                        "The file is damaged or mixes two encodings: correct those lines in a text editor "
                        "and save the file as UTF-8.")
            .arg(lines, encodingName(p.encoding));
    }
    return Text::tr("some bytes are not Shift-JIS and show as \"�\" (lines %1). The file was probably saved "
                    "in another encoding, mixes two, or is no text file at all (a spreadsheet or a "
                    "word-processor document). Open it in a text editor, or export it from the spreadsheet "
                    "as CSV, and save it as UTF-8 or Shift-JIS.")
        .arg(lines);
}

} // namespace

Severity severityOf(Issue issue)
{
    switch (issue) {
    case Issue::Refused:
        return Severity::Refusal;
    case Issue::SharedReading:
        return Severity::Note;
    default:
        return Severity::Warning;
    }
}

QString encodingName(LevelFileEncoding encoding)
{
    switch (encoding) {
    case LevelFileEncoding::ShiftJis:
        return Text::tr("Shift-JIS");
    case LevelFileEncoding::Utf8:
        return Text::tr("UTF-8");
    case LevelFileEncoding::Utf8WithBom:
        return Text::tr("UTF-8 with a byte order mark");
    case LevelFileEncoding::Utf16LE:
        return Text::tr("UTF-16 (little-endian)");
    case LevelFileEncoding::Utf16BE:
        return Text::tr("UTF-16 (big-endian)");
    }
    return {};
}

QString Problem::message() const
{
    switch (issue) {
    case Issue::Refused:
        return text;
    case Issue::Utf8Lines:
        return Text::tr("some lines are UTF-8, while the rest of the file is Shift-JIS (lines %1): the file "
                        "mixes two encodings, and those lines show garbled. Correct them in a text editor and save "
                        "the whole file as UTF-8.")
            .arg(lineList(lines));
    case Issue::Undecodable:
        return undecodableMessage(*this);
    case Issue::TabSeparated:
        return Text::tr("some lines hold tabs (lines %1), but only a comma separates a prompt from its answer. A "
                        "spreadsheet's \"Unicode text\" or \"tab-delimited text\" separates columns with "
                        "tabs: save it as CSV instead.")
            .arg(lineList(lines));
    case Issue::FieldTooLong:
        return Text::tr("field too long; what follows its first %1 bytes is skipped.")
            .arg(LevelFileParser::MaxFieldBytes);
    case Issue::LonePrompt:
        return Text::tr("the prompt \"%1\" has no answer and is dropped.").arg(text);
    case Issue::EmptyPrompt:
        return Text::tr("empty prompt: this entry is never asked nor offered as a choice.");
    case Issue::EmptyAnswer:
        return Text::tr("the prompt \"%1\" has an empty answer: its choice will be blank.").arg(text);
    case Issue::SplitEntry:
        return Text::tr("the prompt \"%1\" is paired with the answer \"%2\" from line %3: fields pair up two by "
                        "two in file order, whatever the lines.")
            .arg(text, otherText)
            .arg(otherLine);
    case Issue::OffsetEntry:
        return Text::tr("the prompt \"%1\" is paired with the answer \"%2\" after it on this line: an earlier "
                        "line has one field too many or too few.")
            .arg(text, otherText);
    case Issue::ExtraField:
        return Text::tr("this line has %1 fields: its last, \"%2\", is paired with the next line's first "
                        "field, and every entry after it is shifted.")
            .arg(count)
            .arg(text);
    case Issue::EmptyExtraField:
        return Text::tr("this line has %1 fields, the last one empty (an empty column of a spreadsheet, or "
                        "\",,\"): it is paired with the next line's first field, and every entry after it "
                        "is shifted. Delete the extra commas.")
            .arg(count);
    case Issue::NoComma:
        return Text::tr("no comma separates a prompt from its answer in \"%1\": only a half-width \",\" "
                        "does, not \"、\" or \"，\".")
            .arg(text);
    case Issue::LooksSwapped:
        return Text::tr("the prompt \"%1\" looks like a reading and its answer \"%2\" like a kanji: are they "
                        "the wrong way round? The prompt comes first.")
            .arg(text, otherText);
    case Issue::PastLimit:
        return Text::tr("the %1 entries from here on are ignored; a file holds at most %2.")
            .arg(count)
            .arg(QuestionBank::Size);
    case Issue::RepeatedPrompt:
        return Text::tr("the prompt \"%1\" is also on line %2.").arg(text).arg(otherLine);
    case Issue::RepeatedAnswer:
        return Text::tr("the answer \"%1\" repeats line %2; two choices may look the same.")
            .arg(text)
            .arg(otherLine);
    case Issue::PromptTooLong:
        return Text::tr("the prompt \"%1\" is wider than the prompt box (%2 full-width character) and is drawn "
                        "squeezed.")
            .arg(text)
            .arg(PromptBoxWidth);
    case Issue::AnswerTooLong:
        return Text::tr("the answer \"%1\" is wider than the choice box (%2 full-width characters) and is drawn "
                        "squeezed.")
            .arg(text)
            .arg(ChoiceBoxWidth);
    case Issue::SharedReading:
        if (isReadingOf(askedAnswer, otherText)) {
            return Text::tr("%1 %2 and %3 %4 (line %5) have the same readings: the quiz will not offer either "
                            "when asking the other.")
                .arg(text, otherText, askedPrompt, askedAnswer)
                .arg(otherLine);
        }
        return Text::tr("%1 %2 is also a reading of %3 %4 (line %5): the quiz will not offer it when asking %3.")
            .arg(text, otherText, askedPrompt, askedAnswer)
            .arg(otherLine);
    }
    return {};
}

Severity Report::worst() const
{
    Severity worst = Severity::Note;
    for (const Problem &problem : problems)
        worst = std::max(worst, problem.severity());
    return worst;
}

int Report::exitStatus() const
{
    switch (worst()) {
    case Severity::Note:
        return 0;
    case Severity::Warning:
        return 1;
    case Severity::Refusal:
        return 2;
    }
    return 2;
}

namespace {

// What the program read from `device`, told against the teacher's lines.
Report analyse(QIODevice &device, const LevelFileVerdict &verdict, const QuestionBank &bank)
{
    Report report;
    report.verdict = verdict;

    // Field by field, for the lines of the problems and for what the
    // program never reads.
    device.seek(0);
    const Fields fields = readFields(device);
    Q_ASSERT(verdict.entryCount == fields.read.size() / 2);
    const QList<Place> places = placesOf(fields.read);
    const Garbled garbled(fields.read);

    checkWholeFile(fields, garbled, verdict.encoding, report);
    for (const LevelField &field : fields.read) {
        if (field.truncated)
            report.problems.append(problem(Issue::FieldTooLong, field.line));
    }
    if (fields.read.size() % 2 == 1)
        report.problems.append(problem(Issue::LonePrompt, fields.read.last().line, fields.read.last().text));
    if (fields.beyond > 0)
        report.problems.append(problem(Issue::PastLimit, fields.beyondLine, {}, 0, (fields.beyond + 1) / 2));

    checkLines(fields, places, report.problems);
    checkEntries(fields, places, garbled, verdict.entryCount, report);
    checkSharedReadings(bank, fields, verdict.entryCount, report.problems);
    if (verdict.entryCount > 0) {
        const auto entry = [&](int i) {
            Q_ASSERT(bank.prompts[i] == fields.read[2 * i].text);
            return Entry{bank.prompts[i], bank.answers[i], fields.read[2 * i].line};
        };
        report.first = entry(0);
        report.last = entry(verdict.entryCount - 1);
    }
    return report;
}

// The program's refusal, if any, last; what concerns the file's text first,
// then by line.
void finish(Report &report)
{
    if (!report.verdict.playable()) {
        Problem refused = problem(Issue::Refused, 0, report.verdict.reason());
        refused.refusal = report.verdict.refusal;
        report.problems.append(refused);
    }
    std::stable_sort(report.problems.begin(), report.problems.end(), [](const Problem &a, const Problem &b) {
        const auto key = [](const Problem &p) {
            if (concernsTheText(p.issue))
                return qint64(-1);
            return p.line == 0 ? std::numeric_limits<qint64>::max() : p.line;
        };
        return key(a) < key(b);
    });
}

} // namespace

Report checkDevice(QIODevice &device)
{
    device.seek(0);
    QuestionBank bank;
    const LevelFileVerdict verdict = readLevelFile(device, bank);
    Report report = analyse(device, verdict, bank);
    finish(report);
    return report;
}

Report checkFile(const QString &path)
{
    QuestionBank bank;
    const LevelFileVerdict verdict = readLevelFile(path, bank);
    Report report;
    report.verdict = verdict;
    QFile file(path);
    if (verdict.wasRead() && file.open(QIODevice::ReadOnly))
        report = analyse(file, verdict, bank);
    finish(report);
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
    if (report.verdict.wasRead()) {
        line(0, Text::tr("read as %1: %2 entries.")
                    .arg(encodingName(report.verdict.encoding))
                    .arg(report.verdict.entryCount));
        if (report.first) {
            line(0, Text::tr("first entry: line %1 %2 -> %3")
                        .arg(report.first->line)
                        .arg(report.first->prompt, report.first->answer));
        }
        if (report.last) {
            line(0, Text::tr("last entry: line %1 %2 -> %3")
                        .arg(report.last->line)
                        .arg(report.last->prompt, report.last->answer));
        }
    }
    for (const Problem &problem : report.problems) {
        QString severity;
        switch (problem.severity()) {
        case Severity::Note:
            severity = Text::tr("note");
            break;
        case Severity::Warning:
            severity = Text::tr("warning");
            break;
        case Severity::Refusal:
            severity = Text::tr("error");
            break;
        }
        line(problem.line, severity + QStringLiteral(": ") + problem.message());
    }
    switch (report.worst()) {
    case Severity::Note:
        line(0, Text::tr("verdict: usable."));
        break;
    case Severity::Warning:
        line(0, Text::tr("verdict: usable, with warnings."));
        break;
    case Severity::Refusal:
        line(0, Text::tr("verdict: the program refuses this file."));
        break;
    }
    return out;
}

} // namespace LevelFileCheck
