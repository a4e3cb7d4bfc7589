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

bool sameReading(QStringView a, QStringView b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return foldToHiragana(x.unicode()) == foldToHiragana(y.unicode());
    });
}

// Calls `visit` with each reading of `text`: its parts between ・,
// trimmed, the empty ones left out.
template <typename Visit>
void forEachReading(QStringView text, Visit visit)
{
    for (const QStringView part : text.tokenize(ReadingSeparator)) {
        if (const QStringView reading = part.trimmed(); !reading.isEmpty())
            visit(reading);
    }
}

bool hasReading(QStringView text, QStringView reading)
{
    bool found = false;
    forEachReading(text, [&](QStringView own) { found = found || sameReading(own, reading); });
    return found;
}

} // namespace

bool isReadingOf(const QString &text, const QString &answer)
{
    // Text already in NFKC, as kana and kanji are, comes back shared: no copy.
    const QString offered = text.normalized(QString::NormalizationForm_KC);
    const QString right = answer.normalized(QString::NormalizationForm_KC);
    int readings = 0;
    bool allInAnswer = true;
    forEachReading(offered, [&](QStringView reading) {
        ++readings;
        allInAnswer = allInAnswer && hasReading(right, reading);
    });
    if (readings > 0)
        return allInAnswer;
    int answerReadings = 0;
    forEachReading(right, [&](QStringView) { ++answerReadings; });
    return answerReadings == 0;
}
