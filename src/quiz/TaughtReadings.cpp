#include "TaughtReadings.h"

#include <QFile>

namespace {

// One kanji alone, as a prompt names it: blanks around it and compatibility
// forms do not hide it.
char32_t singleKanji(const QString &prompt)
{
    const QList<uint> characters = prompt.trimmed().normalized(QString::NormalizationForm_KC).toUcs4();
    return characters.size() == 1 ? char32_t(characters.front()) : char32_t(0);
}

} // namespace

const TaughtReadings &TaughtReadings::primarySchool()
{
    static const TaughtReadings table = [] {
        QFile file(QStringLiteral(":/mojinomori/primary_school_readings.txt"));
        const bool opened = file.open(QIODevice::ReadOnly);
        Q_ASSERT_X(opened, "TaughtReadings", "the table is built into the program");
        return TaughtReadings(file.readAll());
    }();
    return table;
}

TaughtReadings::TaughtReadings(QByteArrayView table)
{
    const QString text = QString::fromUtf8(table);
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        const QStringView content = line.trimmed();
        if (content.isEmpty() || content.startsWith(u'#'))
            continue;
        const QStringList fields = content.toString().split(u' ', Qt::SkipEmptyParts);
        const char32_t kanji = singleKanji(fields.front());
        if (kanji == 0)
            continue;
        QStringList &readings = m_readings[kanji];
        for (QString reading : fields.sliced(1)) {
            reading.remove(u'.');
            reading.remove(u'*');
            readings += Readings(reading).compared();
        }
    }
}

QStringList TaughtReadings::of(const QString &prompt) const
{
    return m_readings.value(singleKanji(prompt));
}

Readings askedReadings(const QString &prompt, const QString &answer)
{
    Readings readings(answer);
    readings.accept(TaughtReadings::primarySchool().of(prompt));
    return readings;
}
