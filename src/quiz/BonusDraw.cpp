#include "Int16.h"
#include "QuizRules.h"
#include "QuizWindow.h"

namespace {

constexpr int RiseStep = 114;       // twips per Timer2 tick
constexpr double TopLimit = 361.0;  // the rise is over once the top is above this
constexpr int HighestBonus = 20;

bool riseIsOver(const QuizWindow &window)
{
    return window.imageTop(Image::Image2) < TopLimit;
}

} // namespace

// Timer2 (100 ms): the rocket rises 114 twips a tick; the 21st tick leaves it
// at top 360, and the rise ends there with a beep.
void QuizRules::Timer2_Timer()
{
    m_window.setImageTop(Image::Image2, RocketStartTop - m_state.riseOffset);
    m_state.riseOffset = saturatingAdd(m_state.riseOffset, RiseStep);
    if (riseIsOver(m_window)) {
        m_window.beep();
        m_window.setTimerEnabled(Timer::Timer2, false);
        m_window.setImageVisible(Image::Image2, false);
    }
}

// Timer3 (30 ms): the number runs 0..20; the first tick after the rise adds
// the number on show to the score and gives the choices back.
void QuizRules::Timer3_Timer()
{
    QuizState &s = m_state;
    s.bonusValue = saturatingAdd(s.bonusValue, 1);
    if (s.bonusValue > HighestBonus)
        s.bonusValue = 0;
    m_window.setLabelText(Label::Label7, QString::number(s.bonusValue));
    if (riseIsOver(m_window)) {
        m_window.setTimerEnabled(Timer::Timer3, false);
        s.score = saturatingAdd(s.score, s.bonusValue);
        showScore();
        s.bonusStreak = 0;
        for (int k = 1; k <= 3; ++k)
            m_window.setLabelEnabled(choiceLabel(k), true);
    }
}
