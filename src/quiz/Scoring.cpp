/*
 * Holds one Tally for the quiz and writes the score and the run's counts to the window's labels.
 * countWrong and addBonus show the score as they change it and startUp shows the carried-over one,
 * while the right and wrong counts reach the screen only when showCounts is called; levelDownDue
 * and levelUpDue only read what the counts leave.
 */
#include "Scoring.h"

#include "Int16.h"
#include "QuizWindow.h"

Scoring::Scoring(QuizWindow &window, Carryover carryover)
    : m_window(window)
{
    m_tally.score = carryover.score;
    m_tally.levelRight = carryover.levelRight;
}

void Scoring::startUp()
{
    m_tally.missStreak = 0;
    m_tally.rightCount = 0;
    m_tally.wrongCount = 0;
    showScore();
}

void Scoring::startRun()
{
    m_tally.missStreak = 0;
    m_tally.rightCount = 0;
    m_tally.wrongCount = 0;
    m_tally.bonusStreak = 0;
}

void Scoring::countRight()
{
    m_tally.rightCount = saturatingAdd(m_tally.rightCount, 1);
    m_tally.levelRight = saturatingAdd(m_tally.levelRight, 1);
    m_tally.bonusStreak = saturatingAdd(m_tally.bonusStreak, 1);
    // A right answer ends the miss streak, so levelDownDue wants two wrong answers with none right
    // between them.
    m_tally.missStreak = 0;
}

void Scoring::countWrong()
{
    m_tally.missStreak = saturatingAdd(m_tally.missStreak, 1);
    m_tally.wrongCount = saturatingAdd(m_tally.wrongCount, 1);
    m_tally.score = saturatingAdd(m_tally.score, -WrongAnswerPenalty);
    showScore();
}

void Scoring::restartLevelCount()
{
    m_tally.levelRight = 0;
}

void Scoring::showCounts()
{
    m_window.setLabelText(Label::RightCount, QString::number(m_tally.rightCount));
    m_window.setLabelText(Label::WrongCount, QString::number(m_tally.wrongCount));
}

void Scoring::addBonus(int bonus)
{
    m_tally.score = saturatingAdd(m_tally.score, bonus);
    showScore();
    m_tally.bonusStreak = 0;
}

void Scoring::showScore()
{
    m_window.setLabelText(Label::Score, QString::number(m_tally.score));
}
