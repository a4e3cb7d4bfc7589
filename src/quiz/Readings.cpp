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

// Calls `visit` with each reading of `text` (already normalized) until it
// returns false; returns false if it was stopped.
template <typename Visit>
bool forEachReading(QStringView text, Visit visit)
{
    for (const QStringView part : text.tokenize(ReadingSeparator)) {
        const QStringView reading = part.trimmed();
        if (!reading.isEmpty() && !visit(reading))
            return false;
    }
    return true;
}

bool hasReading(QStringView text, QStringView reading)
{
    return !forEachReading(text, [reading](QStringView own) { return !sameReading(own, reading); });
}

bool hasAnyReading(QStringView text)
{
    return !forEachReading(text, [](QStringView) { return false; });
}

} // namespace

bool isReadingOf(const QString &text, const QString &answer)
{
    // Text already in NFKC, as kana and kanji are, comes back shared: no copy.
    const QString offered = text.normalized(QString::NormalizationForm_KC);
    const QString right = answer.normalized(QString::NormalizationForm_KC);
    bool any = false;
    const bool allInAnswer = forEachReading(offered, [&](QStringView reading) {
        any = true;
        return hasReading(right, reading);
    });
    return allInAnswer && (any || !hasAnyReading(right));
}
