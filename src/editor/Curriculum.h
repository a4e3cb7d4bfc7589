#pragma once

#include "LevelEntry.h"
#include "PageReading.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

// What the primary-school curriculum says of a kanji, to help a teacher
// typing a level: the school year it is taught in, the readings taught for
// it, and the answer the shipped set gives it. These are the editor's
// advice, not the quiz's rules: the quiz plays any kanji with any answer.
//
// The school years are built into the program from the shipped level
// files, one file per school year, so that they are known wherever the
// program runs and whatever became of an installed copy of those files.
class Curriculum
{
    Q_DECLARE_TR_FUNCTIONS(Curriculum)

public:
    // The longest answer proposed: the quiz's answer box shows seven
    // characters at the size children read.
    static constexpr int ProposedLength = 7;

    // A proposed answer, and where it came from.
    struct Proposal
    {
        QString answer;           // empty when there is nothing to propose
        bool fromShipped = false; // the shipped set's answer, else the readings taught
    };

    // The school year (1 to 6) `prompt` is taught in when it is one kanji
    // of the primary-school grade table; 0 otherwise.
    [[nodiscard]] static int schoolYear(const QString &prompt);

    // The readings taught for `prompt` in primary school, as written: on
    // readings in katakana, kun readings in hiragana with their okurigana;
    // those of narrow use left out. None when it is no such kanji.
    [[nodiscard]] static QStringList taughtReadings(const QString &prompt);

    // The answer for `prompt`: the one of the shipped set in `shippedFolder`
    // when it has one, else the readings taught for it joined with "・", as
    // many as fit in ProposedLength.
    [[nodiscard]] static Proposal propose(const QString &prompt, const QString &shippedFolder);

    // Notes on a level's entries: a kanji taught in a later year than the
    // level's or not in primary school at all, an answer with a reading not
    // taught in primary school. Each says what the child meets and that it
    // may stay.
    [[nodiscard]] static QList<PageReading::Problem> notes(int level, const LevelEntries &entries);
};
