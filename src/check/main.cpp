// mojinomori-check FILE...: shows teachers how the quiz reads their level
// files, in their language, before they take them to class.
// Exit status: 0 usable, 1 usable with warnings, 2 refused by the program
// (the worst over all files).

#include "LevelFileCheck.h"
#include "Translation.h"
#include "quiz/LevelFileReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(mojinomori_check)
};

constexpr int UsageStatus = 2;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mojinomori-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MOJINOMORI_VERSION));
    Translation::install(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("Reads each level file as the quiz does and shows the encoding it reads, its entries, the "
                 "first and the last, and every problem with its line.\n"
                 "Exit status: 0 usable, 1 usable with warnings, 2 refused by the quiz."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), Text::tr("The level files to check."), Text::tr("FILE..."));
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        std::fputs(qUtf8Printable(parser.helpText()), stderr);
        return UsageStatus;
    }

    QTextStream out(stdout);
    int status = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0)
            out << '\n';
        const LevelFileReading reading = readLevelFile(files[i]);
        out << LevelFileCheck::format(files[i], reading);
        status = std::max(status, reading.exitStatus());
    }
    return status;
}
