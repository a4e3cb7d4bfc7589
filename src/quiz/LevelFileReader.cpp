#include "LevelFileReader.h"

#include "LevelFileChecks.h"
#include "LevelFileDecoder.h"
#include "LevelFileEncodingDecision.h"
#include "LevelFileLimits.h"
#include "LevelFileSource.h"
#include "LevelFileSplitter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// The fields of the entries the quiz keeps; the encoding is decided on them.
constexpr qsizetype KeptFields = 2 * qsizetype(LevelFileLimits::MaxEntries);

// Splits off the fields the quiz keeps, their bytes deciding the encoding as
// they pass, decodes them and pairs them into entries. While the bytes can
// still decide, the fields wait undecoded; once it is settled, each is
// decoded as soon as it is split off.
void readFields(LevelFileSplitter &splitter, LevelFileEncodingDecision &decision, LevelFileReading &reading)
{
    std::optional<LevelFileDecoder> decoder;
    QList<RawLevelField> waiting;
    const auto decodeWaiting = [&] {
        decoder.emplace(decision.encoding());
        for (const RawLevelField &raw : std::as_const(waiting))
            reading.fields.append(decoder->decode(raw));
        waiting.clear();
    };

    RawLevelField field;
    splitter.setScan(decision.scan());
    for (qsizetype count = 0; count < KeptFields && splitter.next(field); ++count) {
        Utf8Scan *scan = decision.scan();
        splitter.setScan(scan);
        if (scan) {
            waiting.append(field);
            continue;
        }
        if (!decoder)
            decodeWaiting();
        reading.fields.append(decoder->decode(field));
    }
    splitter.setScan(nullptr);
    reading.encoding = decision.encoding();
    if (!decoder)
        decodeWaiting();

    reading.entries.reserve(reading.fields.size() / 2);
    for (qsizetype i = 0; i + 1 < reading.fields.size(); i += 2)
        reading.entries.append({reading.fields[i].text, reading.fields[i + 1].text, reading.fields[i].line});
}

// Fields past the kept ones: counted, never kept nor decoded, so that a
// file of any size costs no more memory than a full one.
void countFieldsPast(LevelFileSplitter &splitter, LevelFileReading &reading)
{
    qint64 line = 0;
    while (splitter.pass(line)) {
        if (reading.fieldsPast++ == 0)
            reading.pastLine = line;
    }
}

void judge(const LevelFileSource &source, LevelFileReading &reading)
{
    LevelFileVerdict &verdict = reading.verdict;
    verdict.entryCount = std::int16_t(reading.entries.size());
    verdict.encoding = reading.encoding;
    verdict.available = int(std::count_if(reading.entries.cbegin(), reading.entries.cend(),
                                          [](const LevelFileEntry &entry) { return !entry.prompt.isEmpty(); }));
    // A read error first: the entries are then only those before it.
    if (source.failed()) {
        verdict.refusal = LevelFileVerdict::Refusal::ReadError;
        verdict.systemError = source.errorString();
    } else if (verdict.available < LevelFileLimits::MinimumAvailable) {
        // With fewer than four prompts no question can be set, and every
        // level start would restart itself without end.
        verdict.refusal = LevelFileVerdict::Refusal::TooFewEntries;
    }
}

} // namespace

LevelFileReading readLevelFile(QIODevice &device, LevelFileReading::Scope scope)
{
    LevelFileReading reading;
    LevelFileSource source(device);
    LevelFileEncodingDecision decision(source.byteOrderMark());
    LevelFileSplitter splitter(source);
    readFields(splitter, decision, reading);
    const bool wholeFile = scope == LevelFileReading::Scope::WholeFile;
    if (wholeFile)
        countFieldsPast(splitter, reading);
    judge(source, reading);
    listProblems(reading, wholeFile);
    return reading;
}

LevelFileFields readEveryField(QIODevice &device)
{
    LevelFileReading reading;
    LevelFileSource source(device);
    LevelFileEncodingDecision decision(source.byteOrderMark());
    LevelFileSplitter splitter(source);
    readFields(splitter, decision, reading);
    LevelFileDecoder decoder(reading.encoding);
    RawLevelField field;
    while (splitter.next(field))
        reading.fields.append(decoder.decode(field));
    return {reading.encoding, std::move(reading.fields)};
}

LevelFileReading readLevelFile(const QString &path, LevelFileReading::Scope scope)
{
    using Refusal = LevelFileVerdict::Refusal;
    LevelFileReading refused;
    LevelFileVerdict &verdict = refused.verdict;
    const QFileInfo info(path);
    if (!info.exists())
        verdict.refusal = Refusal::Missing;
    else if (info.isDir())
        verdict.refusal = Refusal::Folder;
    else if (!info.isFile())
        verdict.refusal = Refusal::NotAFile;

    QFile file(path);
    if (verdict.playable() && !file.open(QIODevice::ReadOnly)) {
        verdict.refusal = info.isReadable() ? Refusal::CannotOpen : Refusal::NoPermission;
        verdict.systemError = file.errorString();
    }
    if (!verdict.playable()) {
        listProblems(refused, false);
        return refused;
    }
    return readLevelFile(file, scope);
}
