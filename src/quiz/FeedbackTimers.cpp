#include "FeedbackTimers.h"

#include "Int16.h"
#include "QuizWindow.h"

namespace {

constexpr int MarkGoesAfter = 1; // ticks; the mark goes at the next one
constexpr int PairGoesAfter = 4;
constexpr int PromptComesAfter = 2;

} // namespace

FeedbackTimers::FeedbackTimers(QuizWindow &window)
    : m_window(window)
{}

void FeedbackTimers::showRight(const QString &prompt, const QString &answer)
{
    m_window.setImageVisible(Image::CorrectMark, true);
    m_markTicks = 0;
    m_window.setLabelText(Label::Prompt, QString());
    m_window.setLabelText(Label::SolvedAnswer, answer);
    m_window.setLabelText(Label::SolvedPrompt, prompt);
    m_promptTicks = 0;
    m_window.beep();
}

void FeedbackTimers::showWrong()
{
    m_window.setImageVisible(Image::WrongMark, true);
    m_markTicks = 0;
}

void FeedbackTimers::clearSolvedPair()
{
    m_window.setLabelText(Label::SolvedAnswer, QString());
    m_window.setLabelText(Label::SolvedPrompt, QString());
}

void FeedbackTimers::onFeedbackTick()
{
    m_markTicks = saturatingAdd(m_markTicks, 1);
    if (m_markTicks > MarkGoesAfter) {
        m_window.setImageVisible(Image::CorrectMark, false);
        m_window.setImageVisible(Image::WrongMark, false);
    }
    if (m_markTicks > PairGoesAfter)
        clearSolvedPair();
}

void FeedbackTimers::onPromptTick(const QString &prompt)
{
    // Once its pause is over the timer keeps the prompt on the question now
    // asked, so a question changed without a right answer (a level start)
    // shows at the next tick.
    m_promptTicks = saturatingAdd(m_promptTicks, 1);
    if (m_promptTicks > PromptComesAfter)
        m_window.setLabelText(Label::Prompt, prompt);
}
