#include "LevelFiles.h"

#include "LevelFileError.h"
#include "LevelFileParser.h"
#include "QuestionBank.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString openFailureReason(const QFile &file, const QFileInfo &info)
{
    if (!info.exists())
        return QStringLiteral("ファイルが見つかりません。");
    if (!info.isReadable())
        return QStringLiteral("ファイルを読む権限がありません。");
    return QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString());
}

} // namespace

QString levelFileName(int level)
{
    return QStringLiteral("%1gkanji.dat").arg(level);
}

std::int16_t loadLevelFile(const QDir &folder, const QString &fileName, QuestionBank &bank)
{
    const QString path = folder.filePath(fileName);
    const QFileInfo info(path);
    if (info.isDir())
        throw LevelFileError(fileName, QStringLiteral("ファイルではなく、フォルダーです。"));
    if (info.exists() && !info.isFile())
        throw LevelFileError(fileName, QStringLiteral("ふつうのファイルではありません。"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LevelFileError(fileName, openFailureReason(file, info));

    LevelFileParser parser(file);
    const std::int16_t entryCount = readEntries(parser, bank);
    if (file.error() != QFileDevice::NoError)
        throw LevelFileError(fileName, QStringLiteral("読んでいる途中でエラーが起きました（%1）。").arg(file.errorString()));
    file.close();

    // With fewer than four prompts no question can be set, and every level
    // start would restart itself without end.
    const int available = bank.availableCount(entryCount);
    if (available < QuestionBank::MinimumAvailable)
        throw LevelFileError(fileName,
                             QStringLiteral("問題が %1 個しかありません。%2 個以上必要です。")
                                 .arg(available)
                                 .arg(QuestionBank::MinimumAvailable));
    return entryCount;
}
