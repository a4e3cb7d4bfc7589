#include "PageReading.h"

#include "LevelText.h"
#include "quiz/LevelFileReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace PageReading {

namespace {

LevelFileReading readBytes(const QByteArray &bytes)
{
    QByteArray shared = bytes; // QBuffer wants a pointer; reading it never detaches the bytes
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    return readLevelFile(buffer);
}

// The check of a reading, each problem on the rows `rowsOn` finds for a line.
Check fromReading(const LevelFileReading &reading, const std::function<QList<int>(qint64)> &rowsOn)
{
    Check check;
    check.playable = reading.verdict.playable();
    check.refusal = reading.verdict.reason();
    check.entryCount = reading.verdict.entryCount;
    check.entriesPast = reading.entriesPast();
    for (const LevelFileProblem &found : reading.problems) {
        if (found.issue == LevelFileProblem::Issue::Refused)
            continue; // told as the refusal
        Problem problem;
        // With the refusal told apart, what is left is a note or a warning.
        problem.severity = found.severity() == LevelFileProblem::Severity::Note ? Severity::Note : Severity::Warning;
        problem.message = found.message();
        problem.line = found.line;
        if (found.line > 0)
            problem.rows += rowsOn(found.line);
        for (const qint64 line : found.lines)
            problem.rows += rowsOn(line);
        std::sort(problem.rows.begin(), problem.rows.end());
        problem.rows.erase(std::unique(problem.rows.begin(), problem.rows.end()), problem.rows.end());
        check.problems.append(problem);
    }
    return check;
}

} // namespace

FileBytes load(const QString &path)
{
    FileBytes file;
    QFile device(path);
    if (!QFileInfo(path).isFile() || !device.open(QIODevice::ReadOnly)) {
        // The quiz's own verdict on the path tells why, in its words; it
        // reads no byte of a path it cannot open.
        const LevelFileVerdict verdict = readLevelFile(path, LevelFileReading::Scope::KeptEntries).verdict;
        file.exists = verdict.refusal != LevelFileVerdict::Refusal::Missing;
        file.failure = verdict.wasRead() ? device.errorString() : verdict.reason();
        return file;
    }
    file.exists = true;
    file.modified = device.fileTime(QFileDevice::FileModificationTime);
    file.bytes = device.readAll();
    if (device.error() != QFileDevice::NoError) {
        LevelFileVerdict verdict;
        verdict.refusal = LevelFileVerdict::Refusal::ReadError;
        verdict.systemError = device.errorString();
        file.failure = verdict.reason();
        file.bytes.clear();
    }
    return file;
}

Contents read(const QByteArray &bytes)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    const LevelFileFields every = readEveryField(buffer);
    Contents contents;
    contents.encoding = every.encoding;
    for (qsizetype i = 0; i < every.fields.size(); i += 2) {
        const LevelField &prompt = every.fields[i];
        const LevelField answer = every.fields.value(i + 1, LevelField{{}, prompt.line});
        contents.entries.append(LevelEntry{prompt.text, answer.text});
        contents.promptLines.append(prompt.line);
        contents.answerLines.append(answer.line);
        contents.truncated = contents.truncated || prompt.truncated || answer.truncated;
    }
    return contents;
}

Contents readKept(const QByteArray &bytes)
{
    QByteArray shared = bytes;
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    const LevelFileReading reading = readLevelFile(buffer, LevelFileReading::Scope::KeptEntries);
    Contents contents;
    contents.encoding = reading.encoding;
    for (qsizetype i = 0; i < reading.entries.size(); ++i) {
        contents.entries.append(LevelEntry{reading.entries[i].prompt, reading.entries[i].answer});
        contents.promptLines.append(reading.entries[i].line);
        contents.answerLines.append(reading.fields.at(2 * i + 1).line);
    }
    return contents;
}

Check check(const LevelEntries &entries)
{
    // Saving writes row r as line r + 1.
    return fromReading(readBytes(LevelText::utf8(entries)), [](qint64 line) { return QList<int>{int(line - 1)}; });
}

Check checkFile(const QByteArray &bytes, const Contents &contents)
{
    // A problem's line marks the entries whose prompt or answer is on it; a
    // line of neither (a lone field, a blank) the entry before it.
    const auto rowsOn = [&contents](qint64 line) {
        QList<int> rows;
        const auto first = std::lower_bound(contents.promptLines.cbegin(), contents.promptLines.cend(), line);
        const auto row = int(first - contents.promptLines.cbegin());
        if (row > 0 && contents.answerLines.at(row - 1) == line && contents.promptLines.at(row - 1) != line)
            rows.append(row - 1);
        for (int r = row; r < contents.promptLines.size() && contents.promptLines.at(r) == line; ++r)
            rows.append(r);
        if (rows.isEmpty() && row > 0)
            rows.append(row - 1);
        return rows;
    };
    return fromReading(readBytes(bytes), rowsOn);
}

QString encodingName(LevelFileEncoding encoding)
{
    return ::encodingName(encoding);
}

} // namespace PageReading
