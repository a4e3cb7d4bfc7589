/*
 * Names each level's file and loads one into the question bank, throwing when its verdict refuses
 * it.
 */
#include "LevelFiles.h"

#include "LevelFileError.h"
#include "LevelFileReader.h"
#include "QuestionBank.h"

QString levelFileName(int level)
{
    // Level 3 gives "3gkanji.dat".
    return QStringLiteral("%1gkanji.dat").arg(level);
}

std::int16_t loadLevelFile(const QDir &folder, const QString &fileName, QuestionBank &bank)
{
    const LevelFileReading reading = readLevelFile(folder.filePath(fileName), LevelFileReading::Scope::KeptEntries);
    // Entries are copied before the verdict is checked, so even a refused file replaces the bank's
    // first entries.
    for (qsizetype i = 0; i < reading.entries.size(); ++i) {
        bank.prompts[i] = reading.entries[i].prompt;
        bank.answers[i] = reading.entries[i].answer;
    }
    bank.answered.reset();
    if (!reading.verdict.playable())
        throw LevelFileError(fileName, reading.verdict.reason());
    return reading.verdict.entryCount;
}
