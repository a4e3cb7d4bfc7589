#include "Invariants.h"

#include "FakeWindow.h"
#include "quiz/QuizRules.h"

namespace {

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

QString checkInvariants(const QuizRules &rules, const FakeWindow &window)
{
    const QuizState &s = rules.state();
    const QuestionBank &bank = rules.bank();
    const bool choicesEnabled = window.choicesEnabled();

    if (!inRange(s.level, QuizRules::LowestLevel, QuizRules::HighestLevel))
        return QStringLiteral("level %1").arg(s.level);
    if (!inRange(s.levelRight, 0, 60))
        return QStringLiteral("levelRight %1").arg(s.levelRight);
    if (!inRange(s.missStreak, 0, 1))
        return QStringLiteral("missStreak %1").arg(s.missStreak);
    if (!inRange(s.bonusStreak, 0, 10))
        return QStringLiteral("bonusStreak %1").arg(s.bonusStreak);
    if (s.bonusStreak == 10 && choicesEnabled)
        return QStringLiteral("bonusStreak 10 with the choices enabled");
    if (window.enabled(Timer::Timer2) && choicesEnabled)
        return QStringLiteral("rocket rising with the choices enabled");
    if (s.rightCount < 0 || s.wrongCount < 0 || s.markTicks < 0 || s.promptTicks < 0 || s.askedCount < 1)
        return QStringLiteral("a counter below its range");
    if (!inRange(s.bonusValue, 0, 20) || !inRange(s.riseOffset, 0, 21 * 114))
        return QStringLiteral("bonus value %1, rise %2").arg(s.bonusValue).arg(s.riseOffset);
    if (window.text(Label::Label8) != QString::number(s.score))
        return QStringLiteral("Label8 %1 but score %2").arg(window.text(Label::Label8)).arg(s.score);
    if (!inRange(s.entryCount, 4, QuestionBank::Size) || s.askedCount > s.entryCount - 3)
        return QStringLiteral("entryCount %1, askedCount %2").arg(s.entryCount).arg(s.askedCount);
    for (int i = s.entryCount; i < QuestionBank::Size; ++i) {
        if (!bank.prompts[i].isEmpty() || !bank.answers[i].isEmpty())
            return QStringLiteral("entry %1 beyond entryCount %2 is not empty").arg(i).arg(s.entryCount);
    }
    if (!inRange(s.answerPos, 1, 3))
        return QStringLiteral("answerPos %1").arg(s.answerPos);
    if (bank.prompts[s.qIndex].isEmpty())
        return QStringLiteral("the entry asked, %1, is used").arg(s.qIndex);
    if (window.text(choiceLabel(s.answerPos)) != bank.answers[s.qIndex])
        return QStringLiteral("choice %1 does not show the answer").arg(s.answerPos);
    const int question[] = {s.qIndex, s.alt1, s.alt2, s.alt3};
    for (int i = 0; i < 4; ++i) {
        if (bank.prompts[question[i]].isEmpty())
            return QStringLiteral("alternative %1 is used").arg(question[i]);
        for (int j = i + 1; j < 4; ++j) {
            if (question[i] == question[j])
                return QStringLiteral("entry %1 twice in one question").arg(question[i]);
        }
    }
    return {};
}
