// A fuzzed level file, then a fuzzed stream of clicks, menu picks and timer
// ticks played into the rules with the recording fake window. Either the
// file is refused with LevelFileError, or every event keeps the rules'
// invariants.
#include "FakeWindow.h"
#include "Invariants.h"
#include "ScriptedRandom.h"
#include "SimClock.h"
#include "quiz/LevelFileError.h"
#include "quiz/LevelFiles.h"
#include "quiz/QuizRules.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Input: <level file bytes> 0xFF 0xFE <one byte an event>
constexpr char Separator[] = "\xff\xfe";

// Every level reads the same fuzzed file: levels 2 to 6 link to level 1's.
void writeLevels(const QDir &dir, const QByteArray &bytes)
{
    const QString first = dir.filePath(levelFileName(1));
    QFile file(first);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    for (int level = 2; level <= 6; ++level)
        QFile::link(first, dir.filePath(levelFileName(level)));
}

void play(QuizRules &rules, FakeWindow &window, SimClock &clock, std::uint8_t event)
{
    switch (event % 8) {
    case 0:
    case 1:
    case 2:
        if (window.choicesEnabled())
            rules.answer(event % 3 + 1);
        break;
    case 3: {
        const int level = event / 8 % 6 + 1;
        if (window.isLevelItemShown(level))
            rules.startLevel(level);
        break;
    }
    case 4:
        clock.tick(Timer::Feedback);
        break;
    case 5:
        clock.tick(Timer::Prompt);
        break;
    case 6:
        if (window.enabled(Timer::RocketRise))
            clock.tick(Timer::RocketRise);
        break;
    default:
        if (window.enabled(Timer::BonusSpin))
            clock.tick(Timer::BonusSpin);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf(Separator);
    const QByteArray levelFile = split < 0 ? input : input.left(split);
    const QByteArray events = split < 0 ? QByteArray() : input.mid(split + 2);
    writeLevels(QDir(dir.path()), levelFile);

    FakeWindow window;
    ScriptedRandom random;
    QuizRules rules(window, random, QDir(dir.path()));
    SimClock clock(rules, window);
    try {
        rules.startUp();
        for (char event : events) {
            play(rules, window, clock, std::uint8_t(event));
            const QString broken = checkInvariants(rules, window);
            if (!broken.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(broken));
                std::abort();
            }
        }
    } catch (const LevelFileError &) {
        // A file with fewer than four prompts is refused; that is the answer.
    }
    return 0;
}
