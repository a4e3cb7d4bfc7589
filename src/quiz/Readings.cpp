#include "Readings.h"

#include <algorithm>

namespace {

constexpr QChar ReadingSeparator = u'・';

// ァ..ヶ and the iteration marks ヽヾ sit 0x60 above their hiragana; ヷ..ヺ
// have none and stay.
char16_t foldToHiragana(char16_t c)
{
    const bool hasHiragana = (c >= u'ァ' && c <= u'ヶ') || c == u'ヽ' || c == u'ヾ';
    return hasHiragana ? char16_t(c - 0x60) : c;
}

QString foldedToHiragana(QStringView reading)
{
    QString folded(reading.size(), Qt::Uninitialized);
    std::transform(reading.begin(), reading.end(), folded.begin(),
                   [](QChar c) { return QChar(foldToHiragana(c.unicode())); });
    return folded;
}

} // namespace

Readings::Readings(const QString &text)
{
    // Text already in NFKC, as kana and kanji are, comes back shared: no copy.
    const QString normalized = text.normalized(QString::NormalizationForm_KC);
    // Its parts between ・, trimmed, the empty ones left out.
    for (const QStringView part : QStringView(normalized).tokenize(ReadingSeparator)) {
        if (const QStringView reading = part.trimmed(); !reading.isEmpty())
            m_readings.append(foldedToHiragana(reading));
    }
}

bool Readings::areReadingsOf(const Readings &answer) const
{
    // A text without any reading is a reading only of another such text.
    if (m_readings.isEmpty())
        return answer.m_readings.isEmpty();
    return std::all_of(m_readings.cbegin(), m_readings.cend(),
                       [&answer](const QString &reading) { return answer.m_readings.contains(reading); });
}

bool isReadingOf(const QString &text, const QString &answer)
{
    return Readings(text).areReadingsOf(Readings(answer));
}
