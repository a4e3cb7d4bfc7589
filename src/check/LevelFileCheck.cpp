/*
 * Turns a LevelFileReading into the lines the checker prints. When the file was read, it gives the
 * encoding, the entry count, and the first and last entries, then one line for each problem in the
 * reading's order, then a verdict from the worst severity. Every line starts with the file's name,
 * and a problem's line also gives its line number.
 */
#include "LevelFileCheck.h"

#include <QCoreApplication>

namespace LevelFileCheck {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LevelFileCheck)
};

} // namespace

QString format(const QString &name, const LevelFileReading &reading)
{
    QString out;
    const auto line = [&](qint64 number, const QString &text) {
        out += name;
        if (number > 0)
            out += u':' + QString::number(number);
        out += QStringLiteral(": ") + text + u'\n';
    };
    if (reading.verdict.wasRead()) {
        line(0,
             Text::tr("read as %1: %2 entries.")
                 .arg(encodingName(reading.verdict.encoding))
                 .arg(reading.verdict.entryCount));
        if (!reading.entries.isEmpty()) {
            const LevelFileEntry &first = reading.entries.first();
            const LevelFileEntry &last = reading.entries.last();
            // The two-string arg fills %2 and %3 in one pass, so a prompt or answer that itself
            // holds "%3" is printed as typed.
            line(0, Text::tr("first entry: line %1 %2 -> %3").arg(first.line).arg(first.prompt, first.answer));
            line(0, Text::tr("last entry: line %1 %2 -> %3").arg(last.line).arg(last.prompt, last.answer));
        }
    }
    for (const LevelFileProblem &problem : reading.problems) {
        QString severity;
        switch (problem.severity()) {
        case LevelFileProblem::Severity::Note:
            severity = Text::tr("note");
            break;
        case LevelFileProblem::Severity::Warning:
            severity = Text::tr("warning");
            break;
        case LevelFileProblem::Severity::Refusal:
            severity = Text::tr("error");
            break;
        }
        line(problem.line, severity + QStringLiteral(": ") + problem.message());
    }
    switch (reading.worst()) {
    case LevelFileProblem::Severity::Note:
        line(0, Text::tr("verdict: usable."));
        break;
    case LevelFileProblem::Severity::Warning:
        line(0, Text::tr("verdict: usable, with warnings."));
        break;
    case LevelFileProblem::Severity::Refusal:
        line(0, Text::tr("verdict: the program refuses this file."));
        break;
    }
    return out;
}

} // namespace LevelFileCheck
