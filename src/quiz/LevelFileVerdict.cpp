/*
 * Turns a verdict's refusal into a sentence in the user's language, filling in the system's words
 * or the entry counts where that refusal has them.
 */
#include "LevelFileVerdict.h"

#include "LevelFileLimits.h"

#include <QCoreApplication>

namespace {

// Exists only to give tr() the LevelFileVerdict translation context for the texts below.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LevelFileVerdict)
};

} // namespace

QString LevelFileVerdict::reason() const
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Missing:
        return Text::tr("The file does not exist.");
    case Refusal::Folder:
        return Text::tr("This is a folder, not a file.");
    case Refusal::NotAFile:
        return Text::tr("This is not a regular file.");
    case Refusal::NoPermission:
        return Text::tr("There is no permission to read the file.");
    case Refusal::CannotOpen:
        return Text::tr("The file cannot be opened (%1).").arg(systemError);
    case Refusal::ReadError:
        return Text::tr("Reading the file failed (%1).").arg(systemError);
    case Refusal::TooFewEntries:
        return Text::tr("Only %1 entries can be asked; a level needs at least %2.")
            .arg(available)
            .arg(LevelFileLimits::MinimumAvailable);
    }
    // Reached only by a refusal value outside the named ones, which gets no reason, like None.
    return {};
}
