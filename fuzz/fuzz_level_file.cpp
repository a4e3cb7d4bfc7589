// Feeds arbitrary bytes to the level file reader, as a teacher's editor or
// a damaged disk might: it must never crash, never keep more than 201
// entries, and never keep a field longer than its limit. Whatever encoding
// it decides on, the text it hands out is well-formed, and a file it took
// for UTF-8 without a byte order mark decodes without a bad byte in the
// entries the quiz keeps.
#include "quiz/LevelFileParser.h"
#include "quiz/QuestionBank.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    LevelFileParser parser(buffer);
    QuestionBank bank;
    const std::int16_t count = readEntries(parser, bank);
    check(count >= 0 && count <= QuestionBank::Size);
    for (int i = 0; i < QuestionBank::Size; ++i) {
        check(i < count || (bank.prompts[i].isEmpty() && bank.answers[i].isEmpty()));
        check(bank.prompts[i].size() <= LevelFileParser::MaxFieldBytes);
        check(bank.answers[i].size() <= LevelFileParser::MaxFieldBytes);
        check(QStringView(bank.prompts[i]).isValidUtf16() && QStringView(bank.answers[i]).isValidUtf16());
    }

    // Whatever follows the kept entries reads to the end without trouble.
    const LevelFileEncoding encoding = parser.encoding();
    LevelField field;
    qint64 line = 0;
    while (parser.readField(field)) {
        check(field.line >= line);
        line = field.line;
    }

    // Read again field by field: the same decision, and for UTF-8 found
    // without a byte order mark, no bad byte among the fields it rests on.
    buffer.seek(0);
    LevelFileParser again(buffer);
    for (int i = 0; i < 2 * count && again.readField(field); ++i) {
        check(field.text == (i % 2 == 0 ? bank.prompts : bank.answers)[i / 2]);
        check(encoding != LevelFileEncoding::Utf8 || !field.undecodable);
    }
    check(again.encoding() == encoding);
    return 0;
}
