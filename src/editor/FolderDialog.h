#pragma once

#include <QString>

class QWidget;

// Asks for a folder, as QFileDialog::getExistingDirectory does, and returns
// a path Qt reaches it by whatever bytes its name is made of (NativeFolder);
// empty when cancelled. Qt's own dialog would refuse a folder whose name is
// not UTF-8 as not found, and the desktop's dialogs answer with the name as
// Qt spells it, which reaches nothing.
[[nodiscard]] QString askForFolder(QWidget *parent, const QString &caption, const QString &start);
