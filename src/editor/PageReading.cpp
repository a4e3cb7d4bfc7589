#include "PageReading.h"

#include "LevelFileCheck.h"
#include "LevelText.h"
#include "quiz/LevelFileParser.h"
#include "quiz/LevelFiles.h"
#include "quiz/QuestionBank.h"

#include <QBuffer>
#include <QFile>

namespace PageReading {

namespace {

Severity severityOf(LevelFileCheck::Severity severity)
{
    switch (severity) {
    case LevelFileCheck::Severity::Note:
        return Severity::Note;
    case LevelFileCheck::Severity::Warning:
        return Severity::Warning;
    case LevelFileCheck::Severity::Refusal:
        return Severity::Refusal;
    }
    return Severity::Refusal;
}

} // namespace

FileBytes load(const QString &path)
{
    // The quiz's own verdict on the path tells why a file cannot be read,
    // in its words.
    QuestionBank bank;
    const LevelFileVerdict verdict = readLevelFile(path, bank);
    FileBytes file;
    file.exists = verdict.refusal != LevelFileVerdict::Refusal::Missing;
    if (!verdict.wasRead() || verdict.refusal == LevelFileVerdict::Refusal::ReadError) {
        file.failure = verdict.reason();
        return file;
    }
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.failure = device.errorString();
        return file;
    }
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
    LevelFileParser parser(buffer);
    Contents contents;
    contents.encoding = parser.encoding();
    LevelField prompt;
    LevelField answer;
    while (parser.readField(prompt)) {
        if (!parser.readField(answer))
            answer = LevelField{};
        contents.entries.append(LevelEntry{prompt.text, answer.text});
    }
    return contents;
}

Check check(const LevelEntries &entries)
{
    QByteArray bytes = LevelText::utf8(entries);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const LevelFileCheck::Report report = LevelFileCheck::checkDevice(buffer);

    Check check;
    check.playable = report.verdict.playable();
    check.refusal = report.verdict.reason();
    check.entryCount = report.verdict.entryCount;
    for (const LevelFileCheck::Problem &found : report.problems) {
        if (found.issue == LevelFileCheck::Issue::Refused)
            continue; // told as the refusal
        Problem problem;
        problem.severity = severityOf(found.severity());
        problem.message = found.message();
        if (found.line > 0)
            problem.rows.append(int(found.line - 1));
        for (const qint64 line : found.lines)
            problem.rows.append(int(line - 1));
        check.problems.append(problem);
    }
    return check;
}

QString encodingName(LevelFileEncoding encoding) { return LevelFileCheck::encodingName(encoding); }

} // namespace PageReading
