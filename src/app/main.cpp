#include "Fonts.h"
#include "Form1.h"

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
    QApplication app(argc, argv);
    Fonts::installSubstitutions();

    // Deleted when closed; the program ends when no window of it is open.
    QPointer<Form1> form = new Form1;
    QObject::connect(form, &Form1::levelFileFailed, form, [&form](const QString &message) {
        reportFatal(form->isVisible() ? form.data() : nullptr, message);
        QCoreApplication::exit(FatalExitStatus);
    });

    if (!form->Form_Load()) {
        delete form;
        return FatalExitStatus;
    }
    form->show();
    const int status = QApplication::exec();
    delete form;
    return status;
}
