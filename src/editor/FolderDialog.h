#pragma once

#include <QString>

class QWidget;

// Asks for a folder, as QFileDialog::getExistingDirectory does, and returns
// a path Qt reaches it by whatever bytes its name is made of (NativeFolder);
// empty when cancelled. The desktop's dialogs list a folder whose name is
// not UTF-8 and answer with its name as Qt spells it, which reaches nothing
// until it is led back to the folder. Qt's own dialog does not list such a
// folder, and refuses a path to it (pasted as a file manager shows it) as
// not found.
[[nodiscard]] QString askForFolder(QWidget *parent, const QString &caption, const QString &start);
