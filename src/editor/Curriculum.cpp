#include "Curriculum.h"

#include "quiz/LevelFiles.h"
#include "quiz/Readings.h"
#include "quiz/TaughtReadings.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// The kanji of one character, as a prompt: one code point (also one beyond
// 16 bits), or nothing.
std::optional<char32_t> singleKanji(const QString &prompt)
{
    const QList<uint> points = prompt.trimmed().toUcs4();
    if (points.size() != 1)
        return std::nullopt;
    return char32_t(points.first());
}

QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each kanji's school year, from the shipped level files built in.
const QHash<char32_t, int> &schoolYears()
{
    static const QHash<char32_t, int> years = [] {
        QHash<char32_t, int> out;
        for (int level = 1; level <= LevelCount; ++level) {
            const QByteArray bytes =
                readResource(QStringLiteral(":/mojinomori-editor/school-years/%1").arg(levelFileName(level)));
            for (const LevelEntry &entry : PageReading::read(bytes).entries) {
                if (const std::optional<char32_t> kanji = singleKanji(entry.prompt))
                    out.insert(*kanji, level);
            }
        }
        // 阜 is taught in year 4, but a level file holds at most 201
        // entries, so the shipped set asks it in year 5.
        if (!out.isEmpty())
            out.insert(U'阜', 4);
        return out;
    }();
    return years;
}

// The taught-readings table's readings for each kanji, as written there.
const QHash<char32_t, QStringList> &tableReadings()
{
    static const QHash<char32_t, QStringList> readings = [] {
        QHash<char32_t, QStringList> out;
        const QString text =
            QString::fromUtf8(readResource(QStringLiteral(":/mojinomori/primary_school_readings.txt")));
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString &line : text.split(u'\n')) {
            if (line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
            // A line of several kanji (a place name read as a whole) is no
            // kanji's own.
            if (const std::optional<char32_t> kanji = fields.isEmpty() ? std::nullopt : singleKanji(fields.first()))
                out.insert(*kanji, fields.mid(1));
        }
        return out;
    }();
    return readings;
}

// The shipped set's answers, by prompt, read once for each folder.
QHash<QString, QString> shippedAnswers(const QString &folder)
{
    static QMutex mutex;
    static QHash<QString, QHash<QString, QString>> byFolder;
    const QMutexLocker lock(&mutex);
    if (const auto known = byFolder.constFind(folder); known != byFolder.cend())
        return *known;
    QHash<QString, QString> answers;
    for (int level = 1; !folder.isEmpty() && level <= LevelCount; ++level) {
        const PageReading::FileBytes file = PageReading::load(QDir(folder).filePath(levelFileName(level)));
        for (const LevelEntry &entry : PageReading::read(file.bytes).entries) {
            if (!entry.answer.isEmpty())
                answers.insert(entry.prompt.trimmed(), entry.answer);
        }
    }
    byFolder.insert(folder, answers);
    return answers;
}

// Whether the answer's part `part` (compared as Readings compares) holds a
// reading taught for `kanji`: a word such as シかた (仕方) holds the kanji's
// own reading シ, and a kun reading may be bent (好 す.く: すき).
bool holdsTaughtReading(const QString &part, char32_t kanji, const QStringList &taught)
{
    if (std::any_of(taught.cbegin(), taught.cend(), [&part](const QString &reading) { return part.contains(reading); }))
        return true;
    const QStringList written = tableReadings().value(kanji);
    return std::any_of(written.cbegin(), written.cend(), [&part](const QString &reading) {
        const qsizetype dot = reading.indexOf(u'.');
        if (dot <= 0)
            return false;
        const QStringList stem = Readings(reading.left(dot).remove(u'*')).compared();
        return !stem.isEmpty() && part.size() > stem.first().size() && part.startsWith(stem.first());
    });
}

// The parts of `answer` that hold no reading taught for the kanji `prompt`.
// Remembered for each prompt and answer: the page is checked again at every
// key typed, and a key changes one cell of many.
QStringList untaughtParts(const QString &prompt, const QString &answer)
{
    static QMutex mutex;
    static QHash<QString, QStringList> known;
    const QString key = prompt + u'\n' + answer;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = known.constFind(key); found != known.cend())
            return *found;
    }
    QStringList untaught;
    const std::optional<char32_t> kanji = singleKanji(prompt);
    const QStringList taught = kanji ? TaughtReadings::primarySchool().of(prompt) : QStringList();
    if (!taught.isEmpty()) {
        for (const QString &part : answer.split(u'・', Qt::SkipEmptyParts)) {
            const QStringList compared = Readings(part).compared();
            if (!compared.isEmpty() && !holdsTaughtReading(compared.first(), *kanji, taught))
                untaught << part.trimmed();
        }
    }
    const QMutexLocker lock(&mutex);
    // Bounded, however long the editor runs.
    constexpr qsizetype Remembered = 20000;
    if (known.size() >= Remembered)
        known.clear();
    known.insert(key, untaught);
    return untaught;
}

} // namespace

int Curriculum::schoolYear(const QString &prompt)
{
    const std::optional<char32_t> kanji = singleKanji(prompt);
    return kanji ? schoolYears().value(*kanji) : 0;
}

QStringList Curriculum::taughtReadings(const QString &prompt)
{
    const std::optional<char32_t> kanji = singleKanji(prompt);
    if (!kanji)
        return {};
    QStringList readings = tableReadings().value(*kanji);
    // A reading of narrow use ("*") is no answer to propose to a child.
    readings.removeIf([](const QString &reading) { return reading.contains(u'*'); });
    for (QString &reading : readings)
        reading.remove(u'.');
    return readings;
}

Curriculum::Proposal Curriculum::propose(const QString &prompt, const QString &shippedFolder)
{
    if (const QString shipped = shippedAnswers(shippedFolder).value(prompt.trimmed()); !shipped.isEmpty())
        return {shipped, true};
    QString answer;
    for (const QString &reading : taughtReadings(prompt)) {
        const QString longer = answer.isEmpty() ? reading : answer + u'・' + reading;
        if (longer.size() <= ProposedLength)
            answer = longer;
    }
    return {answer, false};
}

QList<PageReading::Problem> Curriculum::notes(int level, const LevelEntries &entries)
{
    QList<PageReading::Problem> out;
    for (int row = 0; row < entries.size(); ++row) {
        const LevelEntry &entry = entries.at(row);
        const int year = schoolYear(entry.prompt);
        const QString kanji = entry.prompt.trimmed();
        if (year == 0) {
            // One kanji, but none of the grade table's: a word, kana or a
            // letter may be what the teacher means to ask.
            if (const std::optional<char32_t> other = singleKanji(entry.prompt);
                other && QChar::script(*other) == QChar::Script_Han) {
                out.append({PageReading::Severity::Note,
                            {row},
                            tr("%1 is not among the kanji taught in primary school. Children may not have met "
                               "it; leave it if your class has.")
                                .arg(kanji),
                            row + 1});
            }
            continue;
        }
        if (year > level) {
            out.append({PageReading::Severity::Note,
                        {row},
                        tr("%1 is taught in year %2, after this level. Children of year %3 may not have met it "
                           "yet; leave it if your class has.")
                            .arg(kanji)
                            .arg(year)
                            .arg(level),
                        row + 1});
        }
        // A word that holds a taught reading counts as taught.
        if (const QStringList untaught = untaughtParts(kanji, entry.answer); !untaught.isEmpty()) {
            out.append({PageReading::Severity::Note,
                        {row},
                        tr("%1 is not read %2 in primary school (it is read %3). The quiz accepts it all the "
                           "same; keep it if your class has learnt it.")
                            .arg(kanji, untaught.join(u'・'), taughtReadings(kanji).join(u'・')),
                        row + 1});
        }
    }
    return out;
}
