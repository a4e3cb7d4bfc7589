#pragma once

#include "LevelFileEncoding.h"
#include "LevelFileVerdict.h"

#include <QList>
#include <QString>

// Something a teacher should know about a level file: why the quiz refuses
// it, or where it plays it otherwise than the teacher may expect.
struct LevelFileProblem
{
    enum class Severity {
        Note,    // worth knowing, changes nothing
        Warning, // the program plays the file, but not as the teacher may expect
        Refusal, // the program will not start the level
    };

    enum class Issue {
        // The program refuses the file, for the reason in the verdict.
        Refused,
        // The program plays it, with surprises. These concern the whole
        // file's text and list their lines.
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
        RepeatedAnswer, // a note: the quiz keeps two choices alike apart
        PromptTooLong,
        AnswerTooLong,
        // A note, of two entries: one's answer is a reading of the other's, so
        // the quiz does not offer it when asking the other.
        SharedReading,
        // A note, of two entries: one's answer is made of readings taught in
        // primary school for the other's kanji, so the quiz does not offer it
        // when asking that kanji.
        TaughtReading,
    };

    // The widest answer that fits the choice box, and the widest prompt that
    // fits the prompt box, in full-width characters; the window squeezes
    // wider texts to make them fit.
    static constexpr int ChoiceBoxWidth = 7;
    static constexpr int PromptBoxWidth = 1;

    Issue issue = Issue::Refused;
    qint64 line = 0;      // 1-based; 0 for the file as a whole
    QString text;         // the field concerned, or the reason of a refusal
    QString otherText;    // the answer paired with a prompt
    qint64 otherLine = 0; // the earlier line of a repeat, the line of a split answer
    qint64 count = 0;     // entries past the limit, fields on the line
    QList<qint64> lines;  // the lines of a problem of the whole file's text
    LevelFileEncoding encoding = LevelFileEncoding::ShiftJis;            // the file's, for undecodable bytes
    LevelFileVerdict::Refusal refusal = LevelFileVerdict::Refusal::None; // why the program refuses
    QString askedPrompt; // of a shared reading: the entry on otherLine, whose choices leave this one out
    QString askedAnswer;

    [[nodiscard]] static Severity severityOf(Issue issue);
    [[nodiscard]] Severity severity() const { return severityOf(issue); }
    // Whether it concerns the whole file's text rather than a line.
    [[nodiscard]] bool concernsTheText() const;
    // In the user's language.
    [[nodiscard]] QString message() const;
};
