// Feeds arbitrary bytes to the level file reader, as a teacher's editor or
// a damaged disk might: it must never crash, never keep more than 201
// entries, and never keep a field longer than its limit.
#include "quiz/LevelFileParser.h"
#include "quiz/QuestionBank.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);

    LevelFileParser parser(buffer);
    QuestionBank bank;
    const std::int16_t count = readEntries(parser, bank);
    if (count < 0 || count > QuestionBank::Size)
        std::abort();
    for (int i = 0; i < QuestionBank::Size; ++i) {
        if (i >= count && (!bank.prompts[i].isEmpty() || !bank.answers[i].isEmpty()))
            std::abort();
        if (bank.prompts[i].size() > LevelFileParser::MaxFieldBytes
            || bank.answers[i].size() > LevelFileParser::MaxFieldBytes) {
            std::abort();
        }
    }

    // Whatever follows the kept entries reads to the end without trouble.
    LevelField field;
    qint64 line = 0;
    while (parser.readField(field)) {
        if (field.line < line)
            std::abort();
        line = field.line;
    }
    return 0;
}
