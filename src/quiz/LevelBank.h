#pragma once

#include "LevelFiles.h"
#include "QuestionBank.h"

#include <QDir>

#include <cstdint>

class QuizWindow;

// The level being played and the entries of its file: which level it is,
// what its file holds and which entries are used, how many questions this
// level run has asked and when the file must be read again; and what the
// window shows of the level (its name and colour, the level items).
class LevelBank
{
public:
    static constexpr int LowestLevel = 1;
    static constexpr int HighestLevel = LevelCount;

    // Level files are looked up by bare name in `levelFolder`.
    LevelBank(QuizWindow &window, const QDir &levelFolder);

    [[nodiscard]] std::int16_t level() const { return m_level; }
    [[nodiscard]] std::int16_t entryCount() const { return m_entryCount; }
    [[nodiscard]] std::int16_t questionsAsked() const { return m_questionsAsked; }
    [[nodiscard]] const QuestionBank &bank() const { return m_bank; }

    // Start-up: every level item shown, level 1's file read.
    void startUp();
    // A level start: the bank emptied, the level items above `level` hidden
    // and the level's file read.
    void enter(int level);

    // One more question in this level run.
    void countQuestion();
    // The bank is about to run dry: too many questions asked for the
    // entries, or too few entries left to set a question from.
    [[nodiscard]] bool needsRereading() const;
    // A right answer takes the entry out of play until the file is read again.
    void markUsed(int entry);

    // The level's name, and the colour of its prompts.
    void showStyle();
    // A level-up opens the next level item.
    void unlockNextLevelItem();

private:
    void load();

    QuizWindow &m_window;
    QDir m_levelFolder;
    QuestionBank m_bank;
    std::int16_t m_level = 0;          // 1..6 once started
    std::int16_t m_entryCount = 0;     // entries read from the level's file
    std::int16_t m_questionsAsked = 0; // questions set in this level run
};
