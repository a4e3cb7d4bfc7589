/*
 * Turns a LevelFileProblem into its severity and into the sentence a teacher reads, in the user's
 * language. severityOf maps each issue to a severity, and message() picks a translated template
 * for the issue and fills it from the problem's fields (text, otherText, otherLine, count,
 * askedPrompt, askedAnswer). The three problems of the whole file's text print their `lines`
 * through lineList. All messages are translated in the one context declared by Text.
 */
#include "LevelFileProblem.h"

#include "LevelFileLimits.h"
#include "Readings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The checker's messages' context, where their translations are kept.
struct Text
{
    // The macro gives this plain struct a static tr(), so free functions and non-QObject members
    // here can translate through Text::tr().
    Q_DECLARE_TR_FUNCTIONS(LevelFileCheck)
};

// "3, 5–7, 12": the lines of a problem of the whole file, runs shortened.
QString lineList(const QList<qint64> &lines)
{
    // After twenty runs, an extra run adds one "…" item and the loop stops, so the list holds at
    // most 21 items and an empty input gives an empty string.
    constexpr int MaxRuns = 20;
    QStringList runs;
    // A run grows while each next line is exactly one more than the last. For {3, 5, 6, 7, 12} the
    // runs are 3, then 5 to 7, then 12. A repeated line such as {4, 4} is not a run and prints "4,
    // 4".
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype end = i;
        while (end + 1 < lines.size() && lines[end + 1] == lines[end] + 1)
            ++end;
        if (runs.size() == MaxRuns) {
            runs << QStringLiteral("…");
            break;
        }
        // A single line prints alone; a longer run prints its first and last lines joined by an en
        // dash.
        runs << (end == i ? QString::number(lines[i]) : QStringLiteral("%1–%2").arg(lines[i]).arg(lines[end]));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// Shift-JIS files get the longer advice, since bytes that fail there often mean another encoding
// or no text at all. Any other encoding is named through encodingName. In the two-argument arg(),
// `lines` fills %1 and the name fills %2, even though %2 comes first in the sentence.
QString undecodableMessage(const LevelFileProblem &p)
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

// The default case makes every issue not named here a Warning.
LevelFileProblem::Severity LevelFileProblem::severityOf(Issue issue)
{
    switch (issue) {
    case Issue::Refused:
        return Severity::Refusal;
    case Issue::SharedReading:
    case Issue::TaughtReading:
    case Issue::RepeatedAnswer:
        return Severity::Note;
    default:
        return Severity::Warning;
    }
}

// These three are the issues that fill `lines` and concern the file as a whole; message() prints
// their lines through lineList.
bool LevelFileProblem::concernsTheText() const
{
    return issue == Issue::Utf8Lines || issue == Issue::Undecodable || issue == Issue::TabSeparated;
}

QString LevelFileProblem::message() const
{
    // Each says what the child will see, and what to do about it, or that
    // nothing needs doing.
    switch (issue) {
    // A refusal's reason is already in `text`, so it is returned as it stands.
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
    // The byte limit shown comes from LevelFileLimits::MaxFieldBytes, not from the problem's
    // count.
    case Issue::FieldTooLong:
        return Text::tr("field too long; what follows its first %1 bytes is skipped, and the child never sees it. "
                        "Shorten it.")
            .arg(LevelFileLimits::MaxFieldBytes);
    case Issue::LonePrompt:
        return Text::tr("the prompt \"%1\" has no answer and is dropped: the child never sees it. Give it an "
                        "answer, or delete it.")
            .arg(text);
    case Issue::EmptyPrompt:
        return Text::tr("empty prompt: this entry is never asked nor offered as a choice. Type its prompt, or "
                        "delete the row.");
    case Issue::EmptyAnswer:
        return Text::tr("the prompt \"%1\" has an empty answer: the child sees a blank choice. Type its answer.")
            .arg(text);
    // arg(text, otherText) fills %1 and %2 together; the following arg(otherLine) then fills %3,
    // the lowest marker left.
    case Issue::SplitEntry:
        return Text::tr("the prompt \"%1\" is paired with the answer \"%2\" from line %3: fields pair up two by "
                        "two in file order, whatever the lines. Put the answer on the prompt's line, after a "
                        "comma.")
            .arg(text, otherText)
            .arg(otherLine);
    case Issue::OffsetEntry:
        return Text::tr("the prompt \"%1\" is paired with the answer \"%2\" after it on this line: an earlier "
                        "line has one field too many or too few. Put that line right, and this one follows.")
            .arg(text, otherText);
    // Here `count` is the number of fields on the line. For a line "a,b,c", count is 3 and text is
    // "c".
    case Issue::ExtraField:
        return Text::tr("this line has %1 fields: its last, \"%2\", is paired with the next line's first "
                        "field, and every entry after it is shifted. Join the readings with ・ instead of a "
                        "comma, or delete the extra field.")
            .arg(count)
            .arg(text);
    case Issue::EmptyExtraField:
        return Text::tr("this line has %1 fields, the last one empty (an empty column of a spreadsheet, or "
                        "\",,\"): it is paired with the next line's first field, and every entry after it "
                        "is shifted. Delete the extra commas.")
            .arg(count);
    case Issue::NoComma:
        return Text::tr("no comma separates a prompt from its answer in \"%1\": only a half-width \",\" "
                        "does, not \"、\" or \"，\". Type a half-width comma between them.")
            .arg(text);
    case Issue::LooksSwapped:
        return Text::tr("the prompt \"%1\" looks like a reading and its answer \"%2\" like a kanji: are they "
                        "the wrong way round? The prompt comes first. If so, swap them; if a kana prompt is meant, "
                        "leave it.")
            .arg(text, otherText);
    // Here `count` is the number of entries past the limit, not a number of fields.
    case Issue::PastLimit:
        return Text::tr("the %1 entries from here on are ignored; a file holds at most %2. Move them to another "
                        "level, or delete as many rows.")
            .arg(count)
            .arg(LevelFileLimits::MaxEntries);
    case Issue::RepeatedPrompt:
        return Text::tr("the prompt \"%1\" is also on line %2: the child may be asked it twice, and one answer "
                        "offered as a wrong choice for the other. Delete one of the two rows, or join their "
                        "answers with ・ in one.")
            .arg(text)
            .arg(otherLine);
    case Issue::RepeatedAnswer:
        return Text::tr("the answer \"%1\" repeats line %2; the quiz does not show the two side by side while it "
                        "has other choices to offer. Nothing to do; to make them differ for the child, add a "
                        "reading after ・ (a kun reading, say).")
            .arg(text)
            .arg(otherLine);
    case Issue::PromptTooLong:
        // PromptBoxWidth is 1, so this template speaks of a single full-width character.
        return Text::tr("the prompt \"%1\" is wider than the prompt box (%2 full-width character): the child "
                        "sees it squeezed narrower. Fine to leave while it stays readable; or shorten it.")
            .arg(text)
            .arg(PromptBoxWidth);
    case Issue::AnswerTooLong:
        return Text::tr("the answer \"%1\" is wider than the choice box (%2 full-width characters): the child "
                        "sees it squeezed narrower. Fine to leave while it stays readable; to shorten it, leave "
                        "out a reading after ・.")
            .arg(text)
            .arg(ChoiceBoxWidth);
    // When isReadingOf(askedAnswer, otherText) holds, the message calls the two entries' readings
    // the same. Otherwise it says only that this answer is a reading of the asked entry. In both
    // cases the four strings fill %1 to %4 and otherLine fills %5; %3 appears twice and arg()
    // replaces both occurrences.
    case Issue::SharedReading:
        if (isReadingOf(askedAnswer, otherText)) {
            return Text::tr("%1 %2 and %3 %4 (line %5) have the same readings: the quiz will not offer either "
                            "when asking the other. It keeps them apart by itself: nothing to do.")
                .arg(text, otherText, askedPrompt, askedAnswer)
                .arg(otherLine);
        }
        return Text::tr("%1 %2 is also a reading of %3 %4 (line %5): the quiz will not offer it when asking %3. "
                        "It keeps them apart by itself: nothing to do.")
            .arg(text, otherText, askedPrompt, askedAnswer)
            .arg(otherLine);
    case Issue::TaughtReading:
        return Text::tr("%1 %2 is a reading of %3 (line %4) taught in primary school: the quiz will not offer it "
                        "when asking %3. It keeps them apart by itself: nothing to do.")
            .arg(text, otherText, askedPrompt)
            .arg(otherLine);
    }
    // This is reached only for a value outside the named issues, and gives an empty message.
    return {};
}
