#pragma once

#include "Readings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

// The readings taught in primary school for each kanji of the grade table.
// A child who reads 教 as キョウ reads it rightly even where the level file
// answers おしえる, so a choice made only of such readings is no wrong
// choice when 教 is asked.
class TaughtReadings
{
public:
    // The table built into the program, indexed on first use.
    [[nodiscard]] static const TaughtReadings &primarySchool();

    // From the table's text in UTF-8: "#" starts a comment; each other line
    // holds a kanji, then its readings separated by blanks, okurigana after
    // ".", a reading of narrow use marked "*". A line of several kanji (a
    // place name read as a whole) names no kanji of its own and is passed
    // over. Only the kanji are indexed here; a kanji's readings are read
    // when they are asked for, so that the quiz's start does not wait for
    // the whole table.
    explicit TaughtReadings(QByteArray table);

    // The readings taught for `prompt` when it is one kanji of the table,
    // normalized and folded as Readings compares them; none otherwise.
    [[nodiscard]] QStringList of(const QString &prompt) const;
    [[nodiscard]] qsizetype kanjiCount() const { return m_lines.size(); }

private:
    QByteArray m_table;
    QHash<char32_t, std::pair<qsizetype, qsizetype>> m_lines; // each kanji's readings: start and length in m_table
};

// The readings a choice must not be made of alone when `prompt` is asked:
// those of its `answer` and those taught in primary school for its kanji.
[[nodiscard]] Readings askedReadings(const QString &prompt, const QString &answer);
// The same from the answer's readings, made already.
[[nodiscard]] Readings askedReadings(const QString &prompt, Readings answer);
