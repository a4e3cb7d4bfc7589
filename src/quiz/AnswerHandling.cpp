#include "QuizRules.h"

#include "Int16.h"
#include "QuizWindow.h"
#include "RandomSource.h"

#include <cmath>

namespace {

constexpr int WrongAnswerPenalty = 5;
constexpr int RightAnswersPerLevel = 60;

} // namespace

QString QuizRules::choiceText(std::int16_t index) const
{
    if (index == m_state.answerPos)
        return m_bank.answers[m_state.qIndex];
    const std::int16_t alt = index == 1 ? m_state.alt1 : index == 2 ? m_state.alt2 : m_state.alt3;
    return m_bank.answers[alt];
}

void QuizRules::showScore()
{
    m_window.setLabelText(Label::Label8, QString::number(m_state.score));
}

void QuizRules::Label2_Click(std::int16_t index)
{
    if (index < 1 || index > 3)
        return;
    QuizState &s = m_state;

    // Two entries can share an answer text; whichever of the two equal
    // choices the child clicks is the right reading.
    const bool right = index == s.answerPos || choiceText(index) == m_bank.answers[s.qIndex];

    if (right) {
        s.rightCount = saturatingAdd(s.rightCount, 1);
        s.levelRight = saturatingAdd(s.levelRight, 1);
        s.bonusStreak = saturatingAdd(s.bonusStreak, 1);
        s.missStreak = 0;
        m_window.setImageVisible(Image::Image1_0, true);
        s.markTicks = 0;
        m_window.setLabelText(Label::Label1, QString());
        m_window.setLabelText(Label::Label6_0, m_bank.answers[s.qIndex]);
        m_window.setLabelText(Label::Label6_1, m_bank.prompts[s.qIndex]);
        m_bank.prompts[s.qIndex].clear();
        s.promptTicks = 0;
        m_window.beep();
    } else {
        s.missStreak = saturatingAdd(s.missStreak, 1);
        s.wrongCount = saturatingAdd(s.wrongCount, 1);
        m_window.setImageVisible(Image::Image1_1, true);
        s.score = saturatingAdd(s.score, -WrongAnswerPenalty);
        s.markTicks = 0;
        showScore();
    }

    // Level-down on the second miss in a row; at level 1 the level restarts.
    if (s.missStreak > 1)
        startLevel(std::max(s.level - 1, LowestLevel));

    m_window.setLabelText(Label::Label4_0, QString::number(s.rightCount));
    m_window.setLabelText(Label::Label4_1, QString::number(s.wrongCount));

    // Level-up on the 61st counted right answer. Level 6 is the last level
    // there is: its 61st answer only starts the count again.
    if (s.levelRight > RightAnswersPerLevel) {
        unlockNextLevelItem();
        s.levelRight = 0;
        if (s.level < HighestLevel)
            startLevel(s.level + 1);
    }

    bonusStep();
    NextQuestion();
}

void QuizRules::unlockNextLevelItem()
{
    // From the top down, so that one level-up opens at most one item.
    for (int upper = HighestLevel; upper > 2; --upper) {
        if (m_window.isLevelItemShown(upper - 1) && !m_window.isLevelItemShown(upper))
            m_window.setLevelItemShown(upper, true);
    }
    m_window.setLevelItemShown(2, true);
}

void QuizRules::bonusStep()
{
    QuizState &s = m_state;
    switch (s.bonusStreak) {
    case 1: // reset
        m_window.setLabelVisible(Label::Label7, false);
        m_window.setImageTop(Image::Image2, RocketStartTop);
        m_window.setImageVisible(Image::Image2, false);
        break;
    case 9: // preview
        m_window.setImageVisible(Image::Image2, true);
        m_window.setLabelVisible(Label::Label7, true);
        m_window.setTimerEnabled(Timer::Timer3, true);
        break;
    case 10: // launch
        for (int k = 1; k <= 3; ++k)
            m_window.setLabelEnabled(choiceLabel(k), false);
        s.riseOffset = 0;
        m_window.setTimerEnabled(Timer::Timer2, true);
        m_random.reseedFromClock();
        s.bonusValue = std::int16_t(std::clamp(int(std::floor(m_random.draw() * 10)) + 1, 1, 10));
        m_window.setLabelText(Label::Label7, QString::number(s.bonusValue));
        break;
    default:
        break;
    }
}
