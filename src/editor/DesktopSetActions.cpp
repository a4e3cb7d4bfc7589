/*
 * Supplies the editor's desktop actions on sets: making a new set from the shipped level files or
 * an empty one, playing a set in the quiz, and adding it to or removing it from the desktop's
 * menu. desktopSetActions binds the program folder into lambdas over the helpers below. Each
 * helper reports its own failure to the teacher in a message box and returns an empty path or
 * false, so callers only check the result. Both kinds of new set first ask for a folder through
 * askForNewSetFolder, which offers a fresh subfolder when the chosen one already holds other
 * things.
 */
#include "DesktopSetActions.h"

#include "FolderDialog.h"
#include "MenuEntry.h"
#include "NativeFolder.h"
#include "QuizLauncher.h"
#include "RecentSets.h"
#include "SetFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DesktopSetActions)
};

// An empty shipped folder means the files were not found; the warning is shown here so each caller
// can simply stop on false.
bool shippedFilesFound(QWidget *parent, const QString &programFolder)
{
    if (!SetFolder::shippedFolder(programFolder).isEmpty())
        return true;
    QMessageBox::warning(parent, Text::tr("New set"),
                         Text::tr("The shipped level files cannot be found: is the quiz installed?"));
    return false;
}

bool makeSetIn(QWidget *parent, const QString &folder, const QString &programFolder)
{
    // Checked again although newSetFromShippedFiles already checks before asking for a folder,
    // because makeSetIn is also handed out on its own through SetActions.
    if (!shippedFilesFound(parent, programFolder))
        return false;
    const SetFolder::CopyReport report = SetFolder::copyShippedSet(folder, programFolder);
    if (!report.ok()) {
        QMessageBox::warning(parent, Text::tr("New set"),
                             Text::tr("The set could not be made:\n%1").arg(report.errors.join(u'\n')));
        return false;
    }
    // A report can be ok and still list kept files; these are named in an information box, not a
    // warning, and the set still counts as made.
    if (!report.kept.isEmpty()) {
        QMessageBox::information(parent, Text::tr("New set"),
                                 Text::tr("These files were in the folder already and were kept as they are: %1")
                                     .arg(report.kept.join(QStringLiteral(", "))));
    }
    return true;
}

// A folder of the name `name` in `folder` that is not there yet.
QString freshFolder(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    // Counts up from 2 until the name is free: with "New set" taken, "New set (2)" is tried, then
    // "New set (3)". exists() follows a link, so a broken link reads as absent; isSymLink() keeps
    // its name from being reused too.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(Text::tr("%1 (%2)").arg(name).arg(n));
    return path;
}

// Asks where a new set goes. A folder that holds anything but level files
// is no place to put six more files unasked (pressing Choose without
// picking a folder picks the one the dialog shows, often the home folder):
// the teacher is offered a new folder inside it instead.
QString askForNewSetFolder(QWidget *parent)
{
    QString folder =
        askForFolder(parent, Text::tr("Choose a folder for the new set (an empty one is best)"), QDir::homePath());
    if (folder.isEmpty())
        return {};
    // When otherEntries finds nothing, the folder is used as chosen, with no question.
    const QStringList others = SetFolder::otherEntries(folder);
    if (others.isEmpty())
        return folder;

    // The inner folder's path is only worked out here, so the question can name it; nothing is
    // created yet.
    QString inside = freshFolder(folder, Text::tr("New set"));
    constexpr int Shown = 3;
    // At most three other entries are named: with five, the first three are shown followed by "…".
    QStringList named = others.mid(0, Shown);
    if (others.size() > Shown)
        named << Text::tr("…");
    QMessageBox question(QMessageBox::Question, Text::tr("New set"),
                         Text::tr("The folder %1 holds other things (%2) and is not a set.")
                             .arg(NativeFolder::displayPath(folder), named.join(Text::tr(", "))),
                         QMessageBox::Cancel, parent);
    question.setObjectName(QStringLiteral("folderNotEmptyQuestion"));
    question.setInformativeText(Text::tr("Make the new set in a new folder %1 inside it, or put its six files "
                                         "among the others?")
                                    .arg(QFileInfo(inside).fileName()));
    QPushButton *newFolder = question.addButton(Text::tr("Make a new folder"), QMessageBox::AcceptRole);
    newFolder->setObjectName(QStringLiteral("makeNewFolderButton"));
    QPushButton *here = question.addButton(Text::tr("Put them here all the same"), QMessageBox::ActionRole);
    here->setObjectName(QStringLiteral("putHereButton"));
    // Making a new folder is the default, so Enter picks the choice that leaves the folder's
    // contents alone.
    question.setDefaultButton(newFolder);
    question.exec();
    if (question.clickedButton() == newFolder)
        return inside;
    if (question.clickedButton() == here)
        return folder;
    // Cancel, or closing the dialog, gives an empty path, which callers take as no set made.
    return {};
}

QString newSetFromShippedFiles(QWidget *parent, const QString &programFolder)
{
    if (!shippedFilesFound(parent, programFolder))
        return {};
    QString folder = askForNewSetFolder(parent);
    // The folder is returned only after the copy succeeded; a failed copy has already been
    // reported by makeSetIn.
    if (folder.isEmpty() || !makeSetIn(parent, folder, programFolder))
        return {};
    return folder;
}

QString newEmptySet(QWidget *parent)
{
    QString folder = askForNewSetFolder(parent);
    if (folder.isEmpty())
        return {};
    // Handles the report as makeSetIn does, but needs no shipped files, so there is no check
    // before asking for a folder.
    const SetFolder::CopyReport report = SetFolder::makeEmptySet(folder);
    if (!report.ok()) {
        QMessageBox::warning(parent, Text::tr("New set"),
                             Text::tr("The set could not be made:\n%1").arg(report.errors.join(u'\n')));
        return {};
    }
    if (!report.kept.isEmpty()) {
        QMessageBox::information(parent, Text::tr("New set"),
                                 Text::tr("These files were in the folder already and were kept as they are: %1")
                                     .arg(report.kept.join(QStringLiteral(", "))));
    }
    return folder;
}

void play(QWidget *parent, const QString &folder, const QString &programFolder)
{
    QuizLauncher launcher(QuizLauncher::findQuiz(programFolder));
    // An empty program path means the quiz was not found; this is told apart from a quiz that was
    // found but failed to start.
    if (launcher.program().isEmpty()) {
        QMessageBox::warning(parent, Text::tr("Play this set"), Text::tr("The quiz is not installed."));
        return;
    }
    if (!launcher.play(folder)) {
        QMessageBox::warning(parent, Text::tr("Play this set"),
                             Text::tr("The quiz could not be started: %1").arg(launcher.errorString()));
    }
}

void addToMenu(QWidget *parent, const QString &folder, const QString &programFolder)
{
    MenuEntry entry(QuizLauncher::findQuiz(programFolder));
    if (!entry.add(folder)) {
        QMessageBox::warning(parent, Text::tr("Add to the menu"),
                             Text::tr("The menu entry could not be written: %1").arg(entry.errorString()));
        return;
    }
    QMessageBox::information(parent, Text::tr("Add to the menu"),
                             Text::tr("The desktop's menu now starts the quiz with this set."));
}

void removeFromMenu(QWidget *parent, const QString &folder)
{
    // The entry is built from quizName() rather than findQuiz, so removal needs no program folder.
    MenuEntry entry(QuizLauncher::quizName());
    if (!entry.remove(folder)) {
        QMessageBox::warning(parent, Text::tr("Remove from the menu"),
                             Text::tr("The menu entry could not be removed: %1").arg(entry.errorString()));
    }
}

} // namespace

SetActions desktopSetActions(const QString &programFolder)
{
    SetActions actions;
    actions.newSetFromShippedFiles = [programFolder](QWidget *parent) {
        return newSetFromShippedFiles(parent, programFolder);
    };
    // newEmptySet, removeFromMenu and MenuEntry::exists need no program folder and are stored as
    // plain functions. The other actions capture programFolder by value, so they stay usable after
    // the caller's string is gone.
    actions.newEmptySet = newEmptySet;
    actions.recentSetsFile = RecentSets::defaultFile();
    // Looked up once, when the actions are made; shippedFilesFound looks it up again each time it
    // is called.
    actions.shippedFolder = SetFolder::shippedFolder(programFolder);
    actions.play = [programFolder](QWidget *parent, const QString &folder) { play(parent, folder, programFolder); };
    actions.makeSetIn = [programFolder](QWidget *parent, const QString &folder) {
        return makeSetIn(parent, folder, programFolder);
    };
    actions.addToMenu = [programFolder](QWidget *parent, const QString &folder) {
        addToMenu(parent, folder, programFolder);
    };
    actions.removeFromMenu = removeFromMenu;
    actions.isInMenu = MenuEntry::exists;
    return actions;
}
