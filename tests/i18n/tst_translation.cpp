// Every word a window shows in one language: the programs' own and Qt's
// (the buttons of a question, the file dialog, a text field's menu), in
// Japanese under a Japanese locale and in English under any other.
#include "LanguageRules.h"
#include "Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

using LanguageRules::shownTexts;
using LanguageRules::strays;

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Translation::install(*QCoreApplication::instance(), QLocale::c()); }

    void speaksTheLanguageOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("cancel");

        QTest::addRow("Japanese") << u"ja_JP"_s << true << u"キャンセル"_s;
        QTest::addRow("English") << u"en_US"_s << false << u"Cancel"_s;
        QTest::addRow("C") << u"C"_s << false << u"Cancel"_s;
        // Qt has German, the programs do not: German buttons under English
        // messages would mix two languages in one window.
        QTest::addRow("German") << u"de_DE"_s << false << u"Cancel"_s;
    }

    void speaksTheLanguageOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, japanese);
        QFETCH(QString, cancel);
        Translation::install(*QCoreApplication::instance(), QLocale(locale));
        QCOMPARE(Translation::language(*QCoreApplication::instance()).startsWith(u"ja"_s), japanese);

        QMessageBox question(QMessageBox::Warning, u"-"_s, u"-"_s,
                             QMessageBox::SaveAll | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Ok
                                 | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QStringList texts;
        for (const QAbstractButton *button : question.buttons())
            texts << button->text();
        QVERIFY(texts.contains(cancel));
        QCOMPARE(strays(texts, japanese).join(u" | "_s), QString());

        // Qt's own dialog, as a platform without a native one shows it, on
        // an empty folder so that no file name shows.
        const QTemporaryDir empty;
        QFileDialog dialog(nullptr, u"-"_s, empty.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        texts = LanguageRules::windowTexts(&dialog);
        QVERIFY(texts.size() > 5);
        QCOMPARE(strays(texts, japanese).join(u" | "_s), QString());

        // The menu of a cell being edited.
        QLineEdit line(u"漢字"_s);
        const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
        texts = shownTexts(menu->actions());
        QVERIFY(texts.size() > 4);
        QCOMPARE(strays(texts, japanese).join(u" | "_s), QString());
    }

    // The help of the check and the editor, as --help prints it: every
    // description in the language of the locale, the options' own names aside.
    void commandLineHelp_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("japanese");
        QTest::addRow("Japanese") << u"ja_JP"_s << true;
        QTest::addRow("English") << u"en_US"_s << false;
    }
    void commandLineHelp()
    {
        QFETCH(QString, locale);
        QFETCH(bool, japanese);
        Translation::install(*QCoreApplication::instance(), QLocale(locale));
        QCommandLineParser parser;
        parser.addHelpOption();
        parser.addVersionOption();
        QStringList texts;
        for (const QString &line : parser.helpText().split(u'\n', Qt::SkipEmptyParts)) {
            QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            words.removeIf([](const QString &word) {
                return word.startsWith(u'-') || word.startsWith(u'[') || word.contains(u'/');
            });
            texts << words.join(u' ');
        }
        QVERIFY(texts.size() >= 4);
        QCOMPARE(strays(texts, japanese).join(u" | "_s), QString());
    }

    void installingAgainReplacesTheLanguage()
    {
        QCoreApplication &app = *QCoreApplication::instance();
        Translation::install(app, QLocale(u"ja_JP"_s));
        Translation::install(app, QLocale(u"en_GB"_s));
        QCOMPARE(Translation::language(app), QString());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
        Translation::install(app, QLocale(u"ja_JP"_s));
        const auto installed = app.findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size();
        Translation::install(app, QLocale(u"ja_JP"_s));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"キャンセル"_s);
        // Replaced, not piled up.
        QCOMPARE(app.findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size(), installed);
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
