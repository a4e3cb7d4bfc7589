#include "QuizRules.h"

#include "Int16.h"
#include "LevelFileError.h"
#include "LevelFileParser.h"
#include "QuizWindow.h"
#include "RandomSource.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cmath>

namespace {

// A question needs its prompt and three other entries to offer.
constexpr int MinimumAvailable = 4;

struct LevelStyle
{
    Rgb promptColor;
    const char16_t *name;
};

constexpr std::array<LevelStyle, QuizRules::HighestLevel> LevelStyles{{
    {{255, 0, 0}, u"レベル１"},
    {{0, 0, 255}, u"レベル２"},
    {{0, 255, 0}, u"レベル３"},
    {{255, 255, 0}, u"レベル４"},
    {{0, 0, 255}, u"レベル５"},
    {{0, 0, 0}, u"レベル６"},
}};

QString openFailureReason(const QFile &file, const QFileInfo &info)
{
    if (!info.exists())
        return QStringLiteral("ファイルが見つかりません。");
    if (!info.isReadable())
        return QStringLiteral("ファイルを読む権限がありません。");
    return QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString());
}

} // namespace

QuizRules::QuizRules(QuizWindow &window, RandomSource &random, QDir levelFolder)
    : m_window(window)
    , m_random(random)
    , m_levelFolder(std::move(levelFolder))
{
}

QString QuizRules::levelFileName(int level)
{
    return QStringLiteral("%1gkanji.dat").arg(level);
}

void QuizRules::Form_Load()
{
    for (int item = LowestLevel; item <= HighestLevel; ++item)
        m_window.setLevelItemShown(item, true);
    m_state.missStreak = 0;
    m_state.level = 1;
    m_window.setLabelText(Label::Label8, QStringLiteral("0"));
    m_state.askedCount = 0;
    m_state.rightCount = 0;
    m_state.wrongCount = 0;
    LoadLevelFile(levelFileName(1));
    NextQuestion();
}

void QuizRules::startLevel(int level)
{
    Q_ASSERT(level >= LowestLevel && level <= HighestLevel);
    m_state.level = std::int16_t(level);
    m_state.missStreak = 0;
    m_state.askedCount = 0;
    ClearBank();
    for (int item = level + 1; item <= HighestLevel; ++item)
        m_window.setLevelItemShown(item, false);
    LoadLevelFile(levelFileName(level));
    m_window.setLabelText(Label::Label6_0, QString());
    m_window.setLabelText(Label::Label6_1, QString());
    m_state.rightCount = 0;
    m_state.wrongCount = 0;
    m_state.bonusStreak = 0;
    NextQuestion();
}

void QuizRules::ClearBank()
{
    m_bank.clear();
}

void QuizRules::LoadLevelFile(const QString &fileName)
{
    const QString path = m_levelFolder.filePath(fileName);
    const QFileInfo info(path);
    if (info.isDir())
        throw LevelFileError(fileName, QStringLiteral("ファイルではなく、フォルダーです。"));
    if (info.exists() && !info.isFile())
        throw LevelFileError(fileName, QStringLiteral("ふつうのファイルではありません。"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LevelFileError(fileName, openFailureReason(file, info));

    LevelFileParser parser(file);
    m_state.entryCount = 0;
    m_state.entryCount = readEntries(parser, m_bank);
    if (file.error() != QFileDevice::NoError)
        throw LevelFileError(fileName, QStringLiteral("読んでいる途中でエラーが起きました（%1）。").arg(file.errorString()));
    file.close();

    // With fewer than four prompts no question can be set, and every level
    // start would restart itself without end.
    const int available = m_bank.availableCount(m_state.entryCount);
    if (available < MinimumAvailable)
        throw LevelFileError(fileName,
                             QStringLiteral("問題が %1 個しかありません。4 個以上必要です。").arg(available));
}

void QuizRules::NextQuestion()
{
    QuizState &s = m_state;
    s.askedCount = saturatingAdd(s.askedCount, 1);
    applyLevelStyle();

    // Reread the level before the bank runs dry. Entries whose prompt is
    // empty in the file never become available, so count those left too.
    if (s.askedCount > s.entryCount - 3 || m_bank.availableCount(s.entryCount) < MinimumAvailable) {
        ClearBank();
        startLevel(s.level);
    }

    drawPrompt();
    drawAlternatives();

    m_window.setLabelText(Label::Label2_1, m_bank.answers[s.alt1]);
    m_window.setLabelText(Label::Label2_2, m_bank.answers[s.alt2]);
    m_window.setLabelText(Label::Label2_3, m_bank.answers[s.alt3]);

    s.answerPos = std::int16_t(std::clamp(int(std::floor(m_random.draw() * 3 + 1)), 1, 3));
    m_window.setLabelText(choiceLabel(s.answerPos), m_bank.answers[s.qIndex]);
}

void QuizRules::applyLevelStyle()
{
    if (m_state.level < LowestLevel || m_state.level > HighestLevel)
        return;
    const LevelStyle &style = LevelStyles[m_state.level - 1];
    m_window.setLabelColor(Label::Label1, style.promptColor);
    m_window.setLabelText(Label::Label9, QString::fromUtf16(style.name));
}

void QuizRules::drawPrompt()
{
    // A prompt that is still available is asked again (after a wrong answer,
    // or as the first question after a level start).
    while (m_bank.prompts[m_state.qIndex].isEmpty()) {
        m_random.reseedFromClock();
        m_state.qIndex = drawBelow(m_state.entryCount);
    }
}

bool QuizRules::alternativesValid() const
{
    const QuizState &s = m_state;
    const std::array indices{s.qIndex, s.alt1, s.alt2, s.alt3};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        for (std::size_t j = i + 1; j < indices.size(); ++j) {
            if (indices[i] == indices[j])
                return false;
        }
    }
    return !m_bank.prompts[s.alt1].isEmpty() && !m_bank.prompts[s.alt2].isEmpty()
           && !m_bank.prompts[s.alt3].isEmpty();
}

void QuizRules::drawAlternatives()
{
    if (alternativesValid())
        return;
    // Redrawing all three until they are valid picks each valid ordered
    // triple with equal chance. Picking the n-th remaining available entry
    // three times gives the same distribution without the retries, which run
    // into the millions when a large bank is nearly used up.
    QuizState &s = m_state;
    const int pool = m_bank.availableCount(s.entryCount) - 1;
    s.alt1 = nthAvailable(drawBelow(pool), s.qIndex, -1, -1);
    s.alt2 = nthAvailable(drawBelow(pool - 1), s.qIndex, s.alt1, -1);
    s.alt3 = nthAvailable(drawBelow(pool - 2), s.qIndex, s.alt1, s.alt2);
}

std::int16_t QuizRules::drawBelow(int count)
{
    Q_ASSERT(count > 0);
    const int drawn = int(std::floor(m_random.draw() * double(count)));
    return std::int16_t(std::clamp(drawn, 0, count - 1));
}

std::int16_t QuizRules::nthAvailable(int n, std::int16_t skip1, std::int16_t skip2, std::int16_t skip3) const
{
    for (std::int16_t i = 0; i < m_state.entryCount; ++i) {
        if (m_bank.prompts[i].isEmpty() || i == skip1 || i == skip2 || i == skip3)
            continue;
        if (n-- == 0)
            return i;
    }
    Q_ASSERT_X(false, "nthAvailable", "fewer available entries than drawn for");
    return skip1;
}
