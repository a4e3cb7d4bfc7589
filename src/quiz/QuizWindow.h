#pragma once

#include <QString>

#include <cstdint>

// The controls of the main window that the quiz rules change, named as the
// window names them.
enum class Label { Label1, Label2_1, Label2_2, Label2_3, Label4_0, Label4_1, Label6_0, Label6_1, Label7, Label8, Label9 };
enum class Image { Image1_0, Image1_1, Image2 };
enum class Timer { Timer1, Timer2, Timer3, Timer4 };

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The choice label Label2(k), k = 1..3.
[[nodiscard]] constexpr Label choiceLabel(int k)
{
    return k == 1 ? Label::Label2_1 : k == 2 ? Label::Label2_2 : Label::Label2_3;
}

// Everything the quiz rules may do to the main window. The Qt window
// implements it; tests use a fake that records what was done.
class QuizWindow
{
public:
    virtual ~QuizWindow() = default;

    virtual void setLabelText(Label label, const QString &text) = 0;
    [[nodiscard]] virtual QString labelText(Label label) const = 0;
    virtual void setLabelColor(Label label, Rgb color) = 0;
    virtual void setLabelVisible(Label label, bool visible) = 0;
    virtual void setLabelEnabled(Label label, bool enabled) = 0;

    virtual void setImageVisible(Image image, bool visible) = 0;
    // Tops are in twips and read back exactly as set; only the window rounds.
    virtual void setImageTop(Image image, double twips) = 0;
    [[nodiscard]] virtual double imageTop(Image image) const = 0;

    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;

    // The level items one … six of the menu bar, by level 1..6.
    [[nodiscard]] virtual bool isLevelItemShown(int level) const = 0;
    virtual void setLevelItemShown(int level, bool shown) = 0;

    virtual void beep() = 0;
};
