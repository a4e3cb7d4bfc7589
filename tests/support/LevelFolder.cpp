/*
 * Writes test level files into a temporary folder that lives as long as the object. Entries become
 * "prompt,answer" lines, each ended by CR LF, encoded as code page 932 and written over any
 * earlier file of that level. Numbered entries give every level its own distinct text. Two static
 * helpers instead make a path a symbolic link to a system file that refuses to be read.
 */
#include "LevelFolder.h"

#include "quiz/LevelFiles.h"

#include <QFile>
#include <QStringEncoder>

LevelFolder::LevelFolder()
{
    Q_ASSERT(m_dir.isValid());
}

QString LevelFolder::path(int level) const
{
    return dir().filePath(levelFileName(level));
}

void LevelFolder::writeBytes(int level, const QByteArray &bytes) const
{
    QFile file(path(level));
    // Truncate so that a shorter write leaves no tail of an earlier file behind.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Q_ASSERT(opened);
    file.write(bytes);
}

QByteArray LevelFolder::cp932(const QString &text)
{
    QStringEncoder encoder("CP932");
    QByteArray bytes = encoder.encode(text);
    // A character that code page 932 cannot spell trips this assertion rather than reaching the
    // file.
    Q_ASSERT(!encoder.hasError());
    return bytes;
}

void LevelFolder::writeEntries(int level, const Entries &entries) const
{
    QString text;
    for (const auto &[prompt, answer] : entries)
        text += prompt + QLatin1Char(',') + answer + QStringLiteral("\r\n");
    writeBytes(level, cp932(text));
}

Entries LevelFolder::numbered(int level, int count)
{
    Entries entries;
    // Example: level 2 with count 3 gives L2P0,L2A0 then L2P1,L2A1 then L2P2,L2A2.
    for (int i = 0; i < count; ++i)
        entries.append({QStringLiteral("L%1P%2").arg(level).arg(i), QStringLiteral("L%1A%2").arg(level).arg(i)});
    return entries;
}

void LevelFolder::writeNumbered(int level, int count) const
{
    writeEntries(level, numbered(level, count));
}

void LevelFolder::writeAllLevels(int count) const
{
    for (int level = 1; level <= LevelCount; ++level)
        writeNumbered(level, count);
}

bool LevelFolder::linkToUnreadableFile(const QString &path)
{
    return QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), path);
}

bool LevelFolder::linkToFileThatFailsToRead(const QString &path)
{
    return QFile::link(QStringLiteral("/proc/self/mem"), path);
}
