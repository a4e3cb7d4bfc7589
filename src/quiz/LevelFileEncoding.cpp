#include "LevelFileEncoding.h"

#include <QCoreApplication>

namespace {

// The checker's messages' context, where their translations are kept.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LevelFileCheck)
};

} // namespace

QString encodingName(LevelFileEncoding encoding)
{
    switch (encoding) {
    case LevelFileEncoding::ShiftJis:
        return Text::tr("Shift-JIS");
    case LevelFileEncoding::Utf8:
        return Text::tr("UTF-8");
    case LevelFileEncoding::Utf8WithBom:
        return Text::tr("UTF-8 with a byte order mark");
    case LevelFileEncoding::Utf16LE:
        return Text::tr("UTF-16 (little-endian)");
    case LevelFileEncoding::Utf16BE:
        return Text::tr("UTF-16 (big-endian)");
    }
    return {}; // GCOVR_EXCL_LINE: the switch names every encoding
}
