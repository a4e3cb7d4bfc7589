#pragma once

#include "quiz/QuizWindow.h"

#include <QString>

#include <array>
#include <map>

// Records what the rules do to the main window, starting from the state in
// which the real window is created.
class FakeWindow final : public QuizWindow
{
public:
    FakeWindow();

    void setLabelText(Label label, const QString &text) override;
    void setLabelColor(Label label, Rgb color) override { colors[label] = color; }
    void setLabelVisible(Label label, bool visible) override { labelVisible[label] = visible; }
    void setLabelEnabled(Label label, bool enabled) override { labelEnabled[label] = enabled; }
    void setImageVisible(Image image, bool visible) override;
    void setImageTop(Image image, double twips) override { imageTops[image] = twips; }
    void setTimerEnabled(Timer timer, bool enabled) override;
    bool isLevelItemShown(int level) const override { return levelItems.at(level); }
    void setLevelItemShown(int level, bool shown) override { levelItems.at(level) = shown; }
    void beep() override { ++beeps; }

    QString text(Label label) const { return texts.at(label); }
    bool shown(Label label) const { return labelVisible.at(label); }
    bool shown(Image image) const { return imageVisible.at(image); }
    double top(Image image) const { return imageTops.at(image); }
    bool enabled(Timer timer) const { return timerEnabled.at(timer); }
    bool choicesEnabled() const;
    // Level items 1..6 as a string of '1' (shown) and '0' (hidden).
    QString levelItemPattern() const;
    // Ticks of the prompt timer since the prompt was last emptied (by a
    // right answer, or at creation), and of the feedback timer since a mark
    // was last shown (by any answer).
    qint64 promptTicksSinceEmptied() const { return ticks.at(Timer::Prompt) - promptEmptiedAtTick; }
    qint64 feedbackTicksSinceMark() const { return ticks.at(Timer::Feedback) - markShownAtTick; }

    std::map<Label, QString> texts;
    std::map<Label, Rgb> colors;
    std::map<Label, bool> labelVisible;
    std::map<Label, bool> labelEnabled;
    std::map<Image, bool> imageVisible;
    std::map<Image, double> imageTops;
    std::map<Timer, bool> timerEnabled;
    std::map<Timer, qint64> timerStartedAt; // simulated ms at which a timer was last started
    std::array<bool, 7> levelItems{};       // index 1..6
    int beeps = 0;
    qint64 now = 0;                 // simulated time, kept by SimClock
    std::map<Timer, qint64> ticks;  // ticks each timer delivered, counted by SimClock
    qint64 promptEmptiedAtTick = 0; // prompt timer's ticks when the prompt was last emptied
    qint64 markShownAtTick = 0;     // feedback timer's ticks when a mark was last shown
};
