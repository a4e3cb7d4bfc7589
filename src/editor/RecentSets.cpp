/*
 * Keeps the folders of recently opened sets in an INI file as raw native byte paths, newest first.
 * paths() reads the list back, keeping only absolute paths, each once. remember() and forget()
 * rewrite the list through store(), and sets() turns each path into what the menu shows, testing
 * with stat on the raw bytes whether it is still a folder. Without a settings file, reads give
 * nothing and writes are dropped.
 */
#include "RecentSets.h"

#include "NativeFolder.h"
#include "SetFolder.h"
#include "quiz/LevelFiles.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <sys/stat.h>

namespace {

const QString Key = QStringLiteral("recentSets/folders");

// Whether `nativePath` is a folder; by its bytes, as Qt could not spell it.
bool isFolder(const QByteArray &nativePath)
{
    struct stat status = {};
    // stat follows symbolic links, so a link to a folder counts as a folder.
    return ::stat(nativePath.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

RecentSets::RecentSets(const QString &settingsFile)
    : m_settings(settingsFile.isEmpty() ? nullptr : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{}

RecentSets::~RecentSets() = default;

QString RecentSets::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("mojinomori/mojinomori-editor.conf"));
}

QList<QByteArray> RecentSets::paths() const
{
    QList<QByteArray> out;
    if (!m_settings)
        return out;
    for (const QVariant &value : m_settings->value(Key).toList()) {
        const QByteArray path = value.toByteArray();
        // A value that is empty or not absolute is skipped, and a repeated path is kept only at
        // its first, newest place.
        if (path.startsWith('/') && !out.contains(path))
            out << path;
    }
    return out;
}

void RecentSets::store(const QList<QByteArray> &paths)
{
    if (!m_settings)
        return;
    QVariantList values;
    for (const QByteArray &path : paths)
        values << QVariant(path);
    m_settings->setValue(Key, values);
}

QList<RecentSets::Set> RecentSets::sets() const
{
    QList<Set> out;
    for (const QByteArray &path : paths()) {
        Set set;
        set.nativePath = path;
        // Only a folder's path is handed to NativeFolder, which keeps a
        // folder Qt cannot spell open to reach it.
        const QString reached = isFolder(path) ? NativeFolder::reach(path) : QString();
        // Present means the folder was reached and at least one level file is there; a folder
        // missing all LevelCount files is not present.
        set.present = !reached.isEmpty() && SetFolder::missingLevelFiles(reached).size() < LevelCount;
        set.shownPath =
            reached.isEmpty() ? QDir::toNativeSeparators(QFile::decodeName(path)) : NativeFolder::displayPath(reached);
        set.name = set.shownPath.section(QDir::separator(), -1);
        // A shown path ending in a separator, such as "/", gives an empty last section, so the
        // whole path becomes the name.
        if (set.name.isEmpty())
            set.name = set.shownPath;
        out << set;
    }
    return out;
}

void RecentSets::remember(const QString &folder)
{
    const QByteArray path = NativeFolder::canonicalPath(folder);
    // A path that cannot be made canonical is not remembered.
    if (path.isEmpty())
        return;
    QList<QByteArray> kept = paths();
    kept.removeAll(path);
    kept.prepend(path);
    // removeAll and prepend move an existing path to the front rather than listing it twice, and
    // mid drops the oldest beyond Kept.
    store(kept.mid(0, Kept));
}

void RecentSets::forget(const QByteArray &nativePath)
{
    QList<QByteArray> kept = paths();
    // The list is written only when something was removed, so forgetting an unknown path writes
    // nothing.
    if (kept.removeAll(nativePath) > 0)
        store(kept);
}

QString RecentSets::reach(const Set &set)
{
    return isFolder(set.nativePath) ? NativeFolder::reach(set.nativePath) : QString();
}
