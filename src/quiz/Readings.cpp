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

bool isKatakana(QChar c)
{
    return (c >= u'ァ' && c <= u'ヺ') || c == u'ヽ' || c == u'ヾ' || c == u'ー';
}

bool isHiragana(QChar c)
{
    return c >= u'ぁ' && c <= u'ゖ';
}

// The katakana runs of a word that also holds hiragana: としょカン gives
// カン, ケンきゅう gives ケン. A run of ー alone is no reading; a word all in
// one script gives none, being a reading of its own already.
QList<QStringView> katakanaOfWord(QStringView word)
{
    QList<QStringView> runs;
    if (std::none_of(word.begin(), word.end(), isHiragana))
        return runs;
    for (qsizetype i = 0; i < word.size();) {
        qsizetype end = i;
        while (end < word.size() && isKatakana(word[end]))
            ++end;
        const QStringView run = word.sliced(i, end - i);
        if (std::any_of(run.begin(), run.end(), [](QChar c) { return c != u'ー'; }))
            runs.append(run);
        i = std::max(end, i + 1);
    }
    return runs;
}

void appendNew(QStringList &list, const QString &reading)
{
    if (!list.contains(reading))
        list.append(reading);
}

// Characters that NFKC leaves as they are, which is all that level files
// hold but for half-width katakana and the odd symbol: printable ASCII,
// hiragana and katakana as typed (not their combining marks or digraphs ゟ
// ヿ), ・, ー, 々 and the common kanji. None of them combines with another.
bool isStableUnderNfkc(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E
        || (u >= 0x30A1 && u <= 0x30FE) || u == 0x3005 || (u >= 0x4E00 && u <= 0x9FFF);
}

} // namespace

QString normalizedKc(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), isStableUnderNfkc))
        return text; // shared, no copy: Qt's normalization would work it through all the same
    return text.normalized(QString::NormalizationForm_KC);
}

Readings::Readings(const QString &text)
{
    const QString normalized = normalizedKc(text);
    QStringList words;
    // Its parts between ・, trimmed, the empty ones left out.
    for (const QStringView part : QStringView(normalized).tokenize(ReadingSeparator)) {
        if (const QStringView reading = part.trimmed(); !reading.isEmpty()) {
            m_readings.append(foldedToHiragana(reading));
            for (const QStringView run : katakanaOfWord(reading))
                words.append(foldedToHiragana(run));
        }
    }
    m_accepted = m_readings;
    accept(words);
}

void Readings::accept(const QStringList &readings)
{
    for (const QString &reading : readings)
        appendNew(m_accepted, reading);
}

bool Readings::areReadingsOf(const Readings &answer) const
{
    // A text without any reading is a reading only of another such text.
    if (m_readings.isEmpty())
        return answer.m_readings.isEmpty();
    return std::all_of(m_readings.cbegin(), m_readings.cend(),
                       [&answer](const QString &reading) { return answer.m_accepted.contains(reading); });
}

QString Readings::alikeKey() const
{
    if (m_readings.size() < 2)
        return m_readings.value(0);
    QStringList sorted = m_readings;
    sorted.sort();
    sorted.removeDuplicates();
    return sorted.join(ReadingSeparator);
}

bool isReadingOf(const QString &text, const QString &answer)
{
    return Readings(text).areReadingsOf(Readings(answer));
}
