#include "FakeWindow.h"

FakeWindow::FakeWindow()
{
    for (Label label : {Label::Label1, Label::Label2_1, Label::Label2_2, Label::Label2_3, Label::Label4_0,
                        Label::Label4_1, Label::Label6_0, Label::Label6_1}) {
        texts[label] = QString();
    }
    texts[Label::Label7] = QStringLiteral("１");
    texts[Label::Label8] = QStringLiteral("0");
    texts[Label::Label9] = QStringLiteral("レベル１");
    colors[Label::Label1] = Rgb{255, 0, 0};
    labelVisible[Label::Label7] = false;
    for (int k = 1; k <= 3; ++k)
        labelEnabled[choiceLabel(k)] = true;
    for (Image image : {Image::Image1_0, Image::Image1_1, Image::Image2})
        imageVisible[image] = false;
    imageTops[Image::Image2] = 2640.0;
    timerEnabled = {{Timer::Timer1, true}, {Timer::Timer2, false}, {Timer::Timer3, false}, {Timer::Timer4, true}};
    timerStartedAt = {{Timer::Timer1, 0}, {Timer::Timer4, 0}};
    levelItems.fill(true);
}

void FakeWindow::setTimerEnabled(Timer timer, bool enabled)
{
    // Enabling a running timer leaves its rhythm alone, as in the window.
    if (enabled && !timerEnabled[timer])
        timerStartedAt[timer] = now;
    timerEnabled[timer] = enabled;
}

bool FakeWindow::choicesEnabled() const
{
    return labelEnabled.at(Label::Label2_1) && labelEnabled.at(Label::Label2_2) && labelEnabled.at(Label::Label2_3);
}

QString FakeWindow::levelItemPattern() const
{
    QString pattern;
    for (int level = 1; level <= 6; ++level)
        pattern += levelItems[level] ? QLatin1Char('1') : QLatin1Char('0');
    return pattern;
}
