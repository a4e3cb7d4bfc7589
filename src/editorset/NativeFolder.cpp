#include "NativeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringDecoder>
#include <QStringList>

#include <fcntl.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Whether Qt writes the name it reads from `bytes` back as the same bytes.
bool readsRight(const QByteArray &bytes)
{
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

fs::path fsPath(const QByteArray &bytes)
{
    return {bytes.toStdString()};
}

QByteArray bytesOf(const fs::path &path)
{
    return QByteArray::fromStdString(path.native());
}

// `path` made absolute against the working folder, in bytes throughout: Qt
// would read the working folder's name as it reads any other.
QByteArray absolute(const QByteArray &path)
{
    std::error_code error;
    fs::path out = fsPath(path);
    if (out.is_relative())
        out = fs::current_path(error) / out;
    QByteArray cleaned = bytesOf(out.lexically_normal());
    while (cleaned.size() > 1 && cleaned.endsWith('/'))
        cleaned.chop(1);
    return cleaned;
}

// The folders held open, by their own path, and the path each is reached by.
struct Held
{
    std::mutex mutex;
    QMap<QByteArray, QString> reachedBy;
    QMap<QString, QByteArray> folderOf;
};

Held &held()
{
    static Held folders;
    return folders;
}

// The own path of the held folder that `path` lies in, and the rest of
// `path` after the path it is reached by; nothing when it lies in none.
std::optional<std::pair<QByteArray, QString>> heldFolderOf(const QString &path)
{
    Held &folders = held();
    const std::lock_guard lock(folders.mutex);
    for (auto it = folders.folderOf.cbegin(); it != folders.folderOf.cend(); ++it) {
        if (path == it.key() || path.startsWith(it.key() + QLatin1Char('/')))
            return std::pair{it.value(), path.mid(it.key().size())};
    }
    return std::nullopt;
}

// A name for people: UTF-8 when it is that, else Shift-JIS as Windows wrote
// it when it is that, else UTF-8 with U+FFFD.
QString readableName(const QByteArray &name)
{
    if (readsRight(name))
        return QFile::decodeName(name);
    QStringDecoder cp932("CP932", QStringConverter::Flag::Stateless);
    QString text = cp932.decode(name);
    return cp932.hasError() ? QFile::decodeName(name) : text;
}

} // namespace

namespace NativeFolder {

QString reach(const QByteArray &nativePath)
{
    std::error_code error;
    if (nativePath.isEmpty() || !fs::is_directory(fsPath(nativePath), error))
        return {};
    const QByteArray path = absolute(nativePath);
    if (readsRight(path))
        return QFile::decodeName(path);
    const QByteArray own = bytesOf(fs::canonical(fsPath(path), error));
    if (error)
        return {};
    if (readsRight(own))
        return QFile::decodeName(own);

    Held &folders = held();
    const std::lock_guard lock(folders.mutex);
    // A folder removed and made again under the same name is another one.
    if (const auto known = folders.reachedBy.constFind(own);
        known != folders.reachedBy.cend() && bytesOf(fs::canonical(fsPath(QFile::encodeName(*known)), error)) == own)
        return *known;
    // Held for the rest of the program, so that the path stays good wherever
    // it is handed on; a program holds few folders. Never closed: its number
    // would be given to another file, which an old path would then reach.
    const int descriptor = ::open(own.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    QString reached = QStringLiteral("/proc/self/fd/%1").arg(descriptor);
    folders.reachedBy.insert(own, reached);
    folders.folderOf.insert(reached, own);
    return reached;
}

QString find(const QString &path)
{
    if (path.isEmpty())
        return {};
    if (QFileInfo(path).isDir())
        return reach(QFile::encodeName(path));
    if (!path.contains(QChar::ReplacementCharacter))
        return {};

    // Name by name from where the path starts, each name as the system
    // spells it.
    fs::path native = fsPath(QFileInfo(path).isRelative() ? absolute(".") : QByteArray("/"));
    for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!name.contains(QChar::ReplacementCharacter)) {
            native /= fsPath(QFile::encodeName(name));
            continue;
        }
        QList<fs::path> matches;
        std::error_code error;
        for (const fs::directory_entry &entry : fs::directory_iterator(native, error)) {
            if (QFile::decodeName(bytesOf(entry.path().filename())) == name && entry.is_directory(error))
                matches << entry.path();
        }
        if (matches.size() != 1)
            return {};
        native = matches.first();
    }
    return reach(bytesOf(native));
}

QByteArray canonicalPath(const QString &path)
{
    std::error_code error;
    const fs::path own = fs::canonical(fsPath(QFile::encodeName(path)), error);
    return error ? QByteArray() : bytesOf(own);
}

bool hasTextPath(const QString &path)
{
    const QByteArray own = canonicalPath(path);
    return !own.isEmpty() && readsRight(own);
}

QString displayPath(const QString &path)
{
    const auto folder = heldFolderOf(path);
    if (!folder)
        return QDir::toNativeSeparators(path);
    QStringList names;
    for (const QByteArray &name : folder->first.split('/'))
        names << readableName(name);
    return QDir::toNativeSeparators(names.join(QLatin1Char('/')) + folder->second);
}

QString nearestTextFolder(const QString &path)
{
    const auto folder = heldFolderOf(path);
    if (!folder)
        return path;
    QByteArray above = folder->first;
    while (!readsRight(above))
        above.truncate(above.lastIndexOf('/'));
    return above.isEmpty() ? QStringLiteral("/") : QFile::decodeName(above);
}

} // namespace NativeFolder
