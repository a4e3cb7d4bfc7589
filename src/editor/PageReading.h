#pragma once

#include "LevelEntry.h"
#include "quiz/LevelFileEncoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The editor's one door to the quiz's reading of a level file: what a file
// holds, and what the quiz and mojinomori-check make of a page. Nothing
// else in the editor calls the reading, so that it can change in one place.
namespace PageReading {

enum class Severity {
    Note,    // worth knowing, changes nothing
    Warning, // the quiz plays the page, but not as the teacher may expect
    Refusal, // the quiz will not start the level
};

// A level file's bytes on disk, or why there are none: one read of the
// file, the bytes and the verdict on them taken from the same read.
struct FileBytes
{
    bool exists = false;
    QString failure; // why the file cannot be read, in the user's language; empty when it was read
    QByteArray bytes;
    QDateTime modified; // as the open file had it
};
[[nodiscard]] FileBytes load(const QString &path);

// What the quiz reads from a file's bytes: the encoding it decides on and
// every pair of fields, also those past the quiz's limit; a last prompt
// without an answer comes with an empty one, so that saving keeps it.
struct Contents
{
    LevelFileEncoding encoding = LevelFileEncoding::ShiftJis;
    LevelEntries entries;
    // The line of each entry's prompt and answer in the file.
    QList<qint64> promptLines;
    QList<qint64> answerLines;
    // A field longer than the reading keeps: its end is not in `entries`.
    bool truncated = false;
};
[[nodiscard]] Contents read(const QByteArray &bytes);
// Only the entries the quiz keeps, however large the file: what is shown of
// a file too large to edit.
[[nodiscard]] Contents readKept(const QByteArray &bytes);

struct Problem
{
    Severity severity = Severity::Warning;
    QList<int> rows; // the rows it concerns; none for the page as a whole
    QString message; // in the user's language
    qint64 line = 0; // the line of the file it names, as mojinomori-check does; 0 for none

    friend bool operator==(const Problem &, const Problem &) = default;
};

struct Check
{
    bool playable = false;
    QString refusal;         // why the quiz refuses the page, in the user's language
    int entryCount = 0;      // the entries the quiz reads
    qint64 entriesPast = 0;  // entries after those, which the quiz never reads
    QList<Problem> problems; // the page's first, then by row; not the refusal

    friend bool operator==(const Check &, const Check &) = default;
};

// Checks the page as the quiz would read a file holding `entries`, written
// as saving writes them: row r is line r + 1.
[[nodiscard]] Check check(const LevelEntries &entries);

// What mojinomori-check says of a file's own bytes, line for line; each
// problem marks the rows of `contents` (read from the same bytes) on its lines.
[[nodiscard]] Check checkFile(const QByteArray &bytes, const Contents &contents);

// The encoding's name in the user's language.
[[nodiscard]] QString encodingName(LevelFileEncoding encoding);

} // namespace PageReading
