#include "LevelFileChecks.h"

#include "LevelFileReading.h"
#include "Readings.h"
#include "TaughtReadings.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Texts of one file by their text. Qt hashes a QString key with a seeded
// hash made to withstand chosen keys, which made most of the time of a
// page's check; a file is the teacher's own, so the standard library's
// plain hash of the characters serves.
struct TextHash
{
    size_t operator()(const QString &text) const noexcept
    {
        const QStringView view(text);
        return std::hash<std::u16string_view>{}(std::u16string_view(view.utf16(), size_t(view.size())));
    }
};
template <typename T>
using TextMap = std::unordered_map<QString, T, TextHash>;

using Issue = LevelFileProblem::Issue;
using Problem = LevelFileProblem;

// Width in half-width columns, as the fixed-pitch Gothic font draws it: the
// characters that take one byte in code page 932 (ASCII, half-width
// katakana) take one column, all others two.
int columns(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
    return width;
}

bool isKana(uint c)
{
    return (c >= 0x3041 && c <= 0x30FF)  // hiragana, katakana, ・ and ー
        || (c >= 0xFF65 && c <= 0xFF9F); // half-width katakana
}

bool isKanji(uint c)
{
    return c == 0x3005                     // 々
        || (c >= 0x3400 && c <= 0x9FFF)    // CJK ideographs and extension A
        || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
        || (c >= 0x20000 && c <= 0x3FFFF); // the further extensions
}

// A prompt of a few kana over an answer with a kanji: most likely the two
// columns the wrong way round. One or two kana may well be a prompt.
bool looksSwapped(const QString &prompt, const QString &answer)
{
    const QList<uint> characters = prompt.toUcs4();
    const QList<uint> answerCharacters = answer.toUcs4();
    return characters.size() > 2 && std::all_of(characters.cbegin(), characters.cend(), isKana)
        && std::any_of(answerCharacters.cbegin(), answerCharacters.cend(), isKanji);
}

bool hasFullWidthComma(const QString &text)
{
    return text.contains(u'、') || text.contains(u'，') || text.contains(u'､');
}

Problem problem(Issue issue, qint64 line = 0, QString text = {}, qint64 otherLine = 0, qint64 count = 0)
{
    Problem p;
    p.issue = issue;
    p.line = line;
    p.text = std::move(text);
    p.otherLine = otherLine;
    p.count = count;
    return p;
}

// Where a field stands on its line, and how many fields the line has.
struct Place
{
    qsizetype column = 0;
    qsizetype onLine = 0;
};

QList<Place> placesOf(const QList<LevelField> &fields)
{
    QList<Place> places(fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        places[i].column = (i > 0 && fields[i - 1].line == fields[i].line) ? places[i - 1].column + 1 : 0;
    for (qsizetype i = fields.size(); i-- > 0;) {
        const bool lastOnLine = i + 1 == fields.size() || fields[i + 1].line != fields[i].line;
        places[i].onLine = lastOnLine ? places[i].column + 1 : places[i + 1].onLine;
    }
    return places;
}

// The lines of the fields that match.
template <typename Predicate>
QList<qint64> linesWhere(const QList<LevelField> &fields, Predicate matches)
{
    QList<qint64> lines;
    for (const LevelField &field : fields) {
        if (matches(field) && (lines.isEmpty() || lines.last() != field.line))
            lines.append(field.line);
    }
    return lines;
}

// Lines whose text did not come through: UTF-8 in a Shift-JIS file, bytes
// the encoding lacks. A Shift-JIS field is valid UTF-8 only by rare chance,
// so UTF-8 lines are named only where bytes the file cannot hold show that
// it mixes encodings.
struct Garbled
{
    QList<qint64> utf8;
    QList<qint64> undecodable;

    explicit Garbled(const QList<LevelField> &fields)
    {
        undecodable = linesWhere(fields, [](const LevelField &f) { return f.undecodable; });
        if (undecodable.isEmpty())
            return;
        utf8 = linesWhere(fields, [](const LevelField &f) { return f.utf8; });
        undecodable =
            linesWhere(fields, [this](const LevelField &f) { return f.undecodable && !utf8.contains(f.line); });
    }

    [[nodiscard]] bool contains(qint64 line) const { return utf8.contains(line) || undecodable.contains(line); }
};

// Garbled text and tabs, each told once for the whole file with its lines:
// they come from how the file was saved, not from a line.
void checkWholeFile(const LevelFileReading &reading, const Garbled &garbled, QList<Problem> &problems)
{
    if (!garbled.utf8.isEmpty()) {
        Problem p = problem(Issue::Utf8Lines);
        p.lines = garbled.utf8;
        problems.append(p);
    }
    if (!garbled.undecodable.isEmpty()) {
        Problem p = problem(Issue::Undecodable);
        p.lines = garbled.undecodable;
        p.encoding = reading.encoding;
        problems.append(p);
    }
    const QList<qint64> tabs = linesWhere(reading.fields, [](const LevelField &f) { return f.text.contains(u'\t'); });
    if (!tabs.isEmpty()) {
        Problem p = problem(Issue::TabSeparated);
        p.lines = tabs;
        problems.append(p);
    }
}

// Lines whose fields do not make the one entry a line is meant to hold.
void checkLines(const QList<LevelField> &fields, const QList<Place> &places, QList<Problem> &problems)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (places[i].column != 0)
            continue;
        const qsizetype count = places[i].onLine;
        const LevelField &last = fields[i + count - 1];
        if (count >= 3 && count % 2 == 1) {
            problems.append(problem(last.text.isEmpty() ? Issue::EmptyExtraField : Issue::ExtraField, last.line,
                                    last.text, 0, count));
        } else if (count == 1 && hasFullWidthComma(last.text)) {
            problems.append(problem(Issue::NoComma, last.line, last.text));
        }
    }
}

// A prompt or an answer: too wide for its box, or a repeat of an earlier one.
void checkText(const LevelField &field, int boxWidth, Issue tooLong, Issue repeated, TextMap<qint64> &seen,
               QList<Problem> &problems)
{
    if (columns(field.text) > 2 * boxWidth)
        problems.append(problem(tooLong, field.line, field.text));
    if (const auto [earlier, first] = seen.try_emplace(field.text, field.line); !first)
        problems.append(problem(repeated, field.line, field.text, earlier->second));
}

// Each entry as the program pairs it. An entry paired against the teacher's
// lines, or garbled, gets that said and nothing about its texts, which are
// not what the teacher wrote.
void checkEntries(const QList<LevelField> &fields, const QList<Place> &places, const Garbled &garbled,
                  qsizetype entryCount, QList<Problem> &problems)
{
    TextMap<qint64> promptLines;
    TextMap<qint64> answerLines;
    for (qsizetype i = 0; i < entryCount; ++i) {
        const LevelField &prompt = fields[2 * i];
        const LevelField &answer = fields[2 * i + 1];
        if (prompt.text.isEmpty()) {
            // Never asked and never offered: its answer cannot clash either.
            problems.append(problem(Issue::EmptyPrompt, prompt.line));
            continue;
        }
        if (answer.line != prompt.line || places[2 * i].column % 2 == 1) {
            Problem p = problem(answer.line != prompt.line ? Issue::SplitEntry : Issue::OffsetEntry, prompt.line,
                                prompt.text, answer.line);
            p.otherText = answer.text;
            problems.append(p);
            continue;
        }
        if (garbled.contains(prompt.line))
            continue;
        if (looksSwapped(prompt.text, answer.text)) {
            Problem p = problem(Issue::LooksSwapped, prompt.line, prompt.text);
            p.otherText = answer.text;
            problems.append(p);
            continue;
        }
        checkText(prompt, Problem::PromptBoxWidth, Issue::PromptTooLong, Issue::RepeatedPrompt, promptLines, problems);
        if (answer.text.isEmpty())
            problems.append(problem(Issue::EmptyAnswer, answer.line, prompt.text));
        else
            checkText(answer, Problem::ChoiceBoxWidth, Issue::AnswerTooLong, Issue::RepeatedAnswer, answerLines,
                      problems);
    }
}

// The readings of each entry's answer, as offered beside another entry and
// as asked, with those taught for its prompt's kanji; and the entries by
// each reading of either kind. A reading is numbered the first time it is
// met, so that each text is hashed once; number 0 stands for none at all.
class EntryReadings
{
public:
    explicit EntryReadings(qsizetype entries)
    {
        // About two readings an answer, and the few taught for its kanji.
        offered.reserve(entries);
        asked.reserve(entries);
        m_numbers.reserve(4 * size_t(entries));
        m_numbers.try_emplace(QString(), 0);
        m_byOffered.resize(1);
        m_byAsked.resize(1);
    }

    QList<Readings> offered;
    QList<Readings> asked;

    void add(const LevelFileEntry &entry)
    {
        const qsizetype i = offered.size();
        offered.append(Readings(entry.answer));
        asked.append(askedReadings(entry.prompt, offered[i]));
        m_offeredNumbers.append(numbers(offered[i].compared()));
        m_askedNumbers.append(numbers(asked[i].accepted()));
        if (entry.prompt.isEmpty())
            return; // never asked, never offered
        for (const qsizetype number : std::as_const(m_offeredNumbers[i]))
            m_byOffered[number].append(i);
        for (const qsizetype number : std::as_const(m_askedNumbers[i]))
            m_byAsked[number].append(i);
        // An answer without any reading is asked beside such ones.
        if (asked[i].compared().isEmpty() && !m_askedNumbers[i].contains(0))
            m_byAsked[0].append(i);
    }

    // For each entry before `later`: how many of `later`'s readings it
    // accepts when asked, and how many of its own `later` accepts. Counted
    // through the entries by reading, for a page whose answers all share
    // one reading has every pair to compare.
    void countAccepted(qsizetype later)
    {
        m_acceptedOfLater.assign(size_t(later), 0);
        m_acceptedByLater.assign(size_t(later), 0);
        const auto count = [later](const QList<qsizetype> &entries, std::vector<qsizetype> &counts) {
            for (const qsizetype earlier : entries) {
                if (earlier < later)
                    ++counts[size_t(earlier)];
            }
        };
        for (const qsizetype number : m_offeredNumbers[later])
            count(m_byAsked[number], m_acceptedOfLater);
        for (const qsizetype number : m_askedNumbers[later])
            count(m_byOffered[number], m_acceptedByLater);
        // An answer without any reading is asked beside such ones.
        if (asked[later].compared().isEmpty() && !m_askedNumbers[later].contains(0))
            count(m_byOffered[0], m_acceptedByLater);
    }
    // After countAccepted(later): offered[later].areReadingsOf(asked[earlier]).
    [[nodiscard]] bool isLaterReadingOf(qsizetype later, qsizetype earlier) const
    {
        return m_acceptedOfLater[size_t(earlier)] == m_offeredNumbers[later].size();
    }
    // After countAccepted(later): offered[earlier].areReadingsOf(asked[later]).
    [[nodiscard]] bool isReadingOfLater(qsizetype earlier) const
    {
        return m_acceptedByLater[size_t(earlier)] == m_offeredNumbers[earlier].size();
    }

private:
    // The readings' numbers, each once, or {0} for none.
    QList<qsizetype> numbers(const QStringList &readings)
    {
        if (readings.isEmpty())
            return {0};
        QList<qsizetype> found;
        found.reserve(readings.size());
        for (const QString &reading : readings) {
            qsizetype &number = m_numbers[reading]; // 0 if new: no reading is empty
            if (number == 0) {
                number = qsizetype(m_numbers.size()) - 1;
                m_byOffered.emplaceBack();
                m_byAsked.emplaceBack();
            }
            if (!found.contains(number)) // し・シ is one reading: counted once
                found.append(number);
        }
        return found;
    }

    TextMap<qsizetype> m_numbers;
    QList<QList<qsizetype>> m_offeredNumbers;
    QList<QList<qsizetype>> m_askedNumbers;
    QList<QList<qsizetype>> m_byOffered; // by number: the entries offered with that reading
    QList<QList<qsizetype>> m_byAsked;   // by number: the entries that accept it when asked
    std::vector<qsizetype> m_acceptedOfLater;
    std::vector<qsizetype> m_acceptedByLater;
};

// Answers that the quiz leaves out of another entry's choices, because they
// are readings of its answer or readings taught for its kanji: each pair
// once, on the line of the one left out, or of the later one when each is
// left out of the other's. The same text twice is told as a repeated answer
// already. A file has tens of thousands of pairs: each is told by counts of
// the readings its entries share, not by comparing their texts.
void checkSharedReadings(const QList<LevelFileEntry> &entries, QList<Problem> &problems)
{
    EntryReadings readings(entries.size());
    for (qsizetype later = 0; later < entries.size(); ++later) {
        readings.add(entries[later]);
        if (entries[later].prompt.isEmpty())
            continue;
        readings.countAccepted(later);
        for (qsizetype earlier = 0; earlier < later; ++earlier) {
            qsizetype offered = later;
            qsizetype asked = earlier;
            if (!readings.isLaterReadingOf(later, earlier)) {
                if (!readings.isReadingOfLater(earlier))
                    continue;
                std::swap(offered, asked);
            }
            if (entries[earlier].answer == entries[later].answer)
                continue;
            const bool ofTheAnswer = readings.offered[offered].areReadingsOf(Readings(entries[asked].answer));
            Problem p = problem(ofTheAnswer ? Issue::SharedReading : Issue::TaughtReading, entries[offered].line,
                                entries[offered].prompt, entries[asked].line);
            p.otherText = entries[offered].answer;
            p.askedPrompt = entries[asked].prompt;
            p.askedAnswer = entries[asked].answer;
            problems.append(p);
        }
    }
}

// What the program read, told against the teacher's lines.
void checkFields(const LevelFileReading &reading, QList<Problem> &problems)
{
    const QList<LevelField> &fields = reading.fields;
    const QList<Place> places = placesOf(fields);
    const Garbled garbled(fields);

    checkWholeFile(reading, garbled, problems);
    for (const LevelField &field : fields) {
        if (field.truncated)
            problems.append(problem(Issue::FieldTooLong, field.line));
    }
    if (fields.size() % 2 == 1)
        problems.append(problem(Issue::LonePrompt, fields.last().line, fields.last().text));
    if (reading.fieldsPast > 0)
        problems.append(problem(Issue::PastLimit, reading.pastLine, {}, 0, reading.entriesPast()));
    checkLines(fields, places, problems);
    checkEntries(fields, places, garbled, reading.entries.size(), problems);
    checkSharedReadings(reading.entries, problems);
}

} // namespace

void listProblems(LevelFileReading &reading, bool fields)
{
    QList<Problem> &problems = reading.problems;
    problems.clear();
    if (fields)
        checkFields(reading, problems);
    if (!reading.verdict.playable()) {
        Problem refused = problem(Issue::Refused, 0, reading.verdict.reason());
        refused.refusal = reading.verdict.refusal;
        problems.append(refused);
    }
    std::stable_sort(problems.begin(), problems.end(), [](const Problem &a, const Problem &b) {
        const auto key = [](const Problem &p) {
            if (p.concernsTheText())
                return qint64(-1);
            return p.line == 0 ? std::numeric_limits<qint64>::max() : p.line;
        };
        return key(a) < key(b);
    });
}
