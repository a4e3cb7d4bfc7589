// Speed of mojinomori-editor where a teacher waits for it: opening a folder
// of six full level files, and checking a full page again after one cell
// changes, which happens at every key typed into a cell.
#include "Curriculum.h"
#include "EditorWindow.h"
#include "LevelPage.h"
#include "LevelTableModel.h"
#include "PageReading.h"
#include "quiz/LevelFiles.h"

#include <QApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

namespace {

constexpr int FullFile = 201;

// A folder of six level files of 201 entries each, shaped like the shipped
// ones: a kanji that Shift-JIS holds, and its own reading; or, for the
// most a page can have to show, one reading for all, so that every entry
// but the first repeats an answer.
class FullFolder
{
public:
    enum Answers {
        Distinct,
        AllAlike
    };

    explicit FullFolder(Answers answers = Distinct)
    {
        QString text;
        int entries = 0;
        for (char16_t code = 0x4e00; entries < FullFile; ++code) {
            QStringEncoder encoder("CP932");
            const QByteArray prompt = encoder.encode(QString(QChar(code)));
            if (encoder.hasError())
                continue;
            text += QString(QChar(code)) + u','
                + (answers == Distinct ? QStringLiteral("カン・よみ%1").arg(entries) : QStringLiteral("カン・よみ"))
                + QStringLiteral("\r\n");
            ++entries;
        }
        const QByteArray bytes = QStringEncoder("CP932").encode(text);
        for (int level = 1; level <= LevelCount; ++level) {
            QFile file(m_dir.filePath(levelFileName(level)));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
    }
    [[nodiscard]] QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The window, shown, reads the six files and checks each page, then paints
// the first (the events processed after each opening include the repaint).
void OpenFolderOfSixFullFiles(benchmark::State &state)
{
    FullFolder folder;
    EditorWindow window;
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.openFolder(folder.path());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenFolderOfSixFullFiles)->Unit(benchmark::kMillisecond);

// One cell of a full page changed through the model, as the view commits an
// edit: the change onto the undo stack, the check, the marks, the list of
// problems, and the repaint. On a page of 200 warnings, each change changes
// them all (the answer repeated moves between two lines), so that the marks
// and the list are made afresh every time.
void RecheckFullPageAfterOneCell(benchmark::State &state)
{
    FullFolder folder(state.range(0) == 0 ? FullFolder::Distinct : FullFolder::AllAlike);
    EditorWindow window;
    window.show();
    window.openFolder(folder.path());
    QCoreApplication::processEvents();
    LevelPage *page = window.page(1);
    page->undoStack()->setUndoLimit(100);
    const QModelIndex cell = page->model()->index(0, LevelTableModel::Answer);
    const QString texts[] = {QStringLiteral("カン・よみ"), QStringLiteral("カン・よみかた")};
    int turn = 0;
    for (auto _ : state) {
        page->model()->setData(cell, texts[++turn % 2]);
        QCoreApplication::processEvents();
    }
    state.counters["problems"] = double(page->check().problems.size());
}
BENCHMARK(RecheckFullPageAfterOneCell)->ArgName("warnings")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The check alone, on a full page.
void CheckFullPage(benchmark::State &state)
{
    LevelEntries entries;
    for (int i = 0; i < FullFile; ++i)
        entries.append({QString(QChar(char16_t(0x4e00 + i))), QStringLiteral("よみ%1").arg(i)});
    for (auto _ : state)
        benchmark::DoNotOptimize(PageReading::check(entries));
}
BENCHMARK(CheckFullPage)->Unit(benchmark::kMicrosecond);

// The curriculum's notes on a full page of kanji of every school year put in
// level 1, each answer changed once: what a key typed costs when no entry
// was seen before, as when the page is first checked.
void CurriculumNotesFullPage(benchmark::State &state)
{
    LevelEntries entries;
    for (int i = 0; i < FullFile; ++i)
        entries.append({QString(QChar(char16_t(0x4e00 + i * 7))), QStringLiteral("よみ")});
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        for (LevelEntry &entry : entries)
            entry.answer = QStringLiteral("よみ%1").arg(turn);
        benchmark::DoNotOptimize(Curriculum::notes(1, entries));
    }
}
BENCHMARK(CurriculumNotesFullPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    // Shown offscreen, so that no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
