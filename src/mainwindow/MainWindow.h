#pragma once

#include "quiz/QuizRules.h"
#include "quiz/QuizWindow.h"

#include "TextFit.h"

#include <QDir>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class LevelFileError;
class QAction;
class QLabel;
class QTimer;
class RandomSource;

// The main window: the stage of the quiz. It lays out its controls, timers
// and menus, hands every event (start-up, menu picks, choice clicks, timer
// ticks) to the quiz rules and carries out what the rules ask of it.
//
// A level file that cannot be played ends the quiz: the window stops its
// timers, ignores every later event and emits levelFileFailed once.
class MainWindow : public QMainWindow, public QuizWindow
{
    Q_OBJECT
public:
    // Draws seeded from the clock, level files from the working directory.
    explicit MainWindow(QWidget *parent = nullptr);
    MainWindow(std::unique_ptr<RandomSource> random, const QDir &levelFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up, once, before the window is shown. False when a level file
    // was fatal; levelFileFailed has then been emitted.
    bool startQuiz();

    // The menu commands, as picking their items runs them.
    void openTitle();
    void quit();
    void startLevel(int level);
    // A click on choice 1..3.
    void answer(int choice);

    [[nodiscard]] bool hasFailed() const { return m_failed; }
    // What the rules hold, for reading.
    [[nodiscard]] const QuizRules &rules() const { return m_rules; }

    // The report for the player: which file, and what is wrong with it.
    [[nodiscard]] static QString levelFileMessage(const LevelFileError &error);

    // QuizWindow
    void setLabelText(Label which, const QString &text) override;
    void setLabelColor(Label which, Rgb color) override;
    void setLabelVisible(Label which, bool visible) override;
    void setLabelEnabled(Label which, bool enabled) override;
    void setImageVisible(Image which, bool visible) override;
    void setImageTop(Image which, double twips) override;
    void setTimerEnabled(Timer which, bool enabled) override;
    [[nodiscard]] bool isLevelItemShown(int level) const override;
    void setLevelItemShown(int level, bool shown) override;
    void beep() override;

signals:
    // The level file could not be played; `message` names it and says why.
    void levelFileFailed(const QString &message);

private:
    void buildControls();
    void buildTimers();
    void buildMenus();

    template <typename Handler>
    void dispatch(Handler &&handler);
    void stopTimers();

    [[nodiscard]] QLabel *label(Label label) const;
    [[nodiscard]] QWidget *image(Image image) const;
    [[nodiscard]] QTimer *timer(Timer timer) const;

    std::unique_ptr<RandomSource> m_random;
    QuizRules m_rules;

    std::array<QLabel *, LabelCount> m_labels{};                   // by Label
    std::vector<TextFit> m_textFits;                               // by Label
    std::array<QWidget *, ImageCount> m_images{};                  // by Image
    std::array<QTimer *, TimerCount> m_timers{};                   // by Timer
    std::array<QAction *, LevelBank::HighestLevel> m_levelItems{}; // by level
    bool m_failed = false;
};
