// Speed of the rules where they do the most work: a question drawn from a
// nearly used-up bank, reading a full level file, and a right answer whose
// question restarts the level.
#include "quiz/ClockRandom.h"
#include "quiz/QuizRules.h"
#include "quiz/QuizWindow.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class NullWindow final : public QuizWindow
{
public:
    void setLabelText(Label, const QString &) override {}
    QString labelText(Label) const override { return {}; }
    void setLabelColor(Label, Rgb) override {}
    void setLabelVisible(Label, bool) override {}
    void setLabelEnabled(Label, bool) override {}
    void setImageVisible(Image, bool) override {}
    void setImageTop(Image, double twips) override { m_top = twips; }
    double imageTop(Image) const override { return m_top; }
    void setTimerEnabled(Timer, bool) override {}
    bool isLevelItemShown(int) const override { return true; }
    void setLevelItemShown(int, bool) override {}
    void beep() override {}

private:
    double m_top = 2640;
};

// A full level-1 file of 201 entries shaped like the real ones.
class FullLevel
{
public:
    FullLevel()
    {
        QString text;
        for (int i = 0; i < 201; ++i)
            text += QString(QChar(0x4e00 + i)) + QStringLiteral(",カンジ・よみかた%1\r\n").arg(i % 10);
        QFile file(m_dir.filePath(QuizRules::levelFileName(1)));
        file.open(QIODevice::WriteOnly);
        QStringEncoder encoder("CP932");
        file.write(encoder.encode(text));
    }
    QDir dir() const { return QDir(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// The rules over a full level-1 file, as a benchmark needs them.
struct Quiz
{
    FullLevel level;
    NullWindow window;
    ClockRandom random;
    QuizRules rules{window, random, level.dir()};
};

void NextQuestionWorstCase(benchmark::State &state)
{
    Quiz quiz;
    QuizRules &rules = quiz.rules;
    rules.Form_Load();
    QuestionBank &bank = rules.bank();
    QuizState &s = rules.state();
    // The worst the restart rule allows: four of 201 entries left, a new
    // prompt and three new alternatives to find.
    for (int i = 0; i < 197; ++i)
        bank.prompts[i].clear();
    for (auto _ : state) {
        s.askedCount = 1;
        s.qIndex = 0;
        s.alt1 = s.alt2 = s.alt3 = 0;
        rules.NextQuestion();
        benchmark::DoNotOptimize(s.answerPos);
    }
}
BENCHMARK(NextQuestionWorstCase);

void LoadLevelFile201(benchmark::State &state)
{
    Quiz quiz;
    QuizRules &rules = quiz.rules;
    const QString name = QuizRules::levelFileName(1);
    for (auto _ : state) {
        rules.LoadLevelFile(name);
        benchmark::DoNotOptimize(rules.state().entryCount);
    }
}
BENCHMARK(LoadLevelFile201);

void RightAnswerThatRestartsTheLevel(benchmark::State &state)
{
    Quiz quiz;
    QuizRules &rules = quiz.rules;
    rules.Form_Load();
    QuizState &s = rules.state();
    for (auto _ : state) {
        s.askedCount = 198; // the next question is call 199: a restart
        s.levelRight = 0;   // and no level-up
        rules.Label2_Click(s.answerPos);
        benchmark::DoNotOptimize(s.askedCount);
    }
}
BENCHMARK(RightAnswerThatRestartsTheLevel);

} // namespace

BENCHMARK_MAIN();
