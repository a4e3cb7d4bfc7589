#pragma once

#include "FakeWindow.h"
#include "LevelFolder.h"
#include "ScriptedRandom.h"
#include "SimClock.h"
#include "quiz/QuizRules.h"

#include <QString>

#include <cstdint>

// A quiz just after start-up: level files in a temporary folder, the rules
// driven by the recording window, scripted draws and simulated time.
struct Quiz
{
    // 200 entries a level keep every scenario here inside one level run
    // unless it changes the level itself.
    explicit Quiz(int entries = 200)
    {
        folder.writeAllLevels(entries);
        rules.Form_Load();
    }
    // Level 1 holds `levelOne`; the other levels are numbered.
    explicit Quiz(const Entries &levelOne)
    {
        folder.writeAllLevels(200);
        folder.writeEntries(1, levelOne);
        rules.Form_Load();
    }

    QuizState &state() { return rules.state(); }
    [[nodiscard]] const QuestionBank &bank() const { return rules.bank(); }
    [[nodiscard]] QString prompt() const { return bank().prompts[rules.state().qIndex]; }
    [[nodiscard]] QString answer() const { return bank().answers[rules.state().qIndex]; }

    [[nodiscard]] qint64 now() const { return clock.now(); }
    // Runs the simulated clock to `t` ms after start-up.
    void advanceTo(qint64 t) { clock.advance(t - clock.now()); }

    // The window delivers a click only to an enabled choice.
    bool click(int k)
    {
        if (!window.labelEnabled.at(choiceLabel(k)))
            return false;
        rules.Label2_Click(std::int16_t(k));
        return true;
    }
    bool clickRight() { return click(state().answerPos); }
    // A choice that does not show the answer's text.
    [[nodiscard]] int wrongChoice() const
    {
        for (int k = 1; k <= 3; ++k) {
            if (window.text(choiceLabel(k)) != answer())
                return k;
        }
        return 0;
    }
    bool clickWrong() { return click(wrongChoice()); }

    // Lets a bonus draw in progress run to its settlement.
    bool settleDraw()
    {
        for (int ms = 0; ms < 5000 && !window.choicesEnabled(); ++ms)
            clock.advance(1);
        return window.choicesEnabled();
    }

    // Plays 'R' (right) and 'W' (wrong) answers back to back; the clock runs
    // only to wait out a bonus draw. False if a click could not be made.
    bool play(const QString &answers)
    {
        for (QChar c : answers) {
            const bool clicked = c == QLatin1Char('R') ? clickRight() : clickWrong();
            if (!clicked || !settleDraw())
                return false;
        }
        return true;
    }

    // Plays to the 9th right answer since the last draw, waits 7 ms and gives
    // the 10th with `launchDraw` as the draw of the bonus start value.
    bool playToLaunch(double launchDraw)
    {
        if (!play(QString(9 - state().bonusStreak, QLatin1Char('R'))))
            return false;
        clock.advance(7);
        random.push({launchDraw});
        return clickRight();
    }

    LevelFolder folder;
    FakeWindow window;
    ScriptedRandom random;
    QuizRules rules{window, random, folder.dir()};
    SimClock clock{rules, window};
};
