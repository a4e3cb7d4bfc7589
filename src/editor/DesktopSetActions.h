#pragma once

#include "SetActions.h"

// The set commands as the installed editor carries them out: a new set
// copied from the shipped files, the quiz started in the set's folder, and
// the set's own entry in the desktop's menu. Each tells the teacher what
// went wrong in a message box.
[[nodiscard]] SetActions desktopSetActions();
