/*
 * Checks, after any event, the rules that must hold between the quiz rules' level bank, tally and
 * question and what the fake window shows. checkInvariants tests them in a fixed order and returns
 * a message for the first one broken, or an empty string when all hold. Its last step hands the
 * current question to checkShownChoicesFair, which judges whether the wrong choices shown are fair
 * given what the bank could have offered. Callers treat any non-empty result as a failure.
 */
#include "Invariants.h"

#include "FakeWindow.h"
#include "quiz/QuizRules.h"

#include "quiz/TaughtReadings.h"

#include <QList>
#include <QSet>

#include <algorithm>

#include <cmath>

namespace {

// Both bounds are inclusive.
bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

QString checkInvariants(const QuizRules &rules, const FakeWindow &window)
{
    const LevelBank &levels = rules.levels();
    const QuestionBank &bank = levels.bank();
    const Tally &tally = rules.tally();
    const Question &question = rules.question();
    const int entryCount = levels.entryCount();
    const bool choicesEnabled = window.choicesEnabled();

    if (!inRange(levels.level(), LevelBank::LowestLevel, LevelBank::HighestLevel))
        return QStringLiteral("level %1").arg(levels.level());
    if (!inRange(tally.levelRight, 0, Scoring::RightAnswersPerLevel))
        return QStringLiteral("levelRight %1").arg(tally.levelRight);
    if (!inRange(tally.missStreak, 0, 1))
        return QStringLiteral("missStreak %1").arg(tally.missStreak);
    if (!inRange(tally.bonusStreak, 0, 10))
        return QStringLiteral("bonusStreak %1").arg(tally.bonusStreak);
    // A streak of 10 must have disabled the choices.
    if (tally.bonusStreak == 10 && choicesEnabled)
        return QStringLiteral("bonusStreak 10 with the choices enabled");
    if (window.enabled(Timer::RocketRise) && choicesEnabled)
        return QStringLiteral("rocket rising with the choices enabled");
    // questionsAsked counts the current question, so it is never below 1.
    if (tally.rightCount < 0 || tally.wrongCount < 0 || levels.questionsAsked() < 1)
        return QStringLiteral("a counter below its range");
    // The pauses after an answer end at their ticks, however long the
    // timers have run: the prompt at the 3rd prompt tick after a right
    // answer, the mark at the 2nd feedback tick and the solved pair at the
    // 5th after any answer.
    if (window.text(Label::Prompt).isEmpty() && window.promptTicksSinceEmptied() > 2)
        return QStringLiteral("no prompt %1 prompt ticks after a right answer").arg(window.promptTicksSinceEmptied());
    const bool markShown = window.shown(Image::CorrectMark) || window.shown(Image::WrongMark);
    // A mark may survive feedback ticks 0 and 1 after the answer. The 2nd tick takes it down, so
    // any count above 1 is a failure.
    if (markShown && window.feedbackTicksSinceMark() > 1)
        return QStringLiteral("a mark %1 feedback ticks after the answer").arg(window.feedbackTicksSinceMark());
    const bool pairShown = !window.text(Label::SolvedAnswer).isEmpty() || !window.text(Label::SolvedPrompt).isEmpty();
    if (pairShown && window.feedbackTicksSinceMark() > 4)
        return QStringLiteral("the solved pair %1 feedback ticks after the answer")
            .arg(window.feedbackTicksSinceMark());
    // The bonus number, once a draw has set it, runs through 0..20; the
    // rocket stands a whole number of rise steps above its start.
    const QString bonusText = window.text(Label::BonusNumber);
    bool isNumber = false;
    const int bonus = bonusText.toInt(&isNumber);
    if (bonusText != QStringLiteral("１") && (!isNumber || !inRange(bonus, 0, BonusDraw::HighestBonus)))
        return QStringLiteral("bonus number %1").arg(bonusText);
    // The rocket rises in steps of 114 twips. For example, a top of RocketStartTop - 342 gives
    // risen 342, which is 3 steps. The exact fmod test relies on tops being whole multiples.
    const double risen = BonusDraw::RocketStartTop - window.top(Image::Rocket);
    if (risen < 0 || risen > 20 * 114 || std::fmod(risen, 114) != 0)
        return QStringLiteral("rocket at %1").arg(window.top(Image::Rocket));
    if (window.text(Label::Score) != QString::number(tally.score))
        return QStringLiteral("score shown %1 but held %2").arg(window.text(Label::Score)).arg(tally.score);
    // At least three entries must stay unasked. With entryCount 4, questionsAsked may be at most
    // 1.
    if (!inRange(entryCount, QuestionBank::MinimumAvailable, QuestionBank::Size)
        || levels.questionsAsked() > entryCount - 3)
        return QStringLiteral("entryCount %1, questionsAsked %2").arg(entryCount).arg(levels.questionsAsked());
    // Slots past entryCount must be empty in both prompts and answers, so shorter level files
    // leave no leftovers from longer ones.
    for (int i = entryCount; i < QuestionBank::Size; ++i) {
        if (!bank.prompts[i].isEmpty() || !bank.answers[i].isEmpty())
            return QStringLiteral("entry %1 beyond entryCount %2 is not empty").arg(i).arg(entryCount);
    }
    if (!inRange(question.answerChoice, 1, Question::ChoiceCount))
        return QStringLiteral("answerChoice %1").arg(question.answerChoice);
    // An emptied prompt marks an entry as used, so the entry being asked must still have its
    // prompt.
    if (bank.prompts[question.askedEntry].isEmpty())
        return QStringLiteral("the entry asked, %1, is used").arg(question.askedEntry);
    if (window.text(choiceLabel(question.answerChoice)) != bank.answers[question.askedEntry])
        return QStringLiteral("choice %1 does not show the answer").arg(question.answerChoice);
    QList<int> entries{question.askedEntry};
    entries.append(QList<int>(question.alternatives.begin(), question.alternatives.end()));
    // Each entry in the question must be either unused or marked answered. Every pair is compared,
    // so a repeated entry is reported.
    for (int i = 0; i < entries.size(); ++i) {
        if (bank.prompts[entries[i]].isEmpty() && !bank.answered.test(std::size_t(entries[i])))
            return QStringLiteral("alternative %1 was never asked").arg(entries[i]);
        for (int j = i + 1; j < entries.size(); ++j) {
            if (entries[i] == entries[j])
                return QStringLiteral("entry %1 twice in one question").arg(entries[i]);
        }
    }
    return checkShownChoicesFair(bank, entryCount, question);
}

// First it counts the entries that could fairly stand as wrong choices: those that are offerable,
// not the asked entry, and not a reading of its answer. It also collects how many distinct
// alikeKeys they have. Then it gathers the wrong choices actually shown. A trap, or two alike
// wrong choices, fails only when the bank had enough fair or distinct entries to avoid it. For
// example, with fair 1 and two wrong slots, a trap is allowed.
QString checkShownChoicesFair(const QuestionBank &bank, int entryCount, const Question &question)
{
    const int asked = question.askedEntry;
    const Readings right = askedReadings(bank.prompts[asked], bank.answers[asked]);
    // The entries the bank could offer fairly, and how many different
    // things they say.
    qsizetype fair = 0;
    QSet<QString> unlike;
    for (int i = 0; i < entryCount; ++i) {
        // An entry can be offered while its prompt remains or once its answered bit is set.
        const bool offerable = !bank.prompts[i].isEmpty() || bank.answered.test(std::size_t(i));
        const Readings readings(bank.answers[i]);
        if (i == asked || !offerable || readings.areReadingsOf(right))
            continue;
        ++fair;
        unlike.insert(readings.alikeKey());
    }
    QList<Readings> shown;
    for (int k = 1; k <= Question::ChoiceCount; ++k) {
        if (k != question.answerChoice)
            shown.append(Readings(bank.answers[question.alternatives[k - 1]]));
    }
    const auto isTrap = [&](const Readings &r) { return r.areReadingsOf(right); };
    if (fair >= shown.size() && std::any_of(shown.cbegin(), shown.cend(), isTrap))
        return QStringLiteral("a wrong choice beside %1 reads as its answer").arg(bank.prompts[asked]);
    // shown[0] and shown[1] are the two wrong choices that remain when ChoiceCount is 3.
    if (unlike.size() >= shown.size() && shown[0].isAlike(shown[1]))
        return QStringLiteral("two wrong choices beside %1 alike").arg(bank.prompts[asked]);
    return {};
}
