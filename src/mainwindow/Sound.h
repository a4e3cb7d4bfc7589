#pragma once

// The one place the program makes a sound, so that a real sound can replace
// the system beep without touching the window.
class Sound
{
public:
    static void beep();
};
