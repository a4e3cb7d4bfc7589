// Speed of the rules where they do the most work: a question drawn from a
// nearly used-up bank, reading a full level file, and a right answer whose
// question restarts the level; the worst file the reading can meet; and a
// full page checked as the editor checks it while the teacher types.
#include "quiz/ClockRandom.h"
#include "quiz/LevelFileLimits.h"
#include "quiz/LevelFileReader.h"
#include "quiz/LevelFiles.h"
#include "quiz/QuestionPicker.h"
#include "quiz/QuizRules.h"
#include "quiz/QuizWindow.h"
#include "quiz/TaughtReadings.h"

#include <QBuffer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class NullWindow final : public QuizWindow
{
public:
    void setLabelText(Label, const QString &) override {}
    void setLabelColor(Label, Rgb) override {}
    void setLabelVisible(Label, bool) override {}
    void setLabelEnabled(Label, bool) override {}
    void setImageVisible(Image, bool) override {}
    void setImageTop(Image, double) override {}
    void setTimerEnabled(Timer, bool) override {}
    bool isLevelItemShown(int) const override { return true; }
    void setLevelItemShown(int, bool) override {}
    void beep() override {}
};

// Six full level files of 201 entries shaped like the real ones.
class FullLevels
{
public:
    FullLevels()
    {
        // Prompts are kanji that Shift-JIS can hold, as in a teacher's file:
        // one it cannot would be read back as undecodable, a slower path
        // that real files never take.
        QByteArray bytes;
        int entries = 0;
        for (char16_t code = 0x4e00; entries < 201; ++code) {
            QStringEncoder encoder("CP932");
            const QByteArray prompt = encoder.encode(QString(QChar(code)));
            if (encoder.hasError())
                continue;
            bytes += prompt + encoder.encode(QStringLiteral(",カンジ・よみかた%1\r\n").arg(entries % 10));
            ++entries;
        }
        for (int level = LevelBank::LowestLevel; level <= LevelBank::HighestLevel; ++level) {
            QFile file(m_dir.filePath(levelFileName(level)));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
    }
    QDir dir() const { return QDir(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// The rules over full level files, as a benchmark needs them.
struct BenchQuiz
{
    FullLevels levels;
    NullWindow window;
    ClockRandom random;
    QuizRules rules{window, random, levels.dir()};
};

void QuestionPickWorstCase(benchmark::State &state)
{
    BenchQuiz quiz;
    QuestionBank bank;
    const int entryCount = loadLevelFile(quiz.levels.dir(), levelFileName(1), bank);
    // A picker that has set a question from this file before, as the one of
    // a level run has: it keeps the readings of the answers it has seen.
    QuestionPicker seen(quiz.random);
    seen.pick(bank, entryCount);
    // The worst the restart rule allows: four of 201 entries left, so a new
    // prompt and three new alternatives must be found, and the 197 answered
    // ones weighed as well.
    for (int i = 0; i < 197; ++i)
        bank.markAnswered(i);
    for (auto _ : state) {
        QuestionPicker picker = seen; // asks entry 0, which is used now
        picker.pick(bank, entryCount);
        benchmark::DoNotOptimize(picker.question().answerChoice);
    }
}
BENCHMARK(QuestionPickWorstCase);

// The table of readings taught in primary school, indexed as the quiz
// indexes it when it sets its first question.
void ReadTaughtReadings(benchmark::State &state)
{
    QFile file(QStringLiteral(":/mojinomori/primary_school_readings.txt"));
    file.open(QIODevice::ReadOnly);
    const QByteArray table = file.readAll();
    for (auto _ : state) {
        const TaughtReadings readings(table);
        benchmark::DoNotOptimize(readings.kanjiCount());
    }
    state.counters["kanji"] = double(TaughtReadings(table).kanjiCount());
}
BENCHMARK(ReadTaughtReadings);

// The built-in table's whole cost at start-up: the resource opened and
// read, then indexed, and the readings of the first kanji asked.
void OpenAndReadTaughtReadings(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(QStringLiteral(":/mojinomori/primary_school_readings.txt"));
        file.open(QIODevice::ReadOnly);
        const TaughtReadings readings(file.readAll());
        benchmark::DoNotOptimize(readings.of(QStringLiteral("一")));
    }
}
BENCHMARK(OpenAndReadTaughtReadings);

void LoadLevelFile201(benchmark::State &state)
{
    BenchQuiz quiz;
    QuestionBank bank;
    const QDir folder = quiz.levels.dir();
    const QString name = levelFileName(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(loadLevelFile(folder, name, bank));
}
BENCHMARK(LoadLevelFile201);

// The worst a level file can make the reader do: 201 entries of fields at
// the length limit, every byte pair outside Shift-JIS, so that every
// character is flagged and decoded again on its own.
void LoadGarbledLevelFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString name = levelFileName(1);
    const QByteArray field = QByteArray("\x85\x40").repeated(LevelFileLimits::MaxFieldBytes / 2);
    QFile file(QDir(dir.path()).filePath(name));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < 201; ++i)
        file.write(field + ',' + field + "\r\n");
    file.close();
    QuestionBank bank;
    for (auto _ : state)
        benchmark::DoNotOptimize(loadLevelFile(QDir(dir.path()), name, bank));
}
BENCHMARK(LoadGarbledLevelFile)->Unit(benchmark::kMillisecond);

// The editor checks a page as the teacher types: its 201 rows written out
// as UTF-8, one entry a line, and read back whole with every check, as the
// quiz would read them. Every answer shares the reading カンジ with every
// other, so that every pair of entries is compared for the shared-reading
// note: the most a page can make the checks do.
void CheckPage201(benchmark::State &state)
{
    QByteArray page;
    for (int entry = 0; entry < LevelFileLimits::MaxEntries; ++entry)
        page += QStringLiteral("%1,カンジ・よみかた%2\n").arg(QChar(0x4e00 + entry)).arg(entry % 10).toUtf8();
    for (auto _ : state) {
        QBuffer buffer(&page);
        buffer.open(QIODevice::ReadOnly);
        const LevelFileReading reading = readLevelFile(buffer);
        benchmark::DoNotOptimize(reading.problems.size());
    }
}
BENCHMARK(CheckPage201);

void RightAnswerThatRestartsTheLevel(benchmark::State &state)
{
    BenchQuiz quiz;
    QuizRules &rules = quiz.rules;
    rules.startUp();
    // At the last level a level-up starts no other level.
    rules.startLevel(LevelBank::HighestLevel);
    const int lastQuestion = rules.levels().entryCount() - 3;
    for (auto _ : state) {
        state.PauseTiming();
        while (rules.levels().questionsAsked() < lastQuestion)
            rules.nextQuestion();
        state.ResumeTiming();
        // The question after this answer is one too many: a restart.
        rules.answer(rules.question().answerChoice);
        benchmark::DoNotOptimize(rules.levels().questionsAsked());
    }
}
BENCHMARK(RightAnswerThatRestartsTheLevel);

} // namespace

BENCHMARK_MAIN();
