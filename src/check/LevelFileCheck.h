#pragma once

#include "quiz/LevelFileVerdict.h"

#include <QList>
#include <QString>

#include <optional>

class QIODevice;

// What the quiz will make of a level file, for teachers who write their own:
// the encoding it reads, the entries as it reads them and every problem with
// its line.
namespace LevelFileCheck {

enum class Severity {
    Note,    // worth knowing, changes nothing
    Warning, // the program plays the file, but not as the teacher may expect
    Refusal, // the program will not start the level
};

enum class Issue {
    // The program refuses the file, for the reason in the verdict.
    Refused,
    // The program plays it, with surprises. These two concern the whole
    // file and list their lines.
    Utf8Lines,    // lines of UTF-8 in a Shift-JIS file
    Undecodable,  // bytes that are no text in the file's encoding
    TabSeparated, // tabs where the teacher meant to separate fields
    // These concern one line.
    FieldTooLong,
    LonePrompt,
    EmptyPrompt,
    EmptyAnswer,
    SplitEntry,      // prompt and answer come from different lines
    OffsetEntry,     // from one line, but not from its first two fields
    ExtraField,      // a line of three (or five …) fields
    EmptyExtraField, // the same, ending in an empty field: an empty column
    NoComma,         // one field with a full-width comma where "," was meant
    LooksSwapped,    // the prompt looks like a reading, the answer like a kanji
    PastLimit,
    RepeatedPrompt,
    RepeatedAnswer,
    PromptTooLong,
    AnswerTooLong,
    // A note, of two entries: one's answer is a reading of the other's, so
    // the quiz does not offer it when asking the other.
    SharedReading,
};

[[nodiscard]] Severity severityOf(Issue issue);

// The encoding's name as the user's language writes it.
[[nodiscard]] QString encodingName(LevelFileEncoding encoding);

struct Problem
{
    Issue issue = Issue::Refused;
    qint64 line = 0;       // 1-based; 0 for the file as a whole
    QString text;          // the field concerned, or the reason of a refusal
    QString otherText;     // the answer paired with a prompt
    qint64 otherLine = 0;  // the earlier line of a repeat, the line of a split answer
    qint64 count = 0;      // entries past the limit, usable entries, fields on the line
    QList<qint64> lines;   // the lines of a problem of the whole file
    LevelFileEncoding encoding = LevelFileEncoding::ShiftJis; // the file's, for undecodable bytes
    LevelFileVerdict::Refusal refusal = LevelFileVerdict::Refusal::None; // why the program refuses
    QString askedPrompt;   // of a shared reading: the entry on otherLine, whose choices leave this one out
    QString askedAnswer;

    [[nodiscard]] Severity severity() const { return severityOf(issue); }
    // In the user's language.
    [[nodiscard]] QString message() const;
};

struct Entry
{
    QString prompt;
    QString answer;
    qint64 line = 0; // the line of the prompt
};

struct Report
{
    LevelFileVerdict verdict; // the program's own, with its encoding and entries
    std::optional<Entry> first;
    std::optional<Entry> last;
    // What concerns the whole file's text first, then by line, then the rest.
    QList<Problem> problems;

    [[nodiscard]] Severity worst() const;
    // 0 usable, 1 usable with warnings, 2 refused.
    [[nodiscard]] int exitStatus() const;
};

// The widest answer that fits the choice box, and the widest prompt that
// fits the prompt box, in full-width characters; the window squeezes wider
// texts to make them fit.
inline constexpr int ChoiceBoxWidth = 7;
inline constexpr int PromptBoxWidth = 1;

// Reads the file as the quiz does, with the quiz's verdict, and checks it.
[[nodiscard]] Report checkFile(const QString &path);
// The same for an open, seekable device holding the bytes of a level file.
[[nodiscard]] Report checkDevice(QIODevice &device);

// The report in the user's language, one problem a line, each line starting
// with `name` (and the line number) as compilers do.
[[nodiscard]] QString format(const QString &name, const Report &report);

} // namespace LevelFileCheck
