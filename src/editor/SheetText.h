#pragma once

#include "LevelEntry.h"
#include "quiz/LevelFileEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Text from a spreadsheet turned into entries, with nothing left out
// unseen: rows copied from a sheet (cells separated by tabs) or a CSV file
// (by commas), one cell in double quotes when it holds the separator, a
// quote or a line break. What becomes of each column is a mapping the
// teacher can see and change before any entry is made.
namespace SheetText {

// The text of a file's bytes in `encoding`, without its byte order mark.
[[nodiscard]] QString decode(const QByteArray &bytes, LevelFileEncoding encoding);

enum class Separator {
    Tab,
    Comma,
};

// Tabs when the text has one, as every spreadsheet copies rows; commas
// otherwise, as a CSV file has them.
[[nodiscard]] Separator separatorOf(const QString &text);

// The lines of `text` split into cells, line breaks inside quotes kept in
// their cell. Every line is there, blank ones too, so that a cell's line is
// known.
[[nodiscard]] QList<QStringList> rows(const QString &text, Separator separator);

struct Sheet
{
    QList<QStringList> rows; // blank lines left out
    int blankLines = 0;
    int columnCount = 0; // cells of the widest row
};

[[nodiscard]] Sheet parse(const QString &text, Separator separator);
[[nodiscard]] Sheet parse(const QString &text);

// Whether the sheet's first row names its columns (漢字, 読み, 音読み, 訓読み,
// 問題, 答え, kanji, reading, …), or is shaped like a header: its first cell
// has no kanji where the first cell of every other row has one.
[[nodiscard]] bool startsWithHeader(const Sheet &sheet);

// What a column becomes. Columns of one role are joined in their order
// with ・, as an answer of several readings is written: 音読み and 訓読み
// become アク・わるい.
enum class Role {
    Prompt,
    Answer,
    LeftOut,
};

struct Mapping
{
    QList<Role> columns;
    bool header = false; // the first row is left out
};

// The first column is the prompt and the others make up the answer; a
// column of numbers only (a sheet's own row numbers) is left out.
[[nodiscard]] Mapping guessMapping(const Sheet &sheet);

struct Entries
{
    LevelEntries entries;
    QList<int> sheetRows;        // the row of the sheet each entry comes from
    QList<int> listCommaEntries; // entries whose answer lists readings with 、 or , instead of ・
    int emptyRows = 0;           // rows with nothing in the columns that make an entry
};

// The entries `mapping` makes of the sheet. Blank cells add nothing to a
// joined prompt or answer.
[[nodiscard]] Entries apply(const Sheet &sheet, const Mapping &mapping);

// Whether `answer` separates readings with 、, , or ， where the quiz wants ・.
[[nodiscard]] bool hasListComma(const QString &answer);
// The answer with each such comma, and the blanks around it, made a ・.
[[nodiscard]] QString withMiddleDots(const QString &answer);

} // namespace SheetText
