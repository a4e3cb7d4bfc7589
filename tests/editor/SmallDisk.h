#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>

// A file system of its own for a test: a tmpfs of a few kilobytes mounted
// on a temporary folder, to be filled up or made read-only, and unmounted
// again at the end. Mounting needs root; where the system refuses, `mounted`
// is false and `whyNot` says why, for the test to skip.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QString error = run(QStringLiteral("mount"),
                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                   QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), m_dir.path()});
        mounted = error.isEmpty();
        whyNot = QStringLiteral("cannot mount a tmpfs (root is needed): %1").arg(error);
    }
    ~SmallDisk()
    {
        if (mounted)
            (void)run(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    [[nodiscard]] QDir dir() const { return QDir(m_dir.path()); }

    // Fills the disk with a file of zeros until `leaveFree` bytes are left.
    bool fill(qint64 leaveFree) const
    {
        QFile filler(dir().filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, '\0');
        while (QStorageInfo(m_dir.path()).bytesAvailable() > leaveFree) {
            if (filler.write(block) != block.size())
                break;
        }
        return QStorageInfo(m_dir.path()).bytesAvailable() == leaveFree;
    }
    // Makes room again.
    void empty() const { QFile::remove(dir().filePath(QStringLiteral("filler"))); }

    [[nodiscard]] bool setReadOnly(bool readOnly) const
    {
        const QString options = readOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw");
        return run(QStringLiteral("mount"), {QStringLiteral("-o"), options, m_dir.path()}).isEmpty();
    }

    bool mounted = false;
    QString whyNot;

private:
    // What went wrong, or nothing.
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished())
            return process.errorString();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return {};
    }

    QTemporaryDir m_dir;
};
