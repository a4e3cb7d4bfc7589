#pragma once

#include "QuestionBank.h"
#include "QuizState.h"

#include <QDir>

#include <cstdint>

class QuizWindow;
class RandomSource;

// Everything the main window decides: level starts, question selection,
// answer handling and the four timers. It knows nothing of widgets and works
// on the window only through QuizWindow.
//
// A level file that cannot be played throws LevelFileError out of whichever
// handler started the level.
class QuizRules
{
public:
    static constexpr int LowestLevel = 1;
    static constexpr int HighestLevel = 6;
    static constexpr double RocketStartTop = 2640.0;

    // Level files are looked up by bare name in `levelFolder`, the working
    // directory unless a test says otherwise.
    QuizRules(QuizWindow &window, RandomSource &random, QDir levelFolder = QDir());

    // Start-up and level starts.
    void Form_Load();
    void one_Click() { startLevel(1); }
    void two_Click() { startLevel(2); }
    void three_Click() { startLevel(3); }
    void four_Click() { startLevel(4); }
    void five_Click() { startLevel(5); }
    void six_Click() { startLevel(6); }
    void startLevel(int level);

    void ClearBank();
    void LoadLevelFile(const QString &fileName);
    void NextQuestion();

    // Answer handling; `index` is the clicked choice, 1..3.
    void Label2_Click(std::int16_t index);

    // Feedback and prompt timers.
    void Timer1_Timer();
    void Timer4_Timer();
    // Bonus draw: the rise and the settlement.
    void Timer2_Timer();
    void Timer3_Timer();

    [[nodiscard]] static QString levelFileName(int level);

    [[nodiscard]] const QuizState &state() const { return m_state; }
    [[nodiscard]] const QuestionBank &bank() const { return m_bank; }
    // Let tests and benchmarks put the quiz in a state that takes long to
    // play to, such as a bank that is nearly used up.
    [[nodiscard]] QuizState &state() { return m_state; }
    [[nodiscard]] QuestionBank &bank() { return m_bank; }

private:
    void applyLevelStyle();
    void drawPrompt();
    void drawAlternatives();
    [[nodiscard]] bool alternativesValid() const;
    [[nodiscard]] std::int16_t drawBelow(int count);
    [[nodiscard]] std::int16_t nthAvailable(int n, std::int16_t skip1, std::int16_t skip2, std::int16_t skip3) const;
    [[nodiscard]] QString choiceText(std::int16_t index) const;
    void showScore();
    void unlockNextLevelItem();
    void bonusStep();

    QuizWindow &m_window;
    RandomSource &m_random;
    QDir m_levelFolder;
    QuizState m_state;
    QuestionBank m_bank;
};
