/*
 * Sums up a reading's problems. worst() keeps the highest severity, relying on the order Note <
 * Warning < Refusal, and gives Note for an empty list. exitStatus() maps that to 0, 1 or 2.
 */
#include "LevelFileReading.h"

#include <algorithm>

LevelFileProblem::Severity LevelFileReading::worst() const
{
    LevelFileProblem::Severity worst = LevelFileProblem::Severity::Note;
    for (const LevelFileProblem &problem : problems)
        worst = std::max(worst, problem.severity());
    return worst;
}

int LevelFileReading::exitStatus() const
{
    switch (worst()) {
    case LevelFileProblem::Severity::Note:
        return 0;
    case LevelFileProblem::Severity::Warning:
        return 1;
    case LevelFileProblem::Severity::Refusal:
        return 2;
    }
    return 2; // GCOVR_EXCL_LINE: the switch names every severity
}
