#pragma once

#include <QList>
#include <QString>

#include <optional>

class QIODevice;

// What the quiz will make of a level file, for teachers who write their own:
// the entries as the program reads them and every problem with its line.
namespace LevelFileCheck {

enum class Severity {
    Note,    // worth knowing, changes nothing
    Warning, // the program plays the file, but not as the teacher may expect
    Refusal, // the program will not start the level
};

enum class Issue {
    // The program refuses the file.
    Missing,
    Folder,
    NotAFile,
    CannotOpen,
    ReadError,
    TooFewEntries,
    // The program plays it, with surprises.
    Undecodable,
    FieldTooLong,
    LonePrompt,
    EmptyPrompt,
    EmptyAnswer,
    SplitEntry,
    PastLimit,
    RepeatedPrompt,
    RepeatedAnswer,
    PromptTooLong,
    AnswerTooLong,
    // For information.
    Utf8,
};

[[nodiscard]] Severity severityOf(Issue issue);

struct Problem
{
    Issue issue;
    qint64 line = 0;       // 1-based; 0 for the file as a whole
    QString text;          // the prompt or answer concerned, or the system's error
    qint64 otherLine = 0;  // the earlier line of a repeat, the line of a split answer
    qint64 count = 0;      // entries past the limit, usable entries

    struct Texts
    {
        QString japanese;
        QString english;
    };

    [[nodiscard]] Severity severity() const { return severityOf(issue); }
    // The message in both languages, written side by side so that they stay
    // in step.
    [[nodiscard]] Texts texts() const;
    [[nodiscard]] QString japanese() const { return texts().japanese; }
    [[nodiscard]] QString english() const { return texts().english; }
};

struct Entry
{
    QString prompt;
    QString answer;
    qint64 line = 0; // the line of the prompt
};

struct Report
{
    int entryCount = 0; // entries the program reads into its bank
    std::optional<Entry> first;
    std::optional<Entry> last;
    QList<Problem> problems;

    [[nodiscard]] Severity verdict() const;
    // 0 usable, 1 usable with warnings, 2 refused.
    [[nodiscard]] int exitStatus() const;
};

// The widest answer that fits the choice box, and the widest prompt that
// fits the prompt box, in full-width characters; the window squeezes wider
// texts to make them fit.
inline constexpr int ChoiceBoxWidth = 7;
inline constexpr int PromptBoxWidth = 1;
// Entries a question needs: its prompt and three more to offer as choices.
inline constexpr int MinimumUsable = 4;

// Opens the file as the quiz does and checks it.
[[nodiscard]] Report checkFile(const QString &path);
// Checks an open, seekable device holding the bytes of a level file.
[[nodiscard]] Report checkDevice(QIODevice &device);

// The report in Japanese and English, one problem a line pair, each line
// starting with `name` (and the line number) as compilers do.
[[nodiscard]] QString format(const QString &name, const Report &report);

} // namespace LevelFileCheck
