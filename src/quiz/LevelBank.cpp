/*
 * Keeps the current level, its question bank and how the window shows them. startUp() and enter()
 * both end in load(), which fills the bank from the level's file and records its entry count;
 * countQuestion() and markUsed() then wear the bank down until needsRereading() says the file is
 * due again.
 */
#include "LevelBank.h"

#include "Int16.h"
#include "LevelFiles.h"
#include "QuizWindow.h"

#include <array>

namespace {

struct LevelStyle
{
    Rgb promptColor;
    const char16_t *name;
};

// Indexed by level minus one, so the rows run from level 1 to level 6.
constexpr std::array<LevelStyle, LevelBank::HighestLevel> LevelStyles{{
    {{255, 0, 0}, u"レベル１"},
    {{0, 0, 255}, u"レベル２"},
    {{0, 255, 0}, u"レベル３"},
    {{255, 255, 0}, u"レベル４"},
    {{0, 0, 255}, u"レベル５"},
    {{0, 0, 0}, u"レベル６"},
}};

} // namespace

LevelBank::LevelBank(QuizWindow &window, const QDir &levelFolder)
    : m_window(window)
    , m_levelFolder(levelFolder)
{}

void LevelBank::startUp()
{
    for (int item = LowestLevel; item <= HighestLevel; ++item)
        m_window.setLevelItemShown(item, true);
    m_level = LowestLevel;
    m_questionsAsked = 0;
    load();
}

void LevelBank::enter(int level)
{
    Q_ASSERT(level >= LowestLevel && level <= HighestLevel);
    m_level = std::int16_t(level);
    m_questionsAsked = 0;
    m_bank.clear();
    for (int item = level + 1; item <= HighestLevel; ++item)
        m_window.setLevelItemShown(item, false);
    load();
}

void LevelBank::load()
{
    m_entryCount = loadLevelFile(m_levelFolder, levelFileName(m_level), m_bank);
}

void LevelBank::countQuestion()
{
    m_questionsAsked = saturatingAdd(m_questionsAsked, 1);
}

// With 40 entries the file is due again once more than 37 questions have been asked, that is, at
// the 38th.
bool LevelBank::needsRereading() const
{
    // Entries whose prompt is empty in the file never become available, so
    // the entries left are counted too, not only the questions asked.
    return m_questionsAsked > m_entryCount - 3 || m_bank.availableCount(m_entryCount) < QuestionBank::MinimumAvailable;
}

void LevelBank::markUsed(int entry)
{
    m_bank.markAnswered(entry);
}

void LevelBank::showStyle()
{
    // Before startUp() the level is 0 and has no style.
    if (m_level < LowestLevel || m_level > HighestLevel)
        return;
    const LevelStyle &style = LevelStyles[m_level - 1];
    m_window.setLabelColor(Label::Prompt, style.promptColor);
    m_window.setLabelText(Label::LevelName, QString::fromUtf16(style.name));
}

void LevelBank::unlockNextLevelItem()
{
    // From the top down, so that one level-up opens at most one item.
    for (int upper = HighestLevel; upper > 2; --upper) {
        // With items 1 to 3 shown, item 4 is still hidden when upper is 5, so only upper 4 opens
        // an item, item 4.
        if (m_window.isLevelItemShown(upper - 1) && !m_window.isLevelItemShown(upper))
            m_window.setLevelItemShown(upper, true);
    }
    m_window.setLevelItemShown(2, true);
}
