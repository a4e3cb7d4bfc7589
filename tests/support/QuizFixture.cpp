/*
 * Builds one quiz for a test and drives it as the window would. The constructor writes the level
 * files and loads the draw script before start-up, so that start-up finds them. A picked level
 * follows start-up. Clicks go through the rules' own answer handler, and the play helpers run the
 * simulated clock only to let a bonus draw settle.
 */
#include "QuizFixture.h"

QuizFixture::QuizFixture(const QuizSetup &setup)
    : rules(window, random, folder.dir(), setup.carryover)
{
    folder.writeAllLevels(setup.entriesPerLevel);
    if (!setup.levelOne.isEmpty())
        folder.writeEntries(1, setup.levelOne);
    // The scripted draws replace whatever the script held.
    random.script.assign(setup.draws.begin(), setup.draws.end());
    if (!setup.startUp)
        return;
    rules.startUp();
    if (setup.pickLevel > 0)
        rules.startLevel(setup.pickLevel);
}

QString QuizFixture::prompt() const
{
    return bank().prompts[question().askedEntry];
}

QString QuizFixture::answer() const
{
    return bank().answers[question().askedEntry];
}

bool QuizFixture::click(int k)
{
    if (!window.labelEnabled.at(choiceLabel(k)))
        return false;
    rules.answer(k);
    return true;
}

int QuizFixture::wrongChoice() const
{
    for (int k = 1; k <= Question::ChoiceCount; ++k) {
        // Choices are told apart by text: one that shows the answer's text is never taken as
        // wrong.
        if (window.text(choiceLabel(k)) != answer())
            return k;
    }
    return 0;
}

bool QuizFixture::settleDraw()
{
    // Waits at most 5000 simulated milliseconds, one at a time, for the choices to be enabled
    // again.
    for (int ms = 0; ms < 5000 && !window.choicesEnabled(); ++ms)
        clock.advance(1);
    return window.choicesEnabled();
}

bool QuizFixture::play(const QString &answers)
{
    for (QChar c : answers) {
        const bool clicked = c == QLatin1Char('R') ? clickRight() : clickWrong();
        if (!clicked || !settleDraw())
            return false;
    }
    return true;
}

bool QuizFixture::playToPreview()
{
    // Example: with a bonusStreak of 3 this plays six right answers, reaching the 9th.
    return play(QString(9 - tally().bonusStreak, QLatin1Char('R')));
}

bool QuizFixture::playToLaunch(double launchDraw)
{
    if (!playToPreview())
        return false;
    clock.advance(7);
    // push appends, so this draw comes after any scripted draws still queued.
    random.push({launchDraw});
    return clickRight();
}
