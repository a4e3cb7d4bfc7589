/*
 * Indexes a table of taught readings by kanji, for an answer to accept besides its own readings.
 * The constructor keeps the table's bytes and records only where each kanji's readings lie; of()
 * decodes and splits that span when a prompt asks for it. primarySchool builds the one shared
 * table from the program's resources on its first call.
 */
#include "TaughtReadings.h"

#include <QFile>

namespace {

// One kanji alone, as a prompt names it: blanks around it and compatibility
// forms do not hide it.
char32_t singleKanji(QStringView prompt)
{
    // NFKC first, so a compatibility form counts as its one unified kanji; anything but one
    // character gives 0, which no line is indexed under.
    const QList<uint> characters = normalizedKc(prompt.trimmed().toString()).toUcs4();
    return characters.size() == 1 ? char32_t(characters.front()) : char32_t(0);
}

// The one character a table's first field names, or 0 for none or several.
char32_t kanjiOfLine(QByteArrayView field)
{
    const QString text = QString::fromUtf8(field);
    if (text.size() == 1)
        return text.front().unicode();
    if (text.size() == 2 && text.front().isHighSurrogate() && text.back().isLowSurrogate())
        return QChar::surrogateToUcs4(text.front(), text.back());
    return 0;
}

} // namespace

const TaughtReadings &TaughtReadings::primarySchool()
{
    static const TaughtReadings table = [] {
        QFile file(QStringLiteral(":/mojinomori/primary_school_readings.txt"));
        const bool opened = file.open(QIODevice::ReadOnly);
        // Q_ASSERT_X does nothing in a release build; there a file that fails to open reads as
        // empty, and every lookup finds nothing.
        Q_ASSERT_X(opened, "TaughtReadings", "the table is built into the program");
        return TaughtReadings(file.readAll());
    }();
    return table;
}

TaughtReadings::TaughtReadings(QByteArray table)
    : m_table(std::move(table))
{
    const QByteArrayView text(m_table);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start).trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) {
            qsizetype blank = line.indexOf(' ');
            if (blank < 0)
                blank = line.size();
            const char32_t kanji = kanjiOfLine(line.first(blank));
            // The span starts just past the kanji field, blank included: for a line "教 キョウ" it
            // covers " キョウ", whose leading blank tokenize skips. A kanji on a later line replaces
            // its earlier one.
            if (kanji != 0)
                m_lines.insert(kanji, {line.data() - text.data() + blank, line.size() - blank});
        }
        start = end + 1;
    }
}

QStringList TaughtReadings::of(const QString &prompt) const
{
    const auto found = m_lines.constFind(singleKanji(prompt));
    if (found == m_lines.cend())
        return {};
    const auto [start, length] = *found;
    QStringList readings;
    const QString line = QString::fromUtf8(QByteArrayView(m_table).sliced(start, length));
    for (const QStringView field : QStringView(line).tokenize(u' ', Qt::SkipEmptyParts)) {
        QString reading = field.toString();
        // Only the markers go: おし.える counts as おしえる, and a starred reading as a plain one.
        reading.remove(u'.');
        reading.remove(u'*');
        // Through Readings, so キョウ is kept as きょう, and a field holding ・ gives each of its parts.
        readings += Readings(reading).compared();
    }
    return readings;
}

Readings askedReadings(const QString &prompt, const QString &answer)
{
    return askedReadings(prompt, Readings(answer));
}

Readings askedReadings(const QString &prompt, Readings answer)
{
    answer.accept(TaughtReadings::primarySchool().of(prompt));
    return answer;
}
