/*
 * Chooses and orders each level's questions and paints every level onto a paged device, its test
 * pages and then its key pages, with SheetLayout placing and drawing each page. savePdf points a
 * QPdfWriter at a QSaveFile, so the file at the path is replaced only once painting and committing
 * both succeed.
 */
#include "ReadingTest.h"

#include "SheetLayout.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSaveFile>

#include <utility>

namespace ReadingTest {

namespace {

constexpr double MarginMm = 10;

QPageSize pageSize(Paper paper)
{
    return {paper == Paper::A4 ? QPageSize::A4 : QPageSize::JisB5};
}

} // namespace

QList<Entry> questions(const Level &level, const Options &options)
{
    QList<Entry> asked;
    for (const Entry &entry : level.entries) {
        // Blank prompts go before the shuffle, so the numbers run without gaps whatever the seed.
        if (!entry.prompt.trimmed().isEmpty())
            asked.append(entry);
    }
    if (options.shuffleSeed) {
        // Fisher and Yates, from a generator of its own for each level, so
        // that a level's order depends on the seed alone.
        QRandomGenerator random(*options.shuffleSeed);
        // With three questions, index 2 swaps with a place drawn from 0 to 2, then index 1 with
        // one from 0 to 1, so any of the six orders can come out.
        for (qsizetype index = asked.size() - 1; index > 0; --index)
            std::swap(asked[index], asked[random.bounded(index + 1)]);
    }
    return asked;
}

bool paint(QPagedPaintDevice &device, const QList<Level> &levels, const Options &options)
{
    device.setPageLayout(QPageLayout(pageSize(options.paper), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);

    bool first = true;
    for (const Level &level : levels) {
        const SheetLayout layout(painter, level, options);
        for (SheetLayout::Kind kind : {SheetLayout::Kind::Test, SheetLayout::Kind::Key}) {
            for (int page = 0; page < layout.pageCount(); ++page) {
                // A page break only between pages, so no blank page leads; pageCount is at least
                // 1, so a level without questions still gives one test page and one key page.
                if (!first)
                    device.newPage();
                first = false;
                layout.drawPage(kind, page);
            }
        }
    }
    return painter.end();
}

std::optional<QString> savePdf(const QString &path, const QList<Level> &levels, const Options &options)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The writer lives only in this block, so it is gone before commit() closes the file.
        QPdfWriter writer(&file);
        writer.setTitle(options.title);
        writer.setCreator(QStringLiteral("もじのもり"));
        // Returning without commit() leaves the QSaveFile to discard what it wrote, and the file
        // at the path stays as it was.
        if (!paint(writer, levels, options))
            return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace ReadingTest
