/*
 * Turns spreadsheet text into level entries in stages. decode() makes text of a file's bytes,
 * rows() splits it into cells with CSV quoting, and parse() drops blank lines and cleans the
 * cells. guessMapping() then proposes a role per column, and apply() joins each row's cells by
 * role into an entry, recording which row it came from. hasListComma() and withMiddleDots() share
 * one pattern, so every flagged answer is one the conversion changes.
 */
#include "SheetText.h"

#include "LevelText.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace SheetText {

namespace {

bool isBlank(const QString &cell)
{
    return cell.trimmed().isEmpty();
}

bool isBlankRow(const QStringList &row)
{
    return std::all_of(row.cbegin(), row.cend(), isBlank);
}

// Looks at whole code points, so a kanji outside the Basic Multilingual Plane, held as two UTF-16
// units, is still found.
bool hasKanji(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(),
                       [](uint c) { return QChar::script(c) == QChar::Script_Han; });
}

// The names teachers give the columns of a sheet of kanji, in Japanese and
// in English.
bool isColumnName(const QString &cell)
{
    static const QStringList Names{
        QStringLiteral("漢字"),     QStringLiteral("読み"),     QStringLiteral("よみ"),     QStringLiteral("読み方"),
        QStringLiteral("よみかた"), QStringLiteral("音読み"),   QStringLiteral("おんよみ"), QStringLiteral("訓読み"),
        QStringLiteral("くんよみ"), QStringLiteral("音"),       QStringLiteral("訓"),       QStringLiteral("問題"),
        QStringLiteral("もんだい"), QStringLiteral("答え"),     QStringLiteral("こたえ"),   QStringLiteral("答"),
        QStringLiteral("番号"),     QStringLiteral("学年"),     QStringLiteral("意味"),     QStringLiteral("kanji"),
        QStringLiteral("reading"),  QStringLiteral("readings"), QStringLiteral("on"),       QStringLiteral("kun"),
        QStringLiteral("onyomi"),   QStringLiteral("kunyomi"),  QStringLiteral("on'yomi"),  QStringLiteral("kun'yomi"),
        QStringLiteral("prompt"),   QStringLiteral("answer"),   QStringLiteral("question"), QStringLiteral("no"),
        QStringLiteral("no."),      QStringLiteral("meaning"),  QStringLiteral("grade"),
    };
    // Compared trimmed and without regard to case, so " Kanji" counts as a name.
    return Names.contains(cell.trimmed(), Qt::CaseInsensitive);
}

// True only when the whole trimmed cell is an integer: "12" and "-3" are numbers, "1.5" and "12番"
// are not.
bool isNumber(const QString &cell)
{
    bool number = false;
    cell.trimmed().toLongLong(&number);
    return number;
}

// Where a reading list has a comma instead of ・: the ideographic comma,
// the ASCII one, the full-width one and the half-width ideographic one.
const QRegularExpression &listComma()
{
    // The blanks around the comma are part of the match, so "アク , わるい" becomes "アク・わるい" with none
    // left over.
    static const QRegularExpression Comma(QStringLiteral("\\s*[、,，､]\\s*"));
    return Comma;
}

} // namespace

QString decode(const QByteArray &bytes, LevelFileEncoding encoding)
{
    switch (encoding) {
    case LevelFileEncoding::ShiftJis:
        return QStringDecoder("CP932").decode(bytes);
    case LevelFileEncoding::Utf8:
    case LevelFileEncoding::Utf8WithBom:
        return QStringDecoder(QStringDecoder::Utf8).decode(bytes);
    case LevelFileEncoding::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    case LevelFileEncoding::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
    }
    return {}; // GCOVR_EXCL_LINE: the switch names every encoding
}

Separator separatorOf(const QString &text)
{
    // One tab anywhere is enough: "悪\tアク" is split at tabs, "悪,アク" at commas.
    return text.contains(u'\t') ? Separator::Tab : Separator::Comma;
}

QList<QStringList> rows(const QString &text, Separator separator)
{
    const QChar between = separator == Separator::Tab ? u'\t' : u',';
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    bool quoted = false;
    bool atCellStart = true;
    const auto endCell = [&] {
        cells.append(std::exchange(cell, {}));
        atCellStart = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes everything is kept, separators and line breaks included. A doubled quote
        // adds one quote, and a single quote closes the quotes.
        if (quoted) {
            if (c != u'"')
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                cell += text[++i];
            else
                quoted = false;
            continue;
        }
        // A quote opens quoting only as a cell's first character and is otherwise kept as text. So
        // `"a""b",c` gives a"b and c, while `x"y` stays x"y.
        if (atCellStart && c == u'"') {
            quoted = true;
            atCellStart = false;
        } else if (c == between) {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endCell();
            lines.append(std::exchange(cells, {}));
        } else {
            cell += c;
            atCellStart = false;
        }
    }
    // Closes the last cell unless the text ended in a line break. "a\tb\n" gives one line of two
    // cells, while "a\t" gives a and an empty cell. Empty text gives no lines.
    if (!atCellStart || !cells.isEmpty())
        endCell();
    if (!cells.isEmpty())
        lines.append(cells);
    return lines;
}

Sheet parse(const QString &text, Separator separator)
{
    Sheet sheet;
    for (QStringList &row : rows(text, separator)) {
        if (isBlankRow(row)) {
            ++sheet.blankLines;
            continue;
        }
        for (QString &cell : row)
            cell = LevelText::cleanCell(cell);
        // Rows may differ in length. columnCount is the longest, and code reading shorter rows
        // uses value() or a bound on their size.
        sheet.columnCount = std::max(sheet.columnCount, int(row.size()));
        sheet.rows.append(std::move(row));
    }
    return sheet;
}

Sheet parse(const QString &text)
{
    return parse(text, separatorOf(text));
}

bool startsWithHeader(const Sheet &sheet)
{
    if (sheet.rows.isEmpty())
        return false;
    const QStringList &first = sheet.rows.first();
    const bool named = std::all_of(first.cbegin(), first.cend(),
                                   [](const QString &cell) { return isBlank(cell) || isColumnName(cell); });
    if (named)
        return true;
    const auto promptHasKanji = [](const QStringList &row) { return hasKanji(row.value(0)); };
    // The shape test needs a second row. "Word,Yomi" over rows beginning 悪 and 暗 is a header, but
    // a lone row never is.
    return sheet.rows.size() > 1 && !promptHasKanji(first)
        && std::all_of(sheet.rows.cbegin() + 1, sheet.rows.cend(), promptHasKanji);
}

Mapping guessMapping(const Sheet &sheet)
{
    Mapping mapping;
    mapping.header = startsWithHeader(sheet);
    const auto body = sheet.rows.mid(mapping.header ? 1 : 0);
    bool promptFound = false;
    for (int column = 0; column < sheet.columnCount; ++column) {
        const bool numbers =
            !body.isEmpty() && std::all_of(body.cbegin(), body.cend(), [column](const QStringList &row) {
                return isBlank(row.value(column)) || isNumber(row.value(column));
            });
        // Columns of numbers or blanks before the prompt are left out, but never the last column.
        // Once the prompt is found, every later column becomes part of the answer. Columns "1",
        // "悪", "アク" give LeftOut, Prompt, Answer, and a sheet of one column of numbers still has
        // it as the prompt. With no body rows, no column counts as numbers.
        if (!promptFound && numbers && column + 1 < sheet.columnCount) {
            mapping.columns.append(Role::LeftOut);
        } else {
            mapping.columns.append(promptFound ? Role::Answer : Role::Prompt);
            promptFound = true;
        }
    }
    return mapping;
}

Entries apply(const Sheet &sheet, const Mapping &mapping)
{
    Entries result;
    // Joins the cells of one role in column order, skipping blank cells and columns that the row
    // or the mapping lacks. 悪, アク, わるい under Prompt, Answer, Answer give 悪 and アク・わるい.
    const auto joined = [&mapping](const QStringList &row, Role role) {
        QStringList parts;
        for (int column = 0; column < mapping.columns.size() && column < row.size(); ++column) {
            if (mapping.columns.at(column) == role && !isBlank(row.at(column)))
                parts.append(row.at(column));
        }
        return parts.join(u'・');
    };
    for (int i = mapping.header ? 1 : 0; i < sheet.rows.size(); ++i) {
        LevelEntry entry{joined(sheet.rows.at(i), Role::Prompt), joined(sheet.rows.at(i), Role::Answer)};
        // A row with only a prompt or only an answer is still kept.
        if (entry.prompt.isEmpty() && entry.answer.isEmpty()) {
            ++result.emptyRows;
            continue;
        }
        // The index is taken before the append, so it is the entry's own position in entries.
        if (hasListComma(entry.answer))
            result.listCommaEntries.append(int(result.entries.size()));
        result.entries.append(std::move(entry));
        // i indexes the sheet's rows, header row included and blank lines excluded.
        result.sheetRows.append(i);
    }
    return result;
}

bool hasListComma(const QString &answer)
{
    return answer.contains(listComma());
}

QString withMiddleDots(const QString &answer)
{
    QString dotted = answer;
    return dotted.replace(listComma(), QStringLiteral("・"));
}

} // namespace SheetText
