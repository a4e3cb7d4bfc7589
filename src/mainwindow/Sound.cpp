#include "Sound.h"

#include <QApplication>

void Sound::beep()
{
    QApplication::beep();
}
