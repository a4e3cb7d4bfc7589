// Speed of the reading test on paper: the six shipped level files (1026
// kanji) read and written as one PDF of their tests and keys, as a
// teacher would print a whole set.
//
//   bench_readingtest [--keep=FILE] [benchmark options]
//
// --keep writes that PDF to FILE as well, once, before the timings: the
// pictures of a page in docs/ are made from it.
#include "LevelFileReader.h"
#include "ReadingTest.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int LevelCount = 6;

QList<ReadingTest::Level> shippedLevels()
{
    QList<ReadingTest::Level> levels;
    for (int number = 1; number <= LevelCount; ++number) {
        const LevelFileReading reading = readLevelFile(QStringLiteral(MOJINOMORI_DATA_DIR "/%1gkanji.dat").arg(number));
        ReadingTest::Level level{QStringLiteral("%1ねんせい").arg(number), {}};
        for (const LevelFileEntry &entry : reading.entries)
            level.entries.append({entry.prompt, entry.answer});
        levels.append(level);
    }
    return levels;
}

const ReadingTest::Options SetOptions{QStringLiteral("もじのもり かんじ"), ReadingTest::Paper::A4, {}};

void PdfOfSixShippedLevels(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.pdf"));
    qsizetype kanji = 0;
    for (auto _ : state) {
        const QList<ReadingTest::Level> levels = shippedLevels();
        if (const auto error = ReadingTest::savePdf(path, levels, SetOptions)) {
            state.SkipWithError(error->toUtf8().constData());
            return;
        }
        kanji = 0;
        for (const ReadingTest::Level &level : levels)
            kanji += level.entries.size();
    }
    state.counters["kanji"] = double(kanji);
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(PdfOfSixShippedLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const char *keep = "--keep=";
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], keep, std::strlen(keep)) != 0)
            continue;
        const QString path = QString::fromLocal8Bit(argv[index] + std::strlen(keep));
        if (const auto error = ReadingTest::savePdf(path, shippedLevels(), SetOptions)) {
            fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(*error));
            return 1;
        }
        // Out of the way of Google Benchmark's own options.
        for (int rest = index; rest + 1 < argc; ++rest)
            argv[rest] = argv[rest + 1];
        --argc;
        break;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
