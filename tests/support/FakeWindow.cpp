/*
 * Starts the fake window in the state the real window is created in, then records each change the
 * rules make to labels, images, timers and level items so tests can read them back. Three setters
 * also stamp counters that the invariant check reads. Emptying the prompt stores the prompt
 * timer's tick count, and showing either mark stores the feedback timer's. Enabling a stopped
 * timer stores the simulated time.
 */
#include "FakeWindow.h"

#include "quiz/BonusDraw.h"
#include "quiz/QuestionPicker.h"
#include "quiz/TimerTable.h"

FakeWindow::FakeWindow()
{
    for (Label label : {Label::Prompt, Label::Choice1, Label::Choice2, Label::Choice3, Label::RightCount,
                        Label::WrongCount, Label::SolvedAnswer, Label::SolvedPrompt}) {
        texts[label] = QString();
    }
    // The invariant check accepts this exact starting text as well as a drawn bonus of 0..20.
    texts[Label::BonusNumber] = QStringLiteral("１");
    texts[Label::Score] = QStringLiteral("0");
    texts[Label::LevelName] = QStringLiteral("レベル１");
    colors[Label::Prompt] = Rgb{255, 0, 0};
    labelVisible[Label::BonusNumber] = false;
    for (int k = 1; k <= Question::ChoiceCount; ++k)
        labelEnabled[choiceLabel(k)] = true;
    for (Image image : {Image::CorrectMark, Image::WrongMark, Image::Rocket})
        imageVisible[image] = false;
    imageTops[Image::Rocket] = BonusDraw::RocketStartTop;
    // Every timer in TimerTable starts with zero ticks. Those running at start count as started at
    // simulated time 0.
    for (const TimerSetting &setting : TimerTable) {
        ticks[setting.timer] = 0;
        timerEnabled[setting.timer] = setting.runningAtStart;
        if (setting.runningAtStart)
            timerStartedAt[setting.timer] = 0;
    }
    // Index 0 is filled too but is never read. Levels 1..6 all start shown.
    levelItems.fill(true);
}

void FakeWindow::setLabelText(Label label, const QString &text)
{
    texts[label] = text;
    // Only an empty prompt is stamped, so promptTicksSinceEmptied counts from the last clearing,
    // not from the last new question.
    if (label == Label::Prompt && text.isEmpty())
        promptEmptiedAtTick = ticks[Timer::Prompt];
}

void FakeWindow::setImageVisible(Image image, bool visible)
{
    imageVisible[image] = visible;
    if (visible && (image == Image::CorrectMark || image == Image::WrongMark))
        markShownAtTick = ticks[Timer::Feedback];
}

void FakeWindow::setTimerEnabled(Timer timer, bool enabled)
{
    // Enabling a running timer leaves its rhythm alone, as in the window.
    if (enabled && !timerEnabled[timer])
        timerStartedAt[timer] = now;
    timerEnabled[timer] = enabled;
}

// A single disabled choice label makes this false, so an answer can be given only while all of
// them are enabled.
bool FakeWindow::choicesEnabled() const
{
    for (int k = 1; k <= Question::ChoiceCount; ++k) {
        if (!labelEnabled.at(choiceLabel(k)))
            return false;
    }
    return true;
}

// For example, with only level 3 hidden the result is "110111".
QString FakeWindow::levelItemPattern() const
{
    QString pattern;
    for (int level = 1; level <= 6; ++level)
        pattern += levelItems[level] ? QLatin1Char('1') : QLatin1Char('0');
    return pattern;
}
