#pragma once

#include <QString>

// The controls of the main window that the quiz rules change, by what they
// show. The window maps each to its widget.
enum class Label {
    Prompt,  // the kanji asked
    Choice1, // the three readings to choose from
    Choice2,
    Choice3,
    RightCount,   // right answers in this level run
    WrongCount,   // wrong answers in this level run
    SolvedAnswer, // the reading just answered right …
    SolvedPrompt, // … and its kanji
    BonusNumber,  // the running number of a bonus draw
    Score,
    LevelName,
};
inline constexpr int LabelCount = int(Label::LevelName) + 1;

enum class Image {
    CorrectMark, // shown after a right answer
    WrongMark,   // shown after a wrong answer
    Rocket,      // rises during a bonus draw
};
inline constexpr int ImageCount = int(Image::Rocket) + 1;

// The main window's timers, by the effect each one drives.
enum class Timer {
    Feedback,   // takes the mark and then the solved pair away after an answer
    Prompt,     // brings the prompt back after a right answer
    RocketRise, // moves the rocket up during a bonus draw
    BonusSpin,  // runs the bonus number
};
inline constexpr int TimerCount = int(Timer::BonusSpin) + 1;

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The label of choice k, k = 1..3.
[[nodiscard]] constexpr Label choiceLabel(int k)
{
    return k == 1 ? Label::Choice1 : k == 2 ? Label::Choice2 : Label::Choice3;
}

// Everything the quiz rules may do to the main window. The Qt window
// implements it; tests use a fake that records what was done. The window
// only shows what it is told: the rules never read a control back, apart
// from the level items the player can see on the menu bar.
class QuizWindow
{
public:
    virtual ~QuizWindow() = default;

    virtual void setLabelText(Label label, const QString &text) = 0;
    virtual void setLabelColor(Label label, Rgb color) = 0;
    virtual void setLabelVisible(Label label, bool visible) = 0;
    virtual void setLabelEnabled(Label label, bool enabled) = 0;

    virtual void setImageVisible(Image image, bool visible) = 0;
    // Tops are in twips; the window rounds them to place the picture.
    virtual void setImageTop(Image image, double twips) = 0;

    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;

    // The level items of the menu bar, by level 1..6.
    [[nodiscard]] virtual bool isLevelItemShown(int level) const = 0;
    virtual void setLevelItemShown(int level, bool shown) = 0;

    virtual void beep() = 0;
};
