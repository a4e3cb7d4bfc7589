#pragma once

#include "FakeWindow.h"
#include "LevelFolder.h"
#include "ScriptedRandom.h"
#include "SimClock.h"
#include "quiz/QuizRules.h"

#include <QList>
#include <QString>

// How a test's quiz begins. Each field names a state to start from; the
// defaults give a quiz just after start-up on numbered level files.
struct QuizSetup
{
    // Numbered entries ("L1P0" / "L1A0" …) for every level. 200 keep every
    // scenario inside one level run unless it changes the level itself.
    int entriesPerLevel = 200;
    // Level 1's entries instead of numbered ones.
    Entries levelOne{};
    // The score and the count toward the next level when the quiz begins.
    Carryover carryover{};
    // Draws handed out before the generator's own: start-up's first.
    QList<double> draws{};
    // False: the quiz is created but not started up.
    bool startUp = true;
    // A level picked from the menu right after start-up; 0 for none.
    int pickLevel = 0;
};

// The rules of one quiz with everything a test drives them by: level files in
// a temporary folder, the recording window, scripted draws and simulated
// time. The play helpers click as the window would, and reach the states a
// test starts from through the rules' own handlers.
class QuizFixture
{
public:
    explicit QuizFixture(const QuizSetup &setup = {});
    QuizFixture(const QuizFixture &) = delete;
    QuizFixture &operator=(const QuizFixture &) = delete;

    [[nodiscard]] const Tally &tally() const { return rules.tally(); }
    [[nodiscard]] const Question &question() const { return rules.question(); }
    [[nodiscard]] const LevelBank &levels() const { return rules.levels(); }
    [[nodiscard]] const QuestionBank &bank() const { return rules.levels().bank(); }
    [[nodiscard]] QString prompt() const;
    [[nodiscard]] QString answer() const;

    [[nodiscard]] qint64 now() const { return clock.now(); }
    // Runs the simulated clock to `t` ms after start-up.
    void advanceTo(qint64 t) { clock.advance(t - clock.now()); }

    // The window delivers a click only to an enabled choice.
    bool click(int k);
    bool clickRight() { return click(question().answerChoice); }
    // A choice that does not show the answer's text; 0 if there is none.
    [[nodiscard]] int wrongChoice() const;
    bool clickWrong() { return click(wrongChoice()); }

    // Lets a bonus draw in progress run to its settlement.
    bool settleDraw();
    // Runs the clock tick by tick of `timer` until `done` holds, and returns
    // how many ticks of `timer` that took (0 if it holds now); -1 if it does
    // not hold within `most` ticks.
    template <typename Done>
    int ticksUntil(Timer timer, Done &&done, int most = 10);
    // The same for the prompt shown and for both marks hidden.
    int promptTicksUntilShown()
    {
        return ticksUntil(Timer::Prompt, [this] { return !window.text(Label::Prompt).isEmpty(); });
    }
    int feedbackTicksUntilMarksHidden()
    {
        return ticksUntil(Timer::Feedback,
                          [this] { return !window.shown(Image::CorrectMark) && !window.shown(Image::WrongMark); });
    }
    // Plays 'R' (right) and 'W' (wrong) answers back to back; the clock runs
    // only to wait out a bonus draw. False if a click could not be made.
    bool play(const QString &answers);
    // Plays to the 9th right answer since the last draw: the bonus preview.
    bool playToPreview();
    // From the preview, waits 7 ms and gives the 10th right answer with
    // `launchDraw` as the draw of the bonus start value.
    bool playToLaunch(double launchDraw);

    LevelFolder folder;
    FakeWindow window;
    ScriptedRandom random;
    QuizRules rules;
    SimClock clock{rules, window};
};

template <typename Done>
int QuizFixture::ticksUntil(Timer timer, Done &&done, int most)
{
    for (int ticks = 0; ticks <= most; ++ticks) {
        if (done())
            return ticks;
        const qint64 before = window.ticks.at(timer);
        for (int ms = 0; ms < 100'000 && window.ticks.at(timer) == before; ++ms)
            clock.advance(1);
    }
    return -1;
}
