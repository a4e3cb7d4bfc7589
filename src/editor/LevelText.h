#pragma once

#include "LevelEntry.h"
#include "quiz/LevelFileEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A page's entries as the bytes of a level file, written the way Windows
// editors and spreadsheets write CSV: one entry a line, prompt and answer
// separated by a comma, CRLF line ends. The quiz reads every entry back
// exactly as it was written.
namespace LevelText {

// A cell's text as a level file can hold it: line breaks and other control
// characters taken out (a tab stays, and the check names it).
[[nodiscard]] QString cleanCell(const QString &text);

// One field: in double quotes ("" for a quote) when it is empty, holds a
// comma or a quote, or starts or ends with a blank; as it is otherwise.
[[nodiscard]] QString field(const QString &text);

// The whole text of a level file holding `entries`.
[[nodiscard]] QString text(const LevelEntries &entries);

// The same as UTF-8 without a byte order mark.
[[nodiscard]] QByteArray utf8(const LevelEntries &entries);

// Characters of one cell that an encoding cannot hold.
struct Unfit
{
    int row = 0;
    int column = 0; // 0 the prompt, 1 the answer
    QString characters;

    friend bool operator==(const Unfit &, const Unfit &) = default;
};

struct Encoded
{
    QByteArray bytes; // not to be written while `unfit` lists anything
    QList<Unfit> unfit;
};

// The file in `encoding`, starting with its byte order mark where the
// encoding has one. Only Shift-JIS can leave characters out; a character
// counts as left out when it does not come back from the bytes as itself.
[[nodiscard]] Encoded encode(const LevelEntries &entries, LevelFileEncoding encoding);

// What a new file is saved as: Shift-JIS, which every Windows program of a
// school reads, when every character fits; UTF-8 otherwise.
[[nodiscard]] LevelFileEncoding encodingForNewFile(const LevelEntries &entries);

// Rows copied from a spreadsheet: one a line, cells separated by tabs, a
// cell in double quotes when it holds a tab, a quote or a line break. The
// first cell is the prompt, the second the answer; further cells and empty
// lines are left out.
[[nodiscard]] LevelEntries fromTabSeparated(const QString &text);
// The same the other way, for a spreadsheet or another page to paste.
[[nodiscard]] QString toTabSeparated(const LevelEntries &entries);

} // namespace LevelText
