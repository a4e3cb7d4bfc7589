#include "Int16.h"
#include "QuizRules.h"
#include "QuizWindow.h"

// Timer1 (500 ms) hides the mark at its 2nd tick after an answer and empties
// the solved pair at its 5th. Both timers run freely, so the delays vary by
// up to one interval.
void QuizRules::Timer1_Timer()
{
    m_state.markTicks = saturatingAdd(m_state.markTicks, 1);
    if (m_state.markTicks > 1) {
        m_window.setImageVisible(Image::Image1_0, false);
        m_window.setImageVisible(Image::Image1_1, false);
    }
    if (m_state.markTicks > 4) {
        m_window.setLabelText(Label::Label6_0, QString());
        m_window.setLabelText(Label::Label6_1, QString());
    }
}

// Timer4 (1000 ms) shows the prompt at its 3rd tick after a right answer and
// from then on keeps Label1 on the current question.
void QuizRules::Timer4_Timer()
{
    m_state.promptTicks = saturatingAdd(m_state.promptTicks, 1);
    if (m_state.promptTicks > 2)
        m_window.setLabelText(Label::Label1, m_bank.prompts[m_state.qIndex]);
}
