#include "LevelFileSplitter.h"

#include "LevelFileLimits.h"
#include "LevelFileSource.h"
#include "Utf8Scan.h"

namespace {

bool isBlank(int c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

} // namespace

LevelFileSplitter::LevelFileSplitter(LevelFileSource &source)
    : m_source(source)
{}

bool LevelFileSplitter::next(RawLevelField &field)
{
    // The field's bytes keep their room for the next field.
    field.bytes.truncate(0);
    field.truncated = false;
    return split(&field, field.line);
}

bool LevelFileSplitter::pass(qint64 &line)
{
    return split(nullptr, line);
}

void LevelFileSplitter::skipBlanks()
{
    while (isBlank(m_source.peek()))
        m_source.skip();
}

void LevelFileSplitter::skipLineEnd()
{
    if (m_source.peek() == '\r') {
        m_source.skip();
        if (m_source.peek() == '\n')
            m_source.skip();
    } else {
        m_source.skip();
    }
    ++m_line;
}

void LevelFileSplitter::append(RawLevelField *field, char c)
{
    if (m_scan)
        m_scan->add(c);
    if (!field)
        return;
    if (field->bytes.size() < LevelFileLimits::MaxFieldBytes)
        field->bytes.append(c);
    else
        field->truncated = true;
}

// `field` is null when the field is passed over.
bool LevelFileSplitter::split(RawLevelField *field, qint64 &line)
{
    // Find the start of the next field, passing over blank lines and the
    // line end that follows a trailing comma.
    for (;;) {
        skipBlanks();
        const int c = m_source.peek();
        if (c == LevelFileSource::End)
            return false;
        if (!isLineEnd(c))
            break;
        skipLineEnd();
    }
    line = m_line;

    if (m_source.peek() == '"') {
        m_source.skip();
        for (int c = m_source.peek(); c != LevelFileSource::End && !isLineEnd(c); c = m_source.peek()) {
            m_source.skip();
            if (c == '"') {
                if (m_source.peek() != '"')
                    break;
                m_source.skip();
            }
            append(field, char(c));
        }
    }
    // Unquoted text, or whatever follows a closing quote up to the delimiter;
    // blanks at its end are dropped.
    qsizetype keep = field ? field->bytes.size() : 0;
    for (int c = m_source.peek(); c != LevelFileSource::End && c != ',' && !isLineEnd(c); c = m_source.peek()) {
        m_source.skip();
        append(field, char(c));
        if (field && !isBlank(c))
            keep = field->bytes.size();
    }
    if (field)
        field->bytes.truncate(keep);
    if (m_scan)
        m_scan->endPiece();

    const int end = m_source.peek();
    if (end == ',')
        m_source.skip();
    else if (isLineEnd(end))
        skipLineEnd();
    return true;
}
