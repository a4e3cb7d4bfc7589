#pragma once

#include "LevelField.h"
#include "LevelFileEncoding.h"
#include "LevelFileProblem.h"
#include "LevelFileVerdict.h"

#include <QList>
#include <QString>

// One entry as the quiz pairs it: two fields in file order.
struct LevelFileEntry
{
    QString prompt;
    QString answer;
    qint64 line = 0; // the line of the prompt
};

// A level file read as the quiz reads it (readLevelFile(), in
// LevelFileReader.h), with all that the quiz, mojinomori-check and the
// editor learn from it.
struct LevelFileReading
{
    enum class Scope {
        // As far as the quiz reads: the fields of the entries it keeps and
        // not a byte further. The only problem listed is the refusal.
        KeptEntries,
        // On to the end, counting the fields past the kept ones without
        // keeping them; and every problem listed.
        WholeFile,
    };

    LevelFileEncoding encoding = LevelFileEncoding::ShiftJis;
    // The fields of the entries the quiz keeps, and a lone last one.
    QList<LevelField> fields;
    // Fields after those, never read into an entry (counted in WholeFile
    // only), and the line where they start.
    qint64 fieldsPast = 0;
    qint64 pastLine = 0;
    // At most LevelFileLimits::MaxEntries.
    QList<LevelFileEntry> entries;
    LevelFileVerdict verdict;
    // What concerns the whole file's text first, then by line; the refusal last.
    QList<LevelFileProblem> problems;

    // The entries past the kept ones; a lone field counts as one.
    [[nodiscard]] qint64 entriesPast() const { return (fieldsPast + 1) / 2; }
    [[nodiscard]] LevelFileProblem::Severity worst() const;
    // 0 usable, 1 usable with warnings, 2 refused.
    [[nodiscard]] int exitStatus() const;
};
