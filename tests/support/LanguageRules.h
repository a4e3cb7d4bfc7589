#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>

// The rule that finds a word of the other language in what a window shows:
// under Japanese an English word, under English a Japanese character. What
// a window quotes of the teacher's data (kanji, file and folder names) is
// no word of the window's; the tests strip it before judging.
namespace LanguageRules {

using namespace Qt::StringLiterals;

// A word of English: two Latin letters or more. A mnemonic after a Japanese
// word, "(&S)", is one letter and no word; so is a paper size, A4.
inline const QRegularExpression EnglishWord(u"[A-Za-z]{2,}"_s);
// Kana or kanji.
inline const QRegularExpression JapaneseCharacter(u"[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff66}-\\x{ff9f}]"_s);

// Latin words that Japanese text keeps as they are.
inline const QStringList LatinInJapanese{
    u"OK"_s,        // the Japanese desktops' own word for the button
    u"Qt"_s,        // a name
    u"PDF"_s,       // the name of a file format, as Japanese writes it
    u"UTF-8"_s,     // the names of the encodings, which the teacher's
    u"Shift-JIS"_s, // text editor and spreadsheet show
    u"JIS"_s,       // the paper series, B5 (JIS)
    u"CSV"_s,       // the spreadsheet's export format
};

// Units by their symbols, as Japanese writes them too: ミリメートル (mm).
inline const QRegularExpression UnitSymbol(u"\\((mm|in|pt|pc|DD|CC)\\)"_s);

// Widgets whose texts are names rather than words of the window.
inline const QStringList NamesOnly{
    u"lookInCombo"_s,   // the path of the folder a file dialog shows, one folder a line
    u"pageSizeCombo"_s, // paper sizes by their standard names: Letter, ANSI A, PRC 16K
};

// Japanese that English text keeps as it is.
inline const QStringList JapaneseInEnglish{
    u"もじのもり"_s,   // the quiz's name, as its title screen writes it
    u"アク・わるい"_s, // the example of an answer the quiz lists readings in
    u"・"_s,           // the dot that lists readings, named as the quiz writes it
};

// The text a widget shows the user: its own, its items' and headers', its
// tooltip and its placeholder.
inline QStringList shownTexts(const QWidget *widget)
{
    QStringList texts;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        texts << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        texts << button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        texts << group->title();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
        const QAbstractItemModel *model = header->model();
        const int count = header->orientation() == Qt::Horizontal ? header->count() : 0;
        for (int section = 0; model && section < count; ++section)
            texts << model->headerData(section, Qt::Horizontal).toString();
    }
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        texts << line->placeholderText();
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        texts << edit->toPlainText();
    texts << widget->toolTip();
    texts.removeAll(QString());
    return texts;
}

inline QStringList shownTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        // The keys after the tab are named as on the keyboard: Ctrl+Z.
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    }
    return texts;
}

// Everything a window shows: its title and the texts of each of its
// widgets, hidden ones included (they show when their time comes).
inline QStringList windowTexts(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    texts << shownTexts(window);
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!NamesOnly.contains(widget->objectName()))
            texts << shownTexts(widget);
    }
    texts.removeAll(QString());
    return texts;
}

// Each of the texts that has a word in the other language, as it is judged:
// without `data`, what the window quotes, nor the words kept.
inline QStringList strays(const QStringList &texts, bool japanese, const QList<QRegularExpression> &data = {})
{
    QStringList found;
    for (const QString &text : texts) {
        QString judged = text;
        for (const QRegularExpression &quoted : data)
            judged.remove(quoted);
        for (const QString &kept : japanese ? LatinInJapanese : JapaneseInEnglish)
            judged.remove(kept);
        if (japanese)
            judged.remove(UnitSymbol);
        if (japanese ? judged.contains(EnglishWord) : judged.contains(JapaneseCharacter))
            found << judged;
    }
    return found;
}

} // namespace LanguageRules
