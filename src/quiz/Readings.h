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
// not, for みる is not among its readings. A word written in both scripts
// (にゅうイン for 院, as in 入院) holds the kanji's own on reading in its
// katakana: イン is a reading of にゅうイン, though にゅう is not. A text
// without any reading (empty, blank, only "・") is a reading only of
// another such text: a blank choice is never right beside an answer that
// says something.
[[nodiscard]] bool isReadingOf(const QString &text, const QString &answer);

// `text` in NFKC, quickly where it is already, as level files mostly are.
[[nodiscard]] QString normalizedKc(const QString &text);

// The readings of one text, normalized and folded once, for comparing it
// with many others (every pair of a file's answers) by the same rule.
class Readings
{
public:
    Readings() = default; // of a text without any reading
    explicit Readings(const QString &text);

    // isReadingOf(text, answer), for the texts these were made from, with
    // the readings `answer` was given to accept besides its own.
    [[nodiscard]] bool areReadingsOf(const Readings &answer) const;
    // Whether the two texts say the same readings, in any order or script:
    // two such choices look alike to a child.
    [[nodiscard]] bool isAlike(const Readings &other) const { return alikeKey() == other.alikeKey(); }
    // The same for two texts alike and different for two that are not: the
    // readings sorted, each once.
    [[nodiscard]] QString alikeKey() const;
    // The readings as they are compared. Two texts of which one is a reading
    // of the other share one of these, or both have none.
    [[nodiscard]] const QStringList &compared() const { return m_readings; }
    // What a choice may say and still be right where this text is the
    // answer: its readings, the katakana of its words and whatever else it
    // was given to accept.
    [[nodiscard]] const QStringList &accepted() const { return m_accepted; }
    // Accepts `readings` too (as compared(): normalized and folded), such as
    // those taught for the kanji whose answer this is.
    void accept(const QStringList &readings);

private:
    QStringList m_readings; // each in NFKC and hiragana, trimmed; none empty
    QStringList m_accepted; // m_readings first, then the others, no repeats
};
