#pragma once

#include "Readings.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

// The readings taught in primary school for each kanji of the grade table.
// A child who reads 教 as キョウ reads it rightly even where the level file
// answers おしえる, so a choice made only of such readings is no wrong
// choice when 教 is asked.
class TaughtReadings
{
public:
    // The table built into the program, read once on first use.
    [[nodiscard]] static const TaughtReadings &primarySchool();

    // From the table's text: "#" starts a comment; each other line holds a
    // kanji, then its readings separated by blanks, okurigana after ".", a
    // reading of narrow use marked "*". A line of several kanji (a place
    // name read as a whole) names no kanji of its own and is passed over.
    explicit TaughtReadings(QByteArrayView table);

    // The readings taught for `prompt` when it is one kanji of the table,
    // normalized and folded as Readings compares them; none otherwise.
    [[nodiscard]] QStringList of(const QString &prompt) const;
    [[nodiscard]] qsizetype kanjiCount() const { return m_readings.size(); }

private:
    QHash<char32_t, QStringList> m_readings;
};

// The readings a choice must not be made of alone when `prompt` is asked:
// those of its `answer` and those taught in primary school for its kanji.
[[nodiscard]] Readings askedReadings(const QString &prompt, const QString &answer);
