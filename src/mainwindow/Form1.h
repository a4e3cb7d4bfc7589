#pragma once

#include "quiz/QuizRules.h"
#include "quiz/QuizWindow.h"

#include "TextFit.h"

#include <QDir>
#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class LevelFileError;
class QAction;
class QLabel;
class QTimer;
class RandomSource;

// The main window: the stage of the quiz. It lays out its controls, timers
// and menus, hands every event (load, menu picks, choice clicks, timer ticks)
// to the quiz rules and carries out what the rules ask of it.
//
// A level file that cannot be played ends the quiz: the window stops its
// timers, ignores every later event and emits levelFileFailed once.
class Form1 : public QMainWindow, public QuizWindow
{
    Q_OBJECT
public:
    // Draws seeded from the clock, level files from the working directory.
    explicit Form1(QWidget *parent = nullptr);
    Form1(std::unique_ptr<RandomSource> random, const QDir &levelFolder, QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up, once, before the window is shown. False when a level file
    // was fatal; levelFileFailed has then been emitted.
    bool Form_Load();

    // The menu commands, as picking their items runs them.
    void tit_Click();
    void owaru_Click();
    void one_Click();
    void two_Click();
    void three_Click();
    void four_Click();
    void five_Click();
    void six_Click();
    // A click on the choice Label2(index), index 1..3.
    void Label2_Click(std::int16_t index);

    [[nodiscard]] bool hasFailed() const { return m_failed; }
    [[nodiscard]] const QuizRules &rules() const { return m_rules; }
    [[nodiscard]] QuizRules &rules() { return m_rules; }

    // The report for the player: which file, and what is wrong with it.
    [[nodiscard]] static QString levelFileMessage(const LevelFileError &error);

    // QuizWindow
    void setLabelText(Label label, const QString &text) override;
    [[nodiscard]] QString labelText(Label label) const override;
    void setLabelColor(Label label, Rgb color) override;
    void setLabelVisible(Label label, bool visible) override;
    void setLabelEnabled(Label label, bool enabled) override;
    void setImageVisible(Image image, bool visible) override;
    void setImageTop(Image image, double twips) override;
    [[nodiscard]] double imageTop(Image image) const override;
    void setTimerEnabled(Timer timer, bool enabled) override;
    [[nodiscard]] bool isLevelItemShown(int level) const override;
    void setLevelItemShown(int level, bool shown) override;
    void beep() override;

signals:
    // The level file could not be played; `message` names it and says why.
    void levelFileFailed(const QString &message);

private:
    void buildTimers();
    void buildControls();
    void buildMenus();

    template <typename Handler>
    void dispatch(Handler &&handler);
    void stopTimers();

    [[nodiscard]] QLabel *label(Label label) const;
    [[nodiscard]] QWidget *image(Image image) const;
    [[nodiscard]] QTimer *timer(Timer timer) const;

    std::unique_ptr<RandomSource> m_random;
    QuizRules m_rules;

    std::array<QLabel *, 11> m_labels{};    // by Label
    std::vector<TextFit> m_textFits;        // by Label
    std::array<QWidget *, 3> m_images{};    // by Image
    std::array<double, 3> m_imageTops{};    // twips, as last set
    std::array<QTimer *, 4> m_timers{};     // by Timer
    std::array<QAction *, 6> m_levelItems{}; // one … six
    bool m_failed = false;
};
