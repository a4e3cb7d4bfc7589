#include "LevelFiles.h"

#include "LevelFileError.h"
#include "LevelFileParser.h"
#include "QuestionBank.h"

#include <QFile>
#include <QFileInfo>

QString levelFileName(int level)
{
    return QStringLiteral("%1gkanji.dat").arg(level);
}

LevelFileVerdict readLevelFile(QIODevice &device, QuestionBank &bank)
{
    LevelFileVerdict verdict;
    LevelFileParser parser(device);
    verdict.entryCount = readEntries(parser, bank);
    verdict.encoding = parser.encoding();
    // With fewer than four prompts no question can be set, and every level
    // start would restart itself without end.
    verdict.available = bank.availableCount(verdict.entryCount);
    if (verdict.available < QuestionBank::MinimumAvailable)
        verdict.refusal = LevelFileVerdict::Refusal::TooFewEntries;
    return verdict;
}

LevelFileVerdict readLevelFile(const QString &path, QuestionBank &bank)
{
    using Refusal = LevelFileVerdict::Refusal;
    LevelFileVerdict verdict;
    const QFileInfo info(path);
    if (!info.exists())
        verdict.refusal = Refusal::Missing;
    else if (info.isDir())
        verdict.refusal = Refusal::Folder;
    else if (!info.isFile())
        verdict.refusal = Refusal::NotAFile;
    if (!verdict.playable())
        return verdict;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        verdict.refusal = info.isReadable() ? Refusal::CannotOpen : Refusal::NoPermission;
        verdict.systemError = file.errorString();
        return verdict;
    }
    verdict = readLevelFile(file, bank);
    if (file.error() != QFileDevice::NoError) {
        verdict.refusal = Refusal::ReadError;
        verdict.systemError = file.errorString();
    }
    return verdict;
}

std::int16_t loadLevelFile(const QDir &folder, const QString &fileName, QuestionBank &bank)
{
    const LevelFileVerdict verdict = readLevelFile(folder.filePath(fileName), bank);
    if (!verdict.playable())
        throw LevelFileError(fileName, verdict.reason());
    return verdict.entryCount;
}
