#include "Utf8Scan.h"

#include <QByteArrayView>

namespace {

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

void Utf8Scan::checkBlock()
{
    // Keep back the last character, whole or not: it starts at most three
    // continuation bytes before the end. Cutting anywhere else only happens
    // in a run of four or more continuation bytes, which is invalid on
    // either side of the cut. A last byte in ASCII is a whole character.
    qsizetype cut = m_pending.size();
    if (static_cast<unsigned char>(m_pending.back()) >= 0x80) {
        --cut;
        for (int back = 0; back < 3 && cut > 0 && isContinuation(m_pending.at(cut)); ++back)
            --cut;
    }
    if (m_valid && !QByteArrayView(m_pending).first(cut).isValidUtf8())
        m_valid = false;
    m_pending.remove(0, cut);
}

void Utf8Scan::endPiece()
{
    if (m_valid && !QByteArrayView(m_pending).isValidUtf8())
        m_valid = false;
    m_pending.clear();
}
