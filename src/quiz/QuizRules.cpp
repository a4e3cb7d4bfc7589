#include "QuizRules.h"

#include <algorithm>

QuizRules::QuizRules(QuizWindow &window, RandomSource &random, const QDir &levelFolder, Carryover carryover)
    : m_window(window)
    , m_levels(window, levelFolder)
    , m_picker(random)
    , m_scoring(window, carryover)
    , m_feedback(window)
    , m_bonus(window, random)
{}

void QuizRules::startUp()
{
    m_scoring.startUp();
    m_levels.startUp();
    nextQuestion();
}

void QuizRules::startLevel(int level)
{
    m_levels.enter(level);
    m_feedback.clearSolvedPair();
    m_scoring.startRun();
    nextQuestion();
}

void QuizRules::nextQuestion()
{
    m_levels.countQuestion();
    m_levels.showStyle();
    // A level start runs nested here and sets a question of its own; this
    // call then keeps that question and only draws the answer's place anew.
    if (m_levels.needsRereading())
        startLevel(m_levels.level());
    m_picker.pick(m_levels.bank(), m_levels.entryCount());
    showChoices();
}

void QuizRules::showChoices()
{
    const QuestionBank &bank = m_levels.bank();
    const Question &question = m_picker.question();
    for (int k = 1; k <= Question::ChoiceCount; ++k)
        m_window.setLabelText(choiceLabel(k), bank.answers[question.alternatives[k - 1]]);
    m_window.setLabelText(choiceLabel(question.answerChoice), bank.answers[question.askedEntry]);
}

void QuizRules::answer(int choice)
{
    if (choice < 1 || choice > Question::ChoiceCount)
        return;
    const QuestionBank &bank = m_levels.bank();
    const Question &question = m_picker.question();
    const int asked = question.askedEntry;

    // Two entries can share an answer text; whichever of the two equal
    // choices the child clicks is the right reading.
    const bool right = choice == question.answerChoice || bank.answers[question.entryAt(choice)] == bank.answers[asked];
    if (right) {
        m_scoring.countRight();
        m_feedback.showRight(bank.prompts[asked], bank.answers[asked]);
        m_levels.markUsed(asked);
    } else {
        m_scoring.countWrong();
        m_feedback.showWrong();
    }

    // Level-down on the second miss in a row; at level 1 the level restarts.
    if (m_scoring.levelDownDue())
        startLevel(std::max(m_levels.level() - 1, LevelBank::LowestLevel));

    m_scoring.showCounts();

    // Level-up on the 61st counted right answer. Level 6 is the last level
    // there is: its 61st answer only starts the count again.
    if (m_scoring.levelUpDue()) {
        m_levels.unlockNextLevelItem();
        m_scoring.restartLevelCount();
        if (m_levels.level() < LevelBank::HighestLevel)
            startLevel(m_levels.level() + 1);
    }

    m_bonus.step(m_scoring.tally().bonusStreak);
    nextQuestion();
}

void QuizRules::onFeedbackTick()
{
    m_feedback.onFeedbackTick();
}

void QuizRules::onPromptTick()
{
    m_feedback.onPromptTick(m_levels.bank().prompts[m_picker.question().askedEntry]);
}

void QuizRules::onRiseTick()
{
    m_bonus.onRiseTick();
}

void QuizRules::onBonusSpinTick()
{
    if (const std::optional<int> bonus = m_bonus.onSpinTick())
        m_scoring.addBonus(*bonus);
}

void QuizRules::onTick(Timer timer)
{
    switch (timer) {
    case Timer::Feedback:
        onFeedbackTick();
        break;
    case Timer::Prompt:
        onPromptTick();
        break;
    case Timer::RocketRise:
        onRiseTick();
        break;
    case Timer::BonusSpin:
        onBonusSpinTick();
        break;
    }
}
