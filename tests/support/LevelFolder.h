#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <utility>

using Entries = QList<std::pair<QString, QString>>;

// A temporary working folder with level files, written as code page 932 the
// way a teacher's editor saves them.
class LevelFolder
{
public:
    LevelFolder();

    [[nodiscard]] QDir dir() const { return QDir(m_dir.path()); }
    [[nodiscard]] QString path(int level) const;

    void writeBytes(int level, const QByteArray &bytes) const;
    void writeEntries(int level, const Entries &entries) const;
    // Entries "L<level>P<i>" / "L<level>A<i>" for i = 0 .. count-1.
    void writeNumbered(int level, int count) const;
    void writeAllLevels(int count) const;

    [[nodiscard]] static Entries numbered(int level, int count);
    [[nodiscard]] static QByteArray cp932(const QString &text);

    // Files the system refuses to read in earnest, to whoever asks, root
    // included (a file's permissions do not stop root). Each makes `path` a
    // link to such a file and tells whether it could.
    //  - A write-only kernel setting: the kernel grants no one its reading,
    //    so the file exists but cannot be read.
    [[nodiscard]] static bool linkToUnreadableFile(const QString &path);
    //  - The reading process's own memory: it opens, but nothing is mapped
    //    at its start, so the first read fails.
    [[nodiscard]] static bool linkToFileThatFailsToRead(const QString &path);

private:
    QTemporaryDir m_dir;
};
