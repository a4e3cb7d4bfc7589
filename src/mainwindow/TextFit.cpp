/*
 * Narrows a label's font stretch until its text fits: apply() measures the room, looks the text up
 * in a cache kept for that width, and fills a miss from stretchFor().
 */
#include "TextFit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int NarrowestStretch = 50; // percent

// Counts and scores bring new texts for as long as the program runs; a
// handful of screens' worth is plenty to remember.
constexpr qsizetype MostRemembered = 256;

} // namespace

TextFit::TextFit(QLabel *label)
    : m_label(label)
    , m_font(label->font())
{
    m_font.setStretch(QFont::Unstretched);
}

void TextFit::apply()
{
    const int room = m_label->contentsRect().width() - 2 * m_label->margin() - std::max(m_label->indent(), 0);
    // A new width makes every remembered stretch stale, and a full cache is simply emptied.
    if (room != m_room || m_stretches.size() >= MostRemembered) {
        m_stretches.clear();
        m_room = room;
    }
    const QString text = m_label->text();
    auto found = m_stretches.constFind(text);
    if (found == m_stretches.cend())
        found = m_stretches.insert(text, stretchFor(text, room));

    QFont font = m_font;
    font.setStretch(*found);
    if (font != m_label->font())
        m_label->setFont(font);
}

int TextFit::stretchFor(const QString &text, int room) const
{
    const int width = QFontMetrics(m_font).horizontalAdvance(text);
    if (width <= room)
        return QFont::Unstretched;
    QFont font = m_font;
    // Room 150 and a text 200 wide give a first guess of 75, which then steps down while the text
    // is still wider; it never goes below 50, even if the text still overflows there.
    int stretch = std::max(NarrowestStretch, room * 100 / width);
    font.setStretch(stretch);
    while (stretch > NarrowestStretch && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setStretch(--stretch);
    return stretch;
}
