#pragma once

#include <cstdint>
#include <optional>

class QuizWindow;
class RandomSource;

// The bonus draw after every tenth right answer: at the 9th the rocket and
// the running number appear (preview), at the 10th the choices are locked,
// the number starts from a drawn value and the rocket rises (launch). The
// rise timer (every 100 ms) moves the rocket up until it reaches the top;
// the spin timer (every 30 ms) runs the number through 0..20, and its first
// tick after the rise settles the draw on the number then shown.
//
// The draw keeps its own state, the rocket's top included, and the window
// only shows what it is told.
class BonusDraw
{
public:
    static constexpr double RocketStartTop = 2640.0; // twips
    static constexpr int HighestBonus = 20;

    BonusDraw(QuizWindow &window, RandomSource &random);

    // The stage that `bonusStreak`, the right answers since the last draw,
    // calls for after an answer: reset at 1, preview at 9, launch at 10.
    void step(int bonusStreak);

    void onRiseTick();
    // The bonus won, when this tick settles the draw; the choices are then
    // given back.
    [[nodiscard]] std::optional<int> onSpinTick();

private:
    void reset();
    void preview();
    void launch();
    [[nodiscard]] bool riseIsOver() const;

    QuizWindow &m_window;
    RandomSource &m_random;
    std::int16_t m_riseOffset = 0; // twips the rocket has been asked to rise
    std::int16_t m_number = 0;     // the running number, 0..20
    double m_rocketTop = RocketStartTop;
};
