#include "DesktopSetActions.h"

#include "FolderDialog.h"
#include "MenuEntry.h"
#include "QuizLauncher.h"
#include "SetFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DesktopSetActions)
};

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
    if (!shippedFilesFound(parent, programFolder))
        return false;
    const SetFolder::CopyReport report = SetFolder::copyShippedSet(folder, programFolder);
    if (!report.ok()) {
        QMessageBox::warning(parent, Text::tr("New set"),
                             Text::tr("The set could not be made:\n%1").arg(report.errors.join(u'\n')));
        return false;
    }
    if (!report.kept.isEmpty()) {
        QMessageBox::information(parent, Text::tr("New set"),
                                 Text::tr("These files were in the folder already and were kept as they are: %1")
                                     .arg(report.kept.join(QStringLiteral(", "))));
    }
    return true;
}

QString newSetFromShippedFiles(QWidget *parent, const QString &programFolder)
{
    if (!shippedFilesFound(parent, programFolder))
        return {};
    QString folder =
        askForFolder(parent, Text::tr("Choose a folder for the new set (an empty one is best)"), QDir::homePath());
    if (folder.isEmpty() || !makeSetIn(parent, folder, programFolder))
        return {};
    return folder;
}

void play(QWidget *parent, const QString &folder, const QString &programFolder)
{
    QuizLauncher launcher(QuizLauncher::findQuiz(programFolder));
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
