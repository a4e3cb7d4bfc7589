// The editor's program as a teacher starts it on a folder: its window comes
// up on that folder, under the program's own name and icon, and the program
// ends with status 0 once the window is closed; also on a folder whose name
// is not UTF-8, given as the bytes the system names it by. runEditor()
// makes its own application object, so this test has its own main(), runs
// the program once a folder, and looks at it from inside its event loop.
#include "EditorProgram.h"
#include "EditorWindow.h"
#include "LevelFolder.h"
#include "LevelPage.h"
#include "LevelTableModel.h"
#include "NativeFolder.h"
#include "NativeNames.h"
#include "RecentSets.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {

QByteArray givenFolder; // its own path, in bytes
QString shownName;      // of the folder, in the window's title
QStringList failures;

void expect(bool holds, const char *what)
{
    if (!holds)
        failures << QStringLiteral("%1 (on %2)").arg(QString::fromUtf8(what), shownName);
}

EditorWindow *editorWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<EditorWindow *>(widget))
            return window;
    }
    return nullptr;
}

// Run by the program's application object as it is made: once the event
// loop turns, look at the window, then close it as the teacher would.
void lookThenClose()
{
    QTimer::singleShot(0, [] {
        expect(QApplication::applicationDisplayName() == QLatin1String("Mojinomori level editor"),
               "the program shows its own name");
        expect(!QApplication::windowIcon().isNull(), "the program has its icon");
        EditorWindow *window = editorWindow();
        expect(window != nullptr, "an editor window is open");
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        expect(window->isVisible(), "the window is shown");
        expect(NativeFolder::canonicalPath(window->folder()) == givenFolder, "the window is on the folder given");
        expect(window->windowTitle().contains(shownName), "the title names the folder");
        expect(window->page(1)->model()->rowCount() == 10, "the level files are read");
        window->close();
        // Closing the only window ends the program; a program that goes on is a fault, not a hang.
        QTimer::singleShot(10000, [] {
            failures << QStringLiteral("closing the window did not end the program");
            QCoreApplication::exit(1);
        });
    });
}

} // namespace

int main(int argc, char *argv[])
{
    Q_UNUSED(argc);
    // The program's words in English, whatever the machine's language.
    qputenv("LC_ALL", "C");
    qunsetenv("LANGUAGE");
    qAddPreRoutine(lookThenClose);

    const LevelFolder root;
    // The editor's settings in a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.dir().filePath(QStringLiteral("config"))));
    const struct
    {
        QByteArray name;
        QString shown;
    } folders[] = {{"set", QStringLiteral("set")}, {NativeNames::ShiftJisName, NativeNames::ShiftJisText}};
    for (const auto &[name, shown] : folders) {
        QByteArray path = NativeNames::child(root.dir().path(), name);
        NativeNames::makeFolder(path);
        for (int level = 1; level <= LevelCount; ++level) {
            NativeNames::writeFile(path + '/' + QFile::encodeName(levelFileName(level)),
                                   LevelFolder::cp932(QStringLiteral("a,1\r\nb,2\r\nc,3\r\nd,4\r\ne,5\r\n"
                                                                     "f,6\r\ng,7\r\nh,8\r\ni,9\r\nj,10\r\n")));
        }
        givenFolder = NativeNames::canonical(path);
        shownName = shown;

        QByteArray program(argv[0]);
        char *arguments[] = {program.data(), path.data(), nullptr};
        const int status = runEditor(2, arguments);
        if (status != 0)
            failures << QStringLiteral("the program ended with status %1 on %2").arg(status).arg(shown);
    }
    // Each run kept its set for the next, the last first, by the name the
    // teacher knows it by.
    QStringList remembered;
    for (const RecentSets::Set &set : RecentSets(RecentSets::defaultFile()).sets())
        remembered << set.name;
    if (remembered != QStringList{NativeNames::ShiftJisText, QStringLiteral("set")})
        failures << QStringLiteral("the sets kept for the next run are %1").arg(remembered.join(u", "));
    NativeNames::clearFolder(root.dir().path());

    for (const QString &failure : failures)
        std::fprintf(stderr, "FAIL: %s\n", qUtf8Printable(failure));
    std::fprintf(stderr, "%s\n", failures.isEmpty() ? "PASS: the editor opened each folder and ended when closed" : "");
    return failures.isEmpty() ? 0 : 1;
}
