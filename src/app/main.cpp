#include "Fonts.h"
#include "MainWindow.h"
#include "Translation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>

namespace {

constexpr int FatalExitStatus = 1;

// One message for the player. Where nobody could see or dismiss a dialog
// (a platform without a screen), the message goes to the error stream.
void reportFatal(QWidget *parent, const QString &message)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        std::fflush(stderr);
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("もじのもり"), message);
}

} // namespace

int main(int argc, char *argv[])
{
    // The bonus draw repaints the same small boxes up to 43 times a second
    // (the number every 30 ms, the rocket every 100 ms). With shared memory,
    // Qt's X11 backing store must wait for the X server to finish reading a
    // box before it may draw into it again: a round trip for every frame.
    // Sending those few kilobytes over the connection instead costs a fifth
    // less CPU during a draw and nothing at start-up. Read by Qt's X11
    // plugin only, so it must be set before the application object exists.
    qputenv("QT_XCB_NO_MITSHM", "1");

    QApplication app(argc, argv);
    Translation::install(app);
    Fonts::installSubstitutions();

    // Deleted when closed; the program ends when no window of it is open.
    QPointer<MainWindow> form = new MainWindow;
    QObject::connect(form, &MainWindow::levelFileFailed, form, [&form](const QString &message) {
        reportFatal(form->isVisible() ? form.data() : nullptr, message);
        QCoreApplication::exit(FatalExitStatus);
    });

    if (!form->startQuiz()) {
        delete form;
        return FatalExitStatus;
    }
    form->show();
    const int status = QApplication::exec();
    delete form;
    return status;
}
