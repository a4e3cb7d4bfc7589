// The editor's program as a teacher starts it on a folder: its window comes
// up on that folder, under the program's own name and icon, and the program
// ends with status 0 once the window is closed. runEditor() makes its own
// application object, so this test has its own main() and looks at the
// program from inside its event loop.
#include "EditorProgram.h"
#include "EditorWindow.h"
#include "LevelFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {

QString givenFolder;
QStringList failures;

void expect(bool holds, const char *what)
{
    if (!holds)
        failures << QString::fromUtf8(what);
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
        expect(QFileInfo(window->folder()).canonicalFilePath() == givenFolder, "the window is on the folder given");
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

    const LevelFolder folder;
    folder.writeAllLevels(10);
    givenFolder = QFileInfo(folder.dir().path()).canonicalFilePath();

    qAddPreRoutine(lookThenClose);
    QByteArray program(argv[0]);
    QByteArray path = QFile::encodeName(folder.dir().path());
    char *arguments[] = {program.data(), path.data(), nullptr};
    const int status = runEditor(2, arguments);

    if (status != 0)
        failures << QStringLiteral("the program ended with status %1").arg(status);
    for (const QString &failure : failures)
        std::fprintf(stderr, "FAIL: %s\n", qUtf8Printable(failure));
    std::fprintf(stderr, "%s\n", failures.isEmpty() ? "PASS: the editor opened the folder and ended when closed" : "");
    return failures.isEmpty() ? 0 : 1;
}
