#pragma once

#include "BonusDraw.h"
#include "FeedbackTimers.h"
#include "LevelBank.h"
#include "QuestionPicker.h"
#include "QuizWindow.h"
#include "Scoring.h"

#include <QDir>

class RandomSource;

// Everything the main window decides, where its parts meet: start-up and
// level starts, the next question, the judging of an answer, and the ticks
// of the window's four timers. It knows nothing of widgets and works on the
// window only through QuizWindow.
//
// A level file that cannot be played throws LevelFileError out of whichever
// handler started the level.
class QuizRules
{
public:
    // Level files are looked up by bare name in `levelFolder`, the working
    // directory unless a test says otherwise.
    QuizRules(QuizWindow &window, RandomSource &random, const QDir &levelFolder = QDir(), Carryover carryover = {});

    // The window has been created: level 1 and its first question.
    void startUp();
    // A level picked from the menu, or reached by a level-up or level-down.
    void startLevel(int level);
    void nextQuestion();
    // The child clicked choice 1..Question::ChoiceCount.
    void answer(int choice);

    // A tick of one of the window's timers, handed to the part it drives.
    void onTick(Timer timer);

    // What the rules hold, for reading.
    [[nodiscard]] const LevelBank &levels() const { return m_levels; }
    [[nodiscard]] const Question &question() const { return m_picker.question(); }
    [[nodiscard]] const Tally &tally() const { return m_scoring.tally(); }

private:
    void showChoices();
    void onFeedbackTick();
    void onPromptTick();
    void onRiseTick();
    void onBonusSpinTick();

    QuizWindow &m_window;
    LevelBank m_levels;
    QuestionPicker m_picker;
    Scoring m_scoring;
    FeedbackTimers m_feedback;
    BonusDraw m_bonus;
};
