#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The translators installed here carry these names, so that installing
// again can find and replace them.
const QString OwnName = QStringLiteral("mojinomoriTranslation");
const QString QtName = QStringLiteral("qtTranslation");
const QString QtWordsName = QStringLiteral("qtWordsTranslation");

QTranslator *installed(const QCoreApplication &app, const QString &name)
{
    return app.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly);
}

bool load(QCoreApplication &app, const QString &name, const QLocale &locale, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    translator->setObjectName(name);
    if (!translator->load(locale, file, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

void Translation::install(QCoreApplication &app, const QLocale &locale)
{
    // A translator removes itself from the application as it goes.
    delete installed(app, OwnName);
    delete installed(app, QtName);
    delete installed(app, QtWordsName);

    // The system locale comes from LC_ALL, LC_MESSAGES or LANG (and
    // LANGUAGE) as Qt reads them, whether or not the C library has that
    // locale installed. Each of the user's languages is tried in turn;
    // English, the language of the code, needs no file.
    if (!load(app, OwnName, locale, QStringLiteral("mojinomori"), QStringLiteral(":/i18n")))
        return;
    // Qt's words in the language the programs' own came in, not in the
    // first of the user's languages that Qt happens to have: a German
    // desktop gets English buttons beside the English messages. Lookups go
    // to the last translator installed first; the two share no context.
    const QLocale own(language(app));
    load(app, QtName, own, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The few words that catalogue lacks, looked up before it.
    load(app, QtWordsName, own, QStringLiteral("qtwords"), QStringLiteral(":/i18n"));
}

QString Translation::language(const QCoreApplication &app)
{
    const QTranslator *own = installed(app, OwnName);
    return own ? own->language() : QString();
}
