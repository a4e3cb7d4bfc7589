#pragma once

#include <QString>
#include <QStringList>

// Whether `text`, offered as a choice, would itself be a right reading where
// `answer` is the right one: every reading in it is one of the answer's. A
// text's readings are its parts between "・", trimmed, compared after NFKC
// (half-width katakana and "･" become full-width, voiced marks join their
// kana) and with katakana folded to hiragana, so that シ, し and ｼ are one
// reading. The long vowel mark ー is compared as it stands, the same in both
// scripts: カード and かーど match, かあど does not.
//
// シ and し are readings of シ・つかう, as is シ・つかう itself; シ・みる is
// not, for みる is not among its readings. A text without any reading (empty,
// blank, only "・") is a reading only of another such text: a blank choice
// is never right beside an answer that says something.
[[nodiscard]] bool isReadingOf(const QString &text, const QString &answer);

// The readings of one text, normalized and folded once, for comparing it
// with many others (every pair of a file's answers) by the same rule.
class Readings
{
public:
    explicit Readings(const QString &text);

    // isReadingOf(text, answer), for the texts these were made from.
    [[nodiscard]] bool areReadingsOf(const Readings &answer) const;
    // The readings as they are compared. Two texts of which one is a reading
    // of the other share one of these, or both have none.
    [[nodiscard]] const QStringList &compared() const { return m_readings; }

private:
    QStringList m_readings; // each in NFKC and hiragana, trimmed; none empty
};
