#pragma once

#include "SetActions.h"

#include <QCoreApplication>

// The set commands as the installed editor carries them out: a new set
// copied from the shipped files, the quiz started in the set's folder, and
// the set's own entry in the desktop's menu. Each tells the teacher what
// went wrong in a message box. The shipped files and the quiz, which Play
// starts and the menu entry names, are those installed beside the program in
// `programFolder` (see SetFolder and QuizLauncher).
[[nodiscard]] SetActions desktopSetActions(const QString &programFolder = QCoreApplication::applicationDirPath());
