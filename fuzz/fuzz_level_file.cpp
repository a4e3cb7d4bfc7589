// Feeds arbitrary bytes to the one reading of a level file, as a teacher's
// editor or a damaged disk might: it must never crash, never keep more than
// 201 entries, and never keep a field longer than its limit. Whatever
// encoding it decides on, the text it hands out is well-formed, and a file
// it took for UTF-8 without a byte order mark decodes without a bad byte in
// the entries the quiz keeps. Read to the end, it finds the same entries and
// verdict as the quiz's shorter reading, and its problems are in order, each
// with its words; its shared-reading notes are every pair isReadingOf finds.
// An editor's reading of every field agrees with it.
#include "quiz/LevelFileLimits.h"
#include "quiz/LevelFileReader.h"
#include "quiz/Readings.h"

#include <QBuffer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

LevelFileReading read(const QByteArray &bytes, LevelFileReading::Scope scope)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLevelFile(buffer, scope);
}

void checkFields(const LevelFileReading &reading)
{
    const qsizetype kept = 2 * qsizetype(LevelFileLimits::MaxEntries);
    check(reading.fields.size() <= kept);
    check(reading.fieldsPast == 0 || reading.fields.size() == kept);
    check(reading.entries.size() == reading.fields.size() / 2);
    check(reading.verdict.entryCount == reading.entries.size());
    qint64 line = 1;
    for (qsizetype i = 0; i < reading.fields.size(); ++i) {
        const LevelField &field = reading.fields[i];
        check(field.line >= line);
        line = field.line;
        check(field.text.size() <= LevelFileLimits::MaxFieldBytes);
        check(QStringView(field.text).isValidUtf16());
        check(reading.encoding != LevelFileEncoding::Utf8 || !field.undecodable);
        check(!field.utf8 || reading.encoding == LevelFileEncoding::ShiftJis);
        const LevelFileEntry *entry = i / 2 < reading.entries.size() ? &reading.entries[i / 2] : nullptr;
        check(!entry || field.text == (i % 2 == 0 ? entry->prompt : entry->answer));
        check(!entry || i % 2 == 1 || entry->line == field.line);
    }
    check(reading.fieldsPast == 0 || reading.pastLine >= line);
}

// Text first, then by line, the refusal last; each told in words, and the
// refusal there exactly when the verdict refuses.
void checkProblems(const LevelFileReading &reading)
{
    qint64 previous = -1;
    qsizetype refusals = 0;
    for (const LevelFileProblem &problem : reading.problems) {
        const qint64 key = problem.concernsTheText() ? -1 : problem.line == 0 ? INT64_MAX : problem.line;
        check(key >= previous);
        previous = key;
        check(!problem.message().isEmpty());
        check(problem.concernsTheText() == !problem.lines.isEmpty());
        if (problem.issue == LevelFileProblem::Issue::Refused) {
            ++refusals;
            check(problem.message() == reading.verdict.reason());
        }
    }
    check(refusals == (reading.verdict.playable() ? 0 : 1));
    check((reading.exitStatus() == 2) == !reading.verdict.playable());
}

// The shared-reading notes are the pairs isReadingOf finds, every pair of
// entries compared, as (line left out, line asked). Only for files of a few
// entries: the pairs of a full file would slow the fuzzing tenfold, and
// what the check skips does not depend on the count.
void checkSharedReadings(const LevelFileReading &reading)
{
    constexpr qsizetype MaxEntriesCompared = 40;
    const QList<LevelFileEntry> &entries = reading.entries;
    if (entries.size() > MaxEntriesCompared)
        return;
    using Pair = std::pair<qint64, qint64>;
    QList<Pair> expected;
    for (qsizetype later = 1; later < entries.size(); ++later) {
        for (qsizetype earlier = 0; earlier < later; ++earlier) {
            const LevelFileEntry &a = entries[later];
            const LevelFileEntry &b = entries[earlier];
            if (a.prompt.isEmpty() || b.prompt.isEmpty() || a.answer == b.answer)
                continue;
            if (isReadingOf(a.answer, b.answer))
                expected.append({a.line, b.line});
            else if (isReadingOf(b.answer, a.answer))
                expected.append({b.line, a.line});
        }
    }
    QList<Pair> found;
    for (const LevelFileProblem &problem : reading.problems) {
        if (problem.issue == LevelFileProblem::Issue::SharedReading)
            found.append({problem.line, problem.otherLine});
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    check(found == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    const LevelFileReading whole = read(bytes, LevelFileReading::Scope::WholeFile);
    checkFields(whole);
    checkProblems(whole);
    checkSharedReadings(whole);

    // The quiz's reading stops after the kept entries, and finds the same.
    const LevelFileReading kept = read(bytes, LevelFileReading::Scope::KeptEntries);
    check(kept.fieldsPast == 0);
    check(kept.encoding == whole.encoding && kept.verdict.encoding == whole.encoding);
    check(kept.fields.size() == whole.fields.size());
    for (qsizetype i = 0; i < kept.fields.size(); ++i)
        check(kept.fields[i].text == whole.fields[i].text && kept.fields[i].line == whole.fields[i].line);
    check(kept.verdict.refusal == whole.verdict.refusal && kept.verdict.available == whole.verdict.available);
    check(kept.problems.size() == (kept.verdict.playable() ? 0 : 1));

    // An editor's reading of every field: the same encoding and kept fields,
    // and as many more as the whole reading counted.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const LevelFileFields every = readEveryField(buffer);
    check(every.encoding == whole.encoding);
    check(every.fields.size() == whole.fields.size() + whole.fieldsPast);
    for (qsizetype i = 0; i < whole.fields.size(); ++i)
        check(every.fields[i].text == whole.fields[i].text && every.fields[i].line == whole.fields[i].line);
    for (const LevelField &field : every.fields)
        check(QStringView(field.text).isValidUtf16() && field.text.size() <= LevelFileLimits::MaxFieldBytes);
    check(whole.fieldsPast == 0 || every.fields[whole.fields.size()].line == whole.pastLine);
    return 0;
}
