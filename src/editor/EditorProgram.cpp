#include "EditorProgram.h"

#include "DesktopSetActions.h"
#include "EditorWindow.h"
#include "NativeFolder.h"
#include "Pictures.h"
#include "Translation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(mojinomori_editor)
};

constexpr int UsageStatus = 2;

void prepare(QCoreApplication &app, QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("mojinomori-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MOJINOMORI_VERSION));
    Translation::install(app);
    parser.setApplicationDescription(
        Text::tr("Edits the six level files of a folder (1gkanji.dat … 6gkanji.dat), checks them as the quiz "
                 "reads them, and saves them in the encoding they came in. Without a folder, it asks for one."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("folder"), Text::tr("The folder of level files to edit."),
                                 Text::tr("[FOLDER]"));
}

// Help and the version need no window: they are answered without reaching
// for a display, so that they work anywhere.
bool asksForText(int argc, char *argv[])
{
    return std::any_of(argv + 1, argv + argc, [](const char *argument) {
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
        return false;
    });
}

// The folder as the system gave it. Qt reads the arguments as UTF-8 and puts
// U+FFFD for each byte it cannot read, which names no folder when the
// folder's name is in Shift-JIS; so the bytes are taken from the argument
// Qt read as `argument`.
QString givenFolder(const QString &argument, int argc, char *argv[])
{
    const auto first = std::make_reverse_iterator(argv + argc);
    const auto last = std::make_reverse_iterator(argv + 1);
    const auto given =
        std::find_if(first, last, [&argument](const char *bytes) { return QFile::decodeName(bytes) == argument; });
    return NativeFolder::reach(given != last ? QByteArray(*given) : QFile::encodeName(argument));
}

} // namespace

void nameTheEditor()
{
    QApplication::setApplicationDisplayName(Text::tr("Mojinomori level editor"));
}

int runEditor(int argc, char *argv[])
{
    if (asksForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        prepare(app, parser);
        parser.process(app); // ends the program
        return UsageStatus;
    }

    QApplication app(argc, argv);
    QCommandLineParser parser;
    prepare(app, parser);
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    const QString folder = arguments.size() == 1 ? givenFolder(arguments.first(), argc, argv) : QString();
    if (arguments.size() > 1 || (arguments.size() == 1 && folder.isEmpty())) {
        const QString problem = arguments.size() > 1 ? Text::tr("Give one folder at most.")
                                                     : Text::tr("%1 is not a folder.").arg(arguments.first());
        std::fprintf(stderr, "%s\n\n%s", qUtf8Printable(problem), qUtf8Printable(parser.helpText()));
        return UsageStatus;
    }

    nameTheEditor();
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("mojinomori-editor"), Pictures::windowIcon()));
    // Without a desktop that names its icon theme (a bare X session), Qt
    // looks in "hicolor" alone, which has no icons for the commands;
    // Debian's default theme has them.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));

    EditorWindow window(desktopSetActions());
    // Shown first, so that a question about the folder has the window
    // behind it; nothing is drawn before the folder is open.
    window.show();
    if (!folder.isEmpty())
        window.openFolder(folder);
    return QApplication::exec();
}
