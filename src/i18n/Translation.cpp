#include "Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void Translation::install(QCoreApplication &app)
{
    // The system locale comes from LC_ALL, LC_MESSAGES or LANG (and
    // LANGUAGE) as Qt reads them, whether or not the C library has that
    // locale installed. Each of the user's languages is tried in turn;
    // English, the language of the code, needs no file.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale::system(), QStringLiteral("mojinomori"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
