#include "FileReplacement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace FileReplacement {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileReplacement)
};

// Room a new file takes beyond its bytes, for the file system's own books.
constexpr qint64 Slack = qint64(64) * 1024;

// Why writing `size` bytes to `path` failed, from the system's error number
// where it is known, and from a look at the disk where it is not.
QString reason(const QString &path, int error, const QString &systemText, qint64 size)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return Text::tr("its folder is no longer there");
    switch (error) {
    case ENOSPC:
        return Text::tr("the disk is full");
    case EDQUOT:
        return Text::tr("the space on the disk allowed to you is used up");
    case EROFS:
        return Text::tr("the disk can only be read, not written to");
    case EACCES:
    case EPERM:
        return Text::tr("there is no permission to write in its folder");
    default:
        break;
    }
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.isReadOnly())
        return Text::tr("the disk can only be read, not written to");
    if (storage.isValid() && storage.bytesAvailable() < size + Slack)
        return Text::tr("the disk is full");
    if (!folder.isWritable())
        return Text::tr("there is no permission to write in its folder");
    return Text::tr("the system says: %1").arg(systemText);
}

// Puts the new name on the disk too; a folder that cannot say so is no
// reason to call the save failed, since the file itself is there.
void syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

QString replace(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Never write into the file itself, even where no file can be made
    // beside it: a failure half way would leave it cut short.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that every write reaches the system at once and says
    // how much it wrote. Buffered, the last bytes would wait for commit(),
    // which reports success even when writing them out fails: on a full disk
    // the file would be replaced by an empty or cut one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reason(path, errno, file.errorString(), bytes.size());
    for (qint64 written = 0; written < bytes.size();) {
        errno = 0;
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const int error = file.error() == QFileDevice::ResourceError ? ENOSPC : errno;
            const QString text = file.errorString();
            file.cancelWriting();
            return reason(path, error, text, bytes.size());
        }
        written += count;
    }
    // The bytes on the disk before the new file takes the name: some file
    // systems tell of a full disk only now, and commit() does not ask.
    if (::fsync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return reason(path, error, QString::fromLocal8Bit(std::strerror(error)), bytes.size());
    }
    errno = 0;
    if (!file.commit())
        return reason(path, errno, file.errorString(), bytes.size());
    syncFolder(path);
    return {};
}

QString reason(const QString &path, const QString &systemText)
{
    return reason(path, 0, systemText, 0);
}

} // namespace FileReplacement
