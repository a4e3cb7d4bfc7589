/*
 * Runs the bonus draw as a small state machine: step() picks reset, preview or launch from the
 * streak, and the window's rise and spin timers then call onRiseTick() and onSpinTick(). The two
 * ticks share m_rocketTop through riseIsOver(), so the spin stops at its first tick after the rise
 * has reached the top.
 */
#include "BonusDraw.h"

#include "Int16.h"
#include "QuestionPicker.h"
#include "QuizWindow.h"
#include "RandomSource.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int RiseStep = 114;      // twips per rise tick
constexpr double TopLimit = 361.0; // the rise is over once the top is above this
constexpr int PreviewStreak = 9;
constexpr int LaunchStreak = 10;

void setChoicesEnabled(QuizWindow &window, bool enabled)
{
    for (int k = 1; k <= Question::ChoiceCount; ++k)
        window.setLabelEnabled(choiceLabel(k), enabled);
}

} // namespace

BonusDraw::BonusDraw(QuizWindow &window, RandomSource &random)
    : m_window(window)
    , m_random(random)
{}

void BonusDraw::step(int bonusStreak)
{
    if (bonusStreak == 1)
        reset();
    else if (bonusStreak == PreviewStreak)
        preview();
    else if (bonusStreak == LaunchStreak)
        launch();
}

void BonusDraw::reset()
{
    m_window.setLabelVisible(Label::BonusNumber, false);
    // The spin depends on this: a top left at 360 by the last draw would make the first spin tick
    // after the preview settle the draw at once.
    m_rocketTop = RocketStartTop;
    m_window.setImageTop(Image::Rocket, m_rocketTop);
    m_window.setImageVisible(Image::Rocket, false);
}

void BonusDraw::preview()
{
    m_window.setImageVisible(Image::Rocket, true);
    m_window.setLabelVisible(Label::BonusNumber, true);
    m_window.setTimerEnabled(Timer::BonusSpin, true);
}

void BonusDraw::launch()
{
    setChoicesEnabled(m_window, false);
    m_riseOffset = 0;
    m_window.setTimerEnabled(Timer::RocketRise, true);
    m_random.reseedFromClock();
    // draw() lies in [0, 1), so the number starts at 1..10: a draw of 0.37 gives floor(3.7) + 1 =
    // 4.
    m_number = std::int16_t(std::clamp(int(std::floor(m_random.draw() * 10)) + 1, 1, 10));
    m_window.setLabelText(Label::BonusNumber, QString::number(m_number));
}

bool BonusDraw::riseIsOver() const
{
    return m_rocketTop < TopLimit;
}

// The rocket rises 114 twips a tick; the 21st tick leaves it at top 360,
// and the rise ends there with a beep.
void BonusDraw::onRiseTick()
{
    // The offset is read before it grows, so the first tick leaves the rocket at its start top.
    m_rocketTop = RocketStartTop - m_riseOffset;
    m_window.setImageTop(Image::Rocket, m_rocketTop);
    m_riseOffset = saturatingAdd(m_riseOffset, RiseStep);
    if (riseIsOver()) {
        m_window.beep();
        m_window.setTimerEnabled(Timer::RocketRise, false);
        m_window.setImageVisible(Image::Rocket, false);
    }
}

std::optional<int> BonusDraw::onSpinTick()
{
    m_number = saturatingAdd(m_number, 1);
    // Past 20 the number wraps to 0, keeping it in 0..20.
    if (m_number > HighestBonus)
        m_number = 0;
    m_window.setLabelText(Label::BonusNumber, QString::number(m_number));
    if (!riseIsOver())
        return std::nullopt;
    m_window.setTimerEnabled(Timer::BonusSpin, false);
    setChoicesEnabled(m_window, true);
    return m_number;
}
