#pragma once

#include <QList>
#include <QString>

#include <optional>

class QPagedPaintDevice;

// A kanji reading test on paper, as Japanese primary classes write one every
// week: each kanji large and numbered, a box beside it for the reading, a
// line for the child's class, name and date; then the teacher's key, with
// the same numbers and the readings filled in. Entries in, pages out, onto
// any paged device: a PDF file, a printer, a print preview.
namespace ReadingTest {

struct Entry
{
    QString prompt;
    QString answer;

    friend bool operator==(const Entry &, const Entry &) = default;
};

// One level of a set: its name, which heads its pages, and its entries in
// the file's order. Each level makes a test of its own, followed by its key.
struct Level
{
    QString name;
    QList<Entry> entries;
};

enum class Paper {
    A4,
    B5 // JIS B5 (182 × 257 mm), the B5 of Japanese schools
};

struct Options
{
    QString title; // the set's name: on every page, and the PDF's title
    Paper paper = Paper::A4;
    // Without a seed the questions keep the file's order; with one they are
    // shuffled, and the key names the seed so that the same order can be
    // made again.
    std::optional<quint32> shuffleSeed;
};

// The questions of a level as numbered on its test and its key, 1 first:
// the entries with a prompt, in the file's order or shuffled. An entry
// without a prompt asks nothing and gets no number.
[[nodiscard]] QList<Entry> questions(const Level &level, const Options &options);

// Sets the device's page size and margins, then paints every level's test
// and key. False when the device cannot be painted on.
[[nodiscard]] bool paint(QPagedPaintDevice &device, const QList<Level> &levels, const Options &options);

// The same pages as a PDF at `path`, with the fonts embedded and the set's
// name as the document's title. The file appears whole or not at all; what
// stands in the way is returned in the system's words.
[[nodiscard]] std::optional<QString> savePdf(const QString &path, const QList<Level> &levels, const Options &options);

} // namespace ReadingTest
