#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the editor does with a set of level files beyond editing them. The
// program hands these to the window; a command whose action is missing
// stays disabled.
struct SetActions
{
    // Makes a new folder holding a copy of the shipped level files, asking
    // the teacher where; returns the folder, or nothing when cancelled.
    std::function<QString(QWidget *parent)> newSetFromShippedFiles;
    // Makes a new folder holding six empty level files, asking the teacher
    // where; returns the folder, or nothing when cancelled.
    std::function<QString(QWidget *parent)> newEmptySet;
    // Copies the shipped level files into `folder`, keeping any file there;
    // returns whether the folder holds a set now.
    std::function<bool(QWidget *parent, const QString &folder)> makeSetIn;
    // Starts the quiz on the set's folder.
    std::function<void(QWidget *parent, const QString &folder)> play;
    // Adds an entry that starts the quiz on the folder to the desktop's
    // menu, or takes it away again.
    std::function<void(QWidget *parent, const QString &folder)> addToMenu;
    std::function<void(QWidget *parent, const QString &folder)> removeFromMenu;
    // Whether the desktop's menu has an entry for the folder. It reads the
    // disk, so the window asks only when a set is opened, added or removed.
    std::function<bool(const QString &folder)> isInMenu;
    // The settings file that keeps the sets opened last; none are kept when
    // it is empty.
    QString recentSetsFile;
    // The shipped set, whose answer is proposed for a kanji typed into a
    // row without one; the readings taught for it when this is empty.
    QString shippedFolder;
};
