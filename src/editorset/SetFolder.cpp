/*
 * Names, checks and fills set folders. levelFileNames() builds the level file names from
 * LevelCount and levelFileName(). missingLevelFiles(), holdsSet() and otherEntries() inspect a
 * folder against those names. makeEmptySet() and copySet() fill a folder without writing over
 * anything, and record each name as copied, kept or an error in a CopyReport. copyShippedSet() is
 * copySet() from the folder that shippedFolder() finds.
 */
#include "SetFolder.h"

#include "BuildTree.h"
#include "quiz/LevelFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The notice of where the shipped level files come from and under which
// licence; it travels with their copies.
const QString LicenceFileName = QStringLiteral("LICENSE");

} // namespace

QStringList SetFolder::levelFileNames()
{
    QStringList names;
    for (int level = 1; level <= LevelCount; ++level)
        names << levelFileName(level);
    return names;
}

QString SetFolder::shippedFolder(const QString &programFolder)
{
    // The installed location comes first; the build tree's set is a candidate only when
    // buildTreeOf() finds its file above programFolder.
    QStringList candidates{QDir(programFolder).filePath(QStringLiteral(MOJINOMORI_INSTALLED_SET_FROM_BIN))};
    if (const std::optional<BuildTree> build = buildTreeOf(programFolder))
        candidates << build->setFolder;
    for (const QString &candidate : candidates) {
        // The canonical path is returned, so a relative programFolder or a link still yields one
        // absolute path.
        if (holdsSet(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

QStringList SetFolder::missingLevelFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList missing;
    for (const QString &name : levelFileNames()) {
        // QFileInfo follows links, so a link to a file counts as present, while a dangling link or
        // a folder of that name counts as missing; for a folder that does not exist every name is
        // missing.
        if (!QFileInfo(dir.filePath(name)).isFile())
            missing << name;
    }
    return missing;
}

bool SetFolder::holdsSet(const QString &folder)
{
    return missingLevelFiles(folder).isEmpty();
}

QStringList SetFolder::otherEntries(const QString &folder)
{
    // Hidden and System also list dot files and dangling links, sorted by name.
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QStringList ours = levelFileNames();
    // The licence is excluded even when the folder has no level files at all.
    ours << LicenceFileName;
    names.removeIf([&ours](const QString &name) { return ours.contains(name); });
    return names;
}

SetFolder::CopyReport SetFolder::makeEmptySet(const QString &to)
{
    CopyReport report;
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(to)) {
        report.errors << tr("Cannot make the folder %1.").arg(QDir::toNativeSeparators(to));
        return report;
    }
    const QDir target(to);
    for (const QString &name : levelFileNames()) {
        const QFileInfo there(target.filePath(name));
        if (there.exists() || there.isSymLink()) {
            report.kept << name;
            continue;
        }
        QFile file(there.filePath());
        // NewOnly: a file made meanwhile by another program is not emptied.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            report.errors << tr("Cannot make %1: %2").arg(name, file.errorString());
        else
            report.copied << name;
    }
    return report;
}

SetFolder::CopyReport SetFolder::copySet(const QString &from, const QString &to)
{
    CopyReport report;
    const QDir source(from);
    const QDir target(to);
    if (!QDir().mkpath(to)) {
        report.errors << tr("Cannot make the folder %1.").arg(QDir::toNativeSeparators(to));
        return report;
    }

    QStringList names = levelFileNames();
    // A missing licence is no error; it is simply not copied.
    if (QFileInfo(source.filePath(LicenceFileName)).isFile())
        names << LicenceFileName;
    for (const QString &name : names) {
        const QString destination = target.filePath(name);
        const QFileInfo there(destination);
        // A dangling link counts as there too: copying would follow it.
        if (there.exists() || there.isSymLink()) {
            report.kept << name;
            continue;
        }
        QFile file(source.filePath(name));
        if (!file.copy(destination)) {
            // A failed file is recorded and the remaining names are still tried, so a report can
            // hold both copied files and errors.
            report.errors << tr("Cannot copy %1: %2").arg(name, file.errorString());
            continue;
        }
        // A copy of a read-only file is read-only, and the copy is made to
        // be edited.
        QFile copy(destination);
        // When this fails the name goes into both errors and copied: the file is there, but ok()
        // is false.
        if (!copy.setPermissions(copy.permissions() | QFile::ReadOwner | QFile::WriteOwner))
            report.errors << tr("Cannot make %1 writable: %2").arg(name, copy.errorString());
        report.copied << name;
    }
    return report;
}

SetFolder::CopyReport SetFolder::copyShippedSet(const QString &to, const QString &programFolder)
{
    const QString shipped = shippedFolder(programFolder);
    // With no shipped set the report holds this single error, and nothing is copied or kept.
    if (shipped.isEmpty()) {
        CopyReport report;
        report.errors << tr("The level files installed with the quiz were not found.");
        return report;
    }
    return copySet(shipped, to);
}
