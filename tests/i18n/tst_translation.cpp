// Every word a window shows in one language: the programs' own and Qt's
// (the buttons of a question, the file dialog, a text field's menu), in
// Japanese under a Japanese locale and in English under any other.
#include "Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A word of English: two Latin letters or more. A mnemonic after a Japanese
// word, "(&S)", is one letter and no word; "OK" is the Japanese desktops' own
// word for the button, and "Qt" a name.
const QRegularExpression EnglishWord(u"[A-Za-z]{2,}"_s);
// Kana or kanji.
const QRegularExpression JapaneseCharacter(u"[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff66}-\\x{ff9f}]"_s);

// The text a widget shows the user, with its tooltip.
QStringList shownTexts(const QWidget *widget)
{
    QStringList texts;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        texts << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        texts << button->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    if (const auto *tree = qobject_cast<const QTreeView *>(widget)) {
        const QAbstractItemModel *model = tree->model();
        for (int column = 0; model && column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
    }
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        texts << line->placeholderText();
    texts << widget->toolTip();
    texts.removeAll(QString());
    return texts;
}

QStringList shownTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        // The keys after the tab are named as on the keyboard: Ctrl+Z.
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    }
    return texts;
}

// Each of the window's texts that has a word in the other language.
QStringList strays(const QStringList &texts, bool japanese)
{
    QStringList found;
    for (const QString &text : texts) {
        if (!japanese) {
            if (text.contains(JapaneseCharacter))
                found << text;
            continue;
        }
        for (const QRegularExpressionMatch &word : EnglishWord.globalMatch(text)) {
            if (word.captured() != u"OK"_s && word.captured() != u"Qt"_s) {
                found << text;
                break;
            }
        }
    }
    return found;
}

} // namespace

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
        texts.clear();
        for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
            if (widget->objectName() != u"lookInCombo"_s) // the folder's path
                texts << shownTexts(widget);
        }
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
