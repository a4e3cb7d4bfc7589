#include "PageReading.h"

#include "LevelText.h"
#include "quiz/LevelFileReader.h"

#include <QBuffer>
#include <QFile>

namespace PageReading {

FileBytes load(const QString &path)
{
    // The quiz's own verdict on the path tells why a file cannot be read,
    // in its words.
    const LevelFileVerdict verdict = readLevelFile(path, LevelFileReading::Scope::KeptEntries).verdict;
    FileBytes file;
    file.exists = verdict.refusal != LevelFileVerdict::Refusal::Missing;
    if (!verdict.wasRead() || verdict.refusal == LevelFileVerdict::Refusal::ReadError) {
        file.failure = verdict.reason();
        return file;
    }
    // Read again for the bytes; only a file changed in between fails here.
    QFile device(path);
    if (device.open(QIODevice::ReadOnly))
        file.bytes = device.readAll();
    if (device.error() != QFileDevice::NoError)
        file.failure = device.errorString();
    return file;
}

Contents read(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const LevelFileFields every = readEveryField(buffer);
    Contents contents;
    contents.encoding = every.encoding;
    for (qsizetype i = 0; i < every.fields.size(); i += 2)
        contents.entries.append(LevelEntry{every.fields[i].text, every.fields.value(i + 1).text});
    return contents;
}

Check check(const LevelEntries &entries)
{
    QByteArray bytes = LevelText::utf8(entries);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const LevelFileReading reading = readLevelFile(buffer);

    Check check;
    check.playable = reading.verdict.playable();
    check.refusal = reading.verdict.reason();
    check.entryCount = reading.verdict.entryCount;
    for (const LevelFileProblem &found : reading.problems) {
        if (found.issue == LevelFileProblem::Issue::Refused)
            continue; // told as the refusal
        Problem problem;
        // With the refusal told apart, what is left is a note or a warning.
        problem.severity = found.severity() == LevelFileProblem::Severity::Note ? Severity::Note : Severity::Warning;
        problem.message = found.message();
        if (found.line > 0)
            problem.rows.append(int(found.line - 1));
        for (const qint64 line : found.lines)
            problem.rows.append(int(line - 1));
        check.problems.append(problem);
    }
    return check;
}

QString encodingName(LevelFileEncoding encoding)
{
    return ::encodingName(encoding);
}

} // namespace PageReading
