// The check as the teacher types: problems beside their rows and in a list
// that leads to them, and a page the quiz would refuse marked with why.
#include "Curriculum.h"
#include "EditorFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Column numbers of the level table, so that a test can write index(row, Answer) the way the model
// itself names its columns.
constexpr int Prompt = LevelTableModel::Prompt;
constexpr int Answer = LevelTableModel::Answer;

// Five entries that the tests treat as a page with nothing to put right: one more than the four a
// level needs before the quiz will play it.
const Entries Five{
    {u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}, {u"四"_s, u"シ"_s}, {u"五"_s, u"ゴ"_s}};

// The problems the list shows.
QStringList listed(const QListWidget *list)
{
    // Items the list keeps hidden are left out, so a comparison sees only what the teacher sees at
    // that moment.
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            items << list->item(i)->text();
    }
    return items;
}

// What mojinomori-check says of a file's problems, in English: "line 3:
// warning: …" for one on a line, "warning: …" for one of the whole file,
// "error: …" for why the quiz refuses it; the summary lines left out.
QStringList checkerSays(const QString &path)
{
    // The checker runs under LC_ALL=C with every other language variable removed, so that it
    // speaks untranslated English, the language of the editor's texts it is compared with.
    QProcess checker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(u"LC_ALL"_s, u"C"_s);
    checker.setProcessEnvironment(env);
    checker.start(QStringLiteral(MOJINOMORI_CHECK_EXE), {path});
    // A checker that hangs gives a one-line list that matches no page, so the comparison fails
    // with that line shown rather than with a timeout.
    if (!checker.waitForFinished(30000))
        return {u"the checker did not finish"_s};
    QStringList said;
    for (const QString &line : QString::fromUtf8(checker.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        QString rest = line.mid(path.size());
        QString where;
        if (rest.startsWith(u':') && rest.at(1).isDigit()) {
            const qsizetype colon = rest.indexOf(u':', 1);
            where = u"line "_s + rest.mid(1, colon - 1) + u": "_s;
            rest = rest.mid(colon);
        }
        rest = rest.mid(2); // ": "
        // Only problem lines are kept. Summary lines and anything else without a severity prefix
        // are dropped.
        if (rest.startsWith(u"note: "_s) || rest.startsWith(u"warning: "_s) || rest.startsWith(u"error: "_s))
            said << where + rest;
    }
    return said;
}

// The same from the editor's page on the unchanged file: its problem list,
// each with the severity of its mark, and its banner.
QStringList pageSays(const EditorFixture &f, int level)
{
    QStringList said;
    const PageReading::Check &check = f.page(level)->check();
    // Notes are asked for, as a teacher would tick the box, because the checker prints its notes
    // too.
    f.child<QCheckBox>(level, u"showNotes"_s)->setChecked(true);
    const QListWidget *list = f.child<QListWidget>(level, u"problemList"_s);
    // List items and check problems are paired by index below, so a list of another length would
    // pair the wrong texts. That case yields a single line that matches no checker output.
    if (list->count() != check.problems.size())
        return {u"the list and the check differ"_s};
    // The curriculum's notes are the editor's own, beside what the checker says.
    const QList<PageReading::Problem> curriculum = Curriculum::notes(level, f.model(level)->entries());
    for (int i = 0; i < list->count(); ++i) {
        const PageReading::Problem &problem = check.problems.at(i);
        if (curriculum.contains(problem))
            continue;
        // Only Note and Warning are told apart here. Any other severity on a problem is written as
        // "warning: ".
        const QString severity = problem.severity == PageReading::Severity::Note ? u"note: "_s : u"warning: "_s;
        QString text = list->item(i)->text();
        QString where;
        if (text.startsWith(u"Line "_s)) {
            const qsizetype colon = text.indexOf(u": "_s);
            where = u"line "_s + text.mid(5, colon - 5) + u": "_s;
            text = text.mid(colon + 2);
        }
        said << where + severity + text;
    }
    const QString banner = f.child<QLabel>(level, u"refusalBanner"_s)->text();
    const QString refused = u"The quiz will not play this level: "_s;
    // isVisibleTo() and not isVisible(), because theUnchangedPageSaysWhatTheCheckerSays opens the
    // folder without showing the window. The banner's prefix is replaced by "error: ", the
    // checker's word for why the quiz refuses a level.
    if (f.child<QLabel>(level, u"refusalBanner"_s)->isVisibleTo(f.page(level)) && banner.startsWith(refused))
        said << u"error: "_s + banner.mid(refused.size());
    return said;
}

} // namespace

// Each test builds its own EditorFixture, writes the level files it needs, then opens the folder,
// so no state passes from one test to the next. Data-driven tests pair a _data slot that adds
// named rows with a slot that fetches them.
class TestChecking : public QObject
{
    Q_OBJECT

private slots:
    void aWarningShowsBesideItsRowAndInTheList()
    {
        EditorFixture f;
        // Row 3 gets an answer of seven full-width characters, wider than the choice box. Every
        // other row stays clean, so exactly one warning is expected.
        Entries entries = Five;
        entries[3].second = u"シ・よっつ・よん"_s;
        f.folder.writeEntries(1, entries);
        QVERIFY(f.open());

        // The vertical header marks row 3 with an icon and gives row 2 nothing at all, not even an
        // empty icon.
        const QVariant icon = f.model(1)->headerData(3, Qt::Vertical, Qt::DecorationRole);
        QVERIFY(!icon.value<QIcon>().isNull());
        QVERIFY(!f.model(1)->headerData(2, Qt::Vertical, Qt::DecorationRole).isValid());
        const QString tip = f.model(1)->headerData(3, Qt::Vertical, Qt::ToolTipRole).toString();
        QCOMPARE(tip,
                 u"the answer \"シ・よっつ・よん\" is wider than the choice box (7 full-width characters): the child "
                 u"sees it squeezed narrower. Fine to leave while it stays readable; to shorten it, leave out a "
                 u"reading after ・."_s);
        // The cell's own tooltip carries the same text as the row header's, so the warning can be
        // read from either place.
        QCOMPARE(f.model(1)->index(3, Answer).data(Qt::ToolTipRole).toString(), tip);

        auto *list = f.child<QListWidget>(1, u"problemList"_s);
        QVERIFY(list->isVisible());
        QCOMPARE(listed(list), QStringList{u"Line 4: "_s + tip});
        QVERIFY(f.child<QLabel>(1, u"problemsHeading"_s)->text().contains(u"(1)"_s));
        QVERIFY(f.child<QLabel>(1, u"fileInfo"_s)->text().contains(u"have a look at the rows marked"_s));
        QVERIFY(!f.child<QLabel>(1, u"refusalBanner"_s)->isVisible());
        // Tab 0 is level 1, which carries the warning. Tab 1, a clean level 2 from the fixture,
        // stays unmarked.
        QVERIFY(!f.tabs()->tabIcon(0).isNull());
        QVERIFY(f.tabs()->tabIcon(1).isNull());
        QCOMPARE(f.tabs()->tabToolTip(0), u"To look at: 1"_s);

        // Clicking the problem goes to its row.
        f.goTo(1, 0, Prompt);
        const QRect item = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(f.table(1)->currentIndex().row(), 3);
        QCOMPARE(f.table(1)->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(f.table(1)->selectionModel()->selectedRows().first().row(), 3);
        // The click selects the whole row and hands the keyboard focus back to the table, ready
        // for typing.
        QVERIFY(f.table(1)->hasFocus());
    }

    // The check runs on the text being typed, before it is committed, and
    // forgets it when the typing is abandoned.
    void theCheckFollowsTheTyping()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Five);
        QVERIFY(f.open());
        auto *list = f.child<QListWidget>(1, u"problemList"_s);
        QVERIFY(!list->isVisible());
        QCOMPARE(f.child<QLabel>(1, u"problemsHeading"_s)->text(), u"Nothing to put right on this level."_s);

        // The text is typed but not committed: the model still holds ゴ, yet the list already shows
        // the editor's text, and Save is enabled while the typing lasts.
        f.type(1, 4, Answer, u"ゴ・いつつのはなし"_s, false);
        QCOMPARE(f.cell(1, 4, Answer), u"ゴ"_s); // not committed
        QVERIFY(f.window->findChild<QAction *>(u"saveAction"_s)->isEnabled());
        QCOMPARE(listed(list).size(), 1);
        QVERIFY(listed(list).first().startsWith(
            u"Line 5: the answer \"ゴ・いつつのはなし\" is wider than the choice box"_s));
        QVERIFY(!f.model(1)->headerData(4, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());

        // Escape abandons the editor. QTRY_VERIFY retries until the list hides, because the check
        // is redone after the editor closes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(f.cell(1, 4, Answer), u"ゴ"_s);
        // After the abandoned typing the page counts as unmodified, and Save is disabled again.
        QVERIFY(!f.page(1)->isModified());
        QVERIFY(!f.window->findChild<QAction *>(u"saveAction"_s)->isEnabled());
    }

    // A page the quiz would refuse says why, above its table and on its tab.
    void aRefusedPageSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("info");
        QTest::addRow("three entries") << LevelFolder::cp932(u"一,イチ\r\n二,ニ\r\n三,サン\r\n"_s)
                                       << u"The quiz will not play this level: Only 3 entries can be asked; a level "
                                          "needs at least 4."_s
                                       << u"3 questions"_s;
        // Five lines, two of them with empty prompts: fileInfo counts five questions, while only
        // three can be asked.
        QTest::addRow("empty prompts") << QByteArray("a,b\r\n\"\",c\r\nd,e\r\n\"\",f\r\ng,h\r\n")
                                       << u"Only 3 entries can be asked"_s << u"5 questions"_s;
        // An empty byte array stands for a file that does not exist. It is told apart from an
        // empty file that is present, which appears in the data further down.
        QTest::addRow("missing") << QByteArray() << u"Only 0 entries can be asked"_s << u"a new level"_s;
    }
    void aRefusedPageSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, banner);
        QFETCH(QString, info);
        EditorFixture f;
        // The file is removed here rather than written empty, so the page opens as a new level.
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(f.folder.path(3)));
        else
            f.folder.writeBytes(3, bytes);
        QVERIFY(f.open());
        f.showLevel(3);
        auto *label = f.child<QLabel>(3, u"refusalBanner"_s);
        QVERIFY(label->isVisible());
        QVERIFY2(label->text().contains(banner), qPrintable(label->text()));
        QVERIFY2(f.child<QLabel>(3, u"fileInfo"_s)->text().contains(info),
                 qPrintable(f.child<QLabel>(3, u"fileInfo"_s)->text()));
        // Tabs are zero-based, so level 3 is tab 2.
        QVERIFY(!f.tabs()->tabIcon(2).isNull());
        QVERIFY(f.tabs()->tabToolTip(2).startsWith(u"The quiz will not play this level: Only"_s));
        QVERIFY(!f.page(3)->check().playable);
        // The list below adds to the banner, never says all is well under it.
        const QString heading = f.child<QLabel>(3, u"problemsHeading"_s)->text();
        // The heading under a refusal must point beyond the banner ("else", "Also") and never
        // declare the level in order.
        QVERIFY2(heading.contains(u"else"_s) || heading.contains(u"Also"_s), qPrintable(heading));
        QVERIFY(!heading.contains(u"Nothing to put right on this level"_s));
    }

    // A teacher's file as it is, before any change: the page lists what
    // mojinomori-check says of it, in its words and on its lines, and says
    // that saving a change would lay it out anew. After a change, the page
    // is checked as saving would write it.
    void anUnchangedFileShowsItsOwnProblems()
    {
        EditorFixture f;
        f.folder.writeBytes(1,
                            LevelFolder::cp932(u"一,イチ・ひとつ\r\n二、ニ・ふたつ\r\n三,サン・みっつ\r\n"
                                               u"四,シ・よっつ\r\n五,ゴ・いつつ\r\n六,ロク・むっつ\r\n"_s));
        QVERIFY(f.open());
        const QStringList before = listed(f.child<QListWidget>(1, u"problemList"_s));
        QVERIFY2(!before.filter(u"Line 2: no comma separates"_s).isEmpty(), qPrintable(before.join(u'\n')));
        QCOMPARE(pageSays(f, 1), checkerSays(f.folder.path(1)));
        QVERIFY(f.child<QLabel>(1, u"fileDetails"_s)->text().contains(u"writes it afresh"_s));
        // The row of line 2 carries the mark.
        QVERIFY(f.model(1)->rowSeverity(1).has_value());

        // After any change the page is checked as it would be saved. Saving writes the 、 row
        // afresh, so the comma complaint goes away.
        f.type(1, 0, Answer, u"イチ"_s);
        const QStringList after = listed(f.child<QListWidget>(1, u"problemList"_s));
        QVERIFY(after != before);
        QVERIFY2(after.filter(u"no comma separates"_s).isEmpty(), qPrintable(after.join(u'\n')));
        // Undo restores the unchanged file's reading, and with it the very same list.
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(listed(f.child<QListWidget>(1, u"problemList"_s)), before);
    }

    // For every level file the tests keep (the shipped files, the fuzzing
    // corpus, a teacher's file for every kind of problem), the unchanged
    // page and mojinomori-check name the same problems on the same lines.
    void theUnchangedPageSaysWhatTheCheckerSays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Every file of the shipped data and of the fuzzing corpus becomes one row, named after
        // its folder and file. READMEs (.md) and LICENSE are not level files and are skipped.
        for (const QString &folder : {QStringLiteral(MOJINOMORI_DATA_DIR), QStringLiteral(MOJINOMORI_CORPUS_DIR)}) {
            QDirIterator files(folder, QDir::Files);
            while (files.hasNext()) {
                const QString path = files.next();
                if (path.endsWith(u".md"_s) || QFileInfo(path).fileName() == u"LICENSE"_s)
                    continue;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QTest::addRow("%s", qPrintable(QDir(folder).dirName() + u'/' + QFileInfo(path).fileName()))
                    << file.readAll();
            }
        }
        // Four clean lines, added to most cases so the page has the four entries a level needs.
        // The problem each case is about then shows without a refusal caused by too few entries.
        const QString four = u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_s;
        const auto sjis = [](const QString &text) { return LevelFolder::cp932(text); };
        QTest::addRow("ideographic comma") << sjis(u"一、イチ\r\n"_s + four);
        QTest::addRow("full-width comma") << sjis(u"一，イチ\r\n"_s + four);
        // The three-field first line pushes its extra field into the lines after it, which is the
        // shifting the checker is expected to report.
        QTest::addRow("three fields, fields shifted")
            << sjis(u"一,イチ,ひとつ\r\n二,ニ\r\n三,サン\r\n四\r\n五,ゴ\r\n"_s);
        QTest::addRow("empty third column") << sjis(u"一,イチ,\r\n二,ニ,\r\n三,サン,\r\n四,シ,\r\n"_s);
        QTest::addRow("answer on the next line") << sjis(u"五,\r\nゴ\r\n"_s + four);
        QTest::addRow("lone last prompt") << sjis(four + u"五\r\n"_s);
        QTest::addRow("empty prompt and answer") << sjis(four + u",ゴ\r\n六,\"\"\r\n"_s);
        QTest::addRow("swapped") << sjis(four + u"いつつ,五\r\n"_s);
        QTest::addRow("repeats") << sjis(four + u"一,ひとつ\r\n壱,イチ\r\n"_s);
        QTest::addRow("too long") << sjis(four + u"五,ゴ・いつつのはな\r\nいち,一\r\n"_s);
        QTest::addRow("shared reading") << sjis(four + u"詩,し\r\n"_s);
        QTest::addRow("tab-separated") << sjis(u"一\tイチ\r\n二\tニ\r\n"_s + four);
        // Shift-JIS lines followed by a line in UTF-8, so the file mixes two encodings.
        QTest::addRow("UTF-8 lines in Shift-JIS") << sjis(four) + u"五,ゴ\r\n"_s.toUtf8();
        // Byte pairs that are not valid Shift-JIS: 0x81 followed by a space, and a lone 0xff.
        QTest::addRow("undecodable bytes") << sjis(four) + QByteArray("\x81\x20,x\r\n\xff,y\r\n");
        QByteArray past;
        // 205 entries, "P0,A0" to "P204,A204", which is past the quiz's limit of 201 (see
        // entriesPastTheLimitAreMarked).
        for (int i = 0; i < 205; ++i)
            past += "P" + QByteArray::number(i) + ",A" + QByteArray::number(i) + "\r\n";
        QTest::addRow("past the limit") << past;
        QTest::addRow("three entries") << sjis(u"一,イチ\r\n二,ニ\r\n三,サン\r\n"_s);
        // LF line endings, spaces around fields, an empty line, a trailing comma and no final
        // newline, all in one file.
        QTest::addRow("odd layout") << sjis(u"一,イチ\n 二 , ニ \n\n三,サン,\n四,シ"_s);
        QTest::addRow("empty file") << QByteArray();
    }
    void theUnchangedPageSaysWhatTheCheckerSays()
    {
        QFETCH(QByteArray, bytes);
        EditorFixture f;
        f.folder.writeBytes(1, bytes);
        // The window is opened but not shown, which is enough for the check. pageSays reads the
        // banner through isVisibleTo() for this reason.
        QVERIFY(f.window->openFolder(f.folder.dir().path()));
        const QStringList checker = checkerSays(f.folder.path(1));
        QCOMPARE(pageSays(f, 1), checker);
    }

    // Filled up, a refused page becomes one the quiz plays.
    void fillingARefusedPageLiftsTheRefusal()
    {
        EditorFixture f;
        // Three entries, one short of the four a level needs, so level 2 opens refused.
        f.folder.writeEntries(2, {{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}});
        QVERIFY(f.open());
        f.showLevel(2);
        QVERIFY(f.child<QLabel>(2, u"refusalBanner"_s)->isVisible());
        // One row in the clipboard, a tab between prompt and answer, pasted at the last row of the
        // page.
        QGuiApplication::clipboard()->setText(u"四\tシ\n"_s);
        f.goTo(2, 2, Prompt);
        EditorFixture::press(QKeySequence::Paste);
        QVERIFY(!f.child<QLabel>(2, u"refusalBanner"_s)->isVisible());
        // Level 2 is tab 1. Both its icon and its tooltip go away once the page is playable.
        QVERIFY(f.tabs()->tabIcon(1).isNull());
        QVERIFY(f.tabs()->tabToolTip(1).isEmpty());
        QVERIFY(f.child<QLabel>(2, u"fileInfo"_s)->text().contains(u"the quiz can use this level"_s));
    }

    // Emptied, a page is one the quiz refuses; its undo brings all back.
    void deletingEveryRowEmptiesThePage()
    {
        // The fixture's default gives every level ten clean entries.
        EditorFixture f;
        QVERIFY(f.open());
        f.goTo(2, 0, Prompt);
        f.table(2)->selectAll();
        // Deleting a selection that covers every row leaves zero rows and a refusal for 0 entries.
        EditorFixture::press(QKeySequence::Delete);
        QCOMPARE(f.model(2)->rowCount(), 0);
        QVERIFY(f.child<QLabel>(2, u"refusalBanner"_s)->text().contains(u"Only 0 entries can be asked"_s));
        // A single Undo restores all ten rows, so deleting them was one change.
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(f.model(2)->rowCount(), 10);
        QVERIFY(!f.child<QLabel>(2, u"refusalBanner"_s)->isVisible());
    }

    // A file that cannot be read is a page that cannot be edited.
    void anUnreadableFileIsShownNotEdited()
    {
        EditorFixture f;
        // A folder stands where the level 4 file should be, so the file exists by name but cannot
        // be read.
        QVERIFY(QFile::remove(f.folder.path(4)));
        QVERIFY(f.folder.dir().mkdir(u"4gkanji.dat"_s));
        QVERIFY(f.open());
        f.showLevel(4);
        auto *label = f.child<QLabel>(4, u"refusalBanner"_s);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), u"This file cannot be read: This is a folder, not a file."_s);
        QVERIFY(f.child<QLabel>(4, u"fileInfo"_s)->text().contains(u"cannot be read"_s));
        QVERIFY(!f.table(4)->isEnabled());
        QVERIFY(!f.page(4)->isEditable());
        QVERIFY(!f.tabs()->tabIcon(3).isNull());
        // Every command that would change the page is disabled while the unreadable page is
        // current.
        for (const char *name : {"pasteAction", "insertRowAction", "deleteRowsAction", "importAction"})
            QVERIFY2(!f.action(QString::fromLatin1(name))->isEnabled(), name);
        QCOMPARE(f.page(4)->save(), LevelPage::SaveResult::Saved); // nothing to write
        // Back on a readable page, Paste is enabled again: the commands follow the current page.
        f.showLevel(1);
        QVERIFY(f.action(u"pasteAction"_s)->isEnabled());
    }

    // Pairs the quiz keeps apart by itself need nothing done: they are
    // told, as notes a teacher can choose to see, but mark neither tab nor
    // row, and the page says there is nothing to put right. On the last
    // level, where every kanji of these files is taught already.
    void notesNeedNothingDoneAndMarkNothing_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("told");
        const Entries four{{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}, {u"四"_s, u"シ"_s}};
        QTest::addRow("医 委 意 all read イ")
            << Entries{{u"医"_s, u"イ"_s}, {u"委"_s, u"イ"_s}, {u"意"_s, u"イ"_s}, {u"一"_s, u"イチ"_s}} << 2
            << u"Line 2: the answer \"イ\" repeats line 1; the quiz does not show the two side by side while it "
               u"has other choices to offer. Nothing to do; to make them differ for the child, add a reading after "
               u"・ (a kun reading, say)."_s;
        QTest::addRow("a reading of another") << four + Entries{{u"使"_s, u"シ・つかう"_s}} << 1
                                              << u"Line 4: 四 シ is also a reading of 使 シ・つかう (line 5)"_s;
        QTest::addRow("a reading taught for another")
            << four + Entries{{u"京"_s, u"キョウ"_s}, {u"教"_s, u"おしえる"_s}} << 1
            << u"Line 5: 京 キョウ is a reading of 教 (line 6) taught in primary school: the quiz will not offer it "
               u"when asking 教. It keeps them apart by itself: nothing to do."_s;
    }
    // These entries go to level 6, where every kanji in them counts as taught already, so the
    // notes are the only problems.
    void notesNeedNothingDoneAndMarkNothing()
    {
        QFETCH(Entries, entries);
        QFETCH(int, notes);
        QFETCH(QString, told);
        EditorFixture f;
        f.folder.writeEntries(6, entries);
        QVERIFY(f.open());
        f.showLevel(6);
        // Every problem is a note: the count of problems equals the count of notes.
        QCOMPARE(f.page(6)->check().problems.size(), notes);

        QVERIFY(f.tabs()->tabIcon(5).isNull());
        QVERIFY(f.tabs()->tabToolTip(5).isEmpty());
        // No row header carries a mark. On failure, the expected note is printed to help read the
        // failure.
        for (int row = 0; row < entries.size(); ++row)
            QVERIFY2(!f.model(6)->headerData(row, Qt::Vertical, Qt::DecorationRole).isValid(), qPrintable(told));
        QCOMPARE(f.child<QLabel>(6, u"problemsHeading"_s)->text(), u"Nothing to put right on this level."_s);
        QCOMPARE(f.child<QLabel>(6, u"fileInfo"_s)->text(),
                 u"%1 questions — the quiz can use this level"_s.arg(entries.size()));
        auto *list = f.child<QListWidget>(6, u"problemList"_s);
        QVERIFY(!list->isVisible());

        // Asked for, the notes are listed, each saying there is nothing to do.
        auto *showNotes = f.child<QCheckBox>(6, u"showNotes"_s);
        QVERIFY(showNotes->isVisible());
        QVERIFY2(showNotes->text().contains(QString::number(notes)), qPrintable(showNotes->text()));
        // The click lands 4 pixels from the left edge, on the box itself rather than on its text.
        QTest::mouseClick(showNotes, Qt::LeftButton, {}, QPoint(4, showNotes->height() / 2));
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), notes);
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY(!list->item(i)->isHidden());
            // "othing to do" matches both "Nothing to do" and a sentence ending in "nothing to
            // do".
            QVERIFY2(list->item(i)->text().contains(u"othing to do"_s), qPrintable(list->item(i)->text()));
        }
        QVERIFY2(list->item(0)->text().startsWith(told), qPrintable(list->item(0)->text()));
        QVERIFY(f.tabs()->tabIcon(5).isNull());

        // A warning beside them marks its own row and the tab, and only those.
        f.type(6, 0, Answer, u"イ・いしゃ・くすし・いやす"_s);
        QVERIFY(!f.tabs()->tabIcon(5).isNull());
        QCOMPARE(f.tabs()->tabToolTip(5), u"To look at: 1"_s);
        // Only row 0 has a severity, and it is Warning. rowSeverity() is empty on every other row.
        QVERIFY(f.model(6)->rowSeverity(0) == PageReading::Severity::Warning);
        for (int row = 1; row < entries.size(); ++row)
            QVERIFY(!f.model(6)->rowSeverity(row));
        QVERIFY(f.child<QLabel>(6, u"problemsHeading"_s)->text().contains(u"(1)"_s));
    }

    // Each warning says what the child will see and what to do, or that it
    // is fine to leave.
    void aWarningSaysWhatToDo_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("childSees");
        QTest::addColumn<QString>("toDo");
        const Entries four{{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}, {u"四"_s, u"シ"_s}};
        QTest::addRow("answer too wide") << four + Entries{{u"五"_s, u"ゴ・いつつのはなし"_s}}
                                         << u"the child sees it squeezed narrower"_s
                                         << u"Fine to leave while it stays readable; to shorten it, leave out a "
                                            u"reading after ・."_s;
        QTest::addRow("prompt too wide") << four + Entries{{u"五つ"_s, u"いつつ"_s}}
                                         << u"the child sees it squeezed narrower"_s
                                         << u"Fine to leave while it stays readable; or shorten it."_s;
        // An empty answer is written as a quoted empty field, "".
        QTest::addRow("empty answer") << four + Entries{{u"五"_s, u"\"\""_s}} << u"the child sees a blank choice"_s
                                      << u"Type its answer."_s;
        QTest::addRow("repeated prompt") << four + Entries{{u"一"_s, u"ひとつ"_s}}
                                         << u"the child may be asked it twice"_s
                                         << u"Delete one of the two rows, or join their answers with ・ in one."_s;
        QTest::addRow("swapped") << four + Entries{{u"いつつ"_s, u"五"_s}} << u"are they the wrong way round"_s
                                 << u"If so, swap them; if a kana prompt is meant, leave it."_s;
    }
    // In every case the fifth entry is the one at fault, so the warning is on row 4 and is the
    // only item listed.
    void aWarningSaysWhatToDo()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, childSees);
        QFETCH(QString, toDo);
        EditorFixture f;
        f.folder.writeEntries(1, entries);
        QVERIFY(f.open());
        const QStringList items = listed(f.child<QListWidget>(1, u"problemList"_s));
        QCOMPARE(items.size(), 1);
        QVERIFY2(items.first().contains(childSees), qPrintable(items.first()));
        QVERIFY2(items.first().endsWith(toDo), qPrintable(items.first()));
        QVERIFY(f.model(1)->rowSeverity(4) == PageReading::Severity::Warning);
        QVERIFY(!f.tabs()->tabIcon(0).isNull());
    }

    // The line above the table speaks of questions and whether the quiz can
    // use the level; the file's name and encoding wait behind Details.
    void theFileItselfIsADetail()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Five);
        QVERIFY(f.open());
        auto *info = f.child<QLabel>(1, u"fileInfo"_s);
        // The page's first line counts questions and says whether the quiz can use the level. The
        // file's name and encoding are hidden until asked for.
        QCOMPARE(info->text(), u"5 questions — the quiz can use this level"_s);
        auto *details = f.child<QLabel>(1, u"fileDetails"_s);
        QVERIFY(!details->isVisible());
        auto *button = f.child<QPushButton>(1, u"detailsButton"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(details->isVisible());
        QVERIFY2(details->text().contains(u"1gkanji.dat"_s) && details->text().contains(u"Shift-JIS"_s),
                 qPrintable(details->text()));
        // The button's tooltip repeats the details, so they can be read without opening them.
        QCOMPARE(button->toolTip(), details->text());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!details->isVisible());
    }

    // 、 or a comma typed between readings, where the quiz wants ・, is
    // marked on its row, and one click writes ・ in every such answer, as
    // one change to undo.
    void aListCommaIsChangedToAMiddleDot_data()
    {
        // When typed is true, the file holds the correct answer and the faulty one is typed into
        // row 5. When false, the file itself holds the faulty answer.
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addRow("、 typed") << true << u"イン、のむ"_s;
        QTest::addRow("， typed") << true << u"イン，のむ"_s;
        // A comma followed by a space: the fix is expected to give イン・のむ, with the space gone.
        QTest::addRow(", typed") << true << u"イン, のむ"_s;
        QTest::addRow("、 in the file") << false << u"イン、のむ"_s;
    }
    void aListCommaIsChangedToAMiddleDot()
    {
        QFETCH(bool, typed);
        QFETCH(QString, answer);
        EditorFixture f;
        Entries entries = Five;
        entries.append({u"飲"_s, typed ? u"イン・のむ"_s : answer});
        // Row 6 always holds 、 from the file, so the bar counts two answers in every case.
        entries.append({u"休"_s, u"キュウ、やすむ"_s});
        f.folder.writeEntries(1, entries);
        QVERIFY(f.open());
        if (typed)
            f.type(1, 5, Answer, answer);
        QCOMPARE(f.cell(1, 5, Answer), answer);

        auto *bar = f.child<QWidget>(1, u"listCommaBar"_s);
        QVERIFY(bar->isVisible());
        const QString said = f.child<QLabel>(1, u"listCommaText"_s)->text();
        // The bar speaks of rows one-based (row 6) and shows the answer as the fix would write it.
        QVERIFY2(said.startsWith(u"2 answers"_s) && said.contains(u"row 6"_s) && said.contains(u"イン・のむ"_s),
                 qPrintable(said));
        // listCommaRows() is zero-based: rows 5 and 6 are the sixth and seventh entries.
        QCOMPARE(f.page(1)->listCommaRows(), (QList<int>{5, 6}));
        for (const int row : {5, 6}) {
            QVERIFY(f.model(1)->rowSeverity(row) == PageReading::Severity::Warning);
            QVERIFY(f.model(1)->rowMessages(row).last().contains(u"Change to ・"_s));
        }
        QVERIFY(!f.model(1)->rowSeverity(0));
        QVERIFY(!f.tabs()->tabIcon(0).isNull());
        // The list below has nothing else: it does not say all is well.
        QCOMPARE(f.child<QLabel>(1, u"problemsHeading"_s)->text(),
                 u"Nothing else to put right than what the yellow bar above says."_s);

        // One click writes ・ into both answers, which clears the bar, the row marks and the tab
        // icon.
        QTest::mouseClick(f.child<QPushButton>(1, u"middleDotButton"_s), Qt::LeftButton);
        QCOMPARE(f.cell(1, 5, Answer), u"イン・のむ"_s);
        QCOMPARE(f.cell(1, 6, Answer), u"キュウ・やすむ"_s);
        QVERIFY(!bar->isVisible());
        QVERIFY(!f.model(1)->rowSeverity(5));
        QVERIFY(f.tabs()->tabIcon(0).isNull());
        QVERIFY(f.page(1)->isModified());

        // The keyboard focus goes back to the table so that the Undo shortcut reaches the page.
        f.goTo(1, 0, Prompt);
        // A single Undo restores both answers, showing that the click made one change.
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(f.cell(1, 5, Answer), answer);
        QCOMPARE(f.cell(1, 6, Answer), u"キュウ、やすむ"_s);
        QVERIFY(bar->isVisible());
    }

    // A comma in a prompt is no list of readings.
    void aListCommaOnlyInAnAnswer()
    {
        // The only comma-like character is the 、 in a prompt, and that does not raise the bar.
        EditorFixture f;
        Entries entries = Five;
        entries.append({u"一、二"_s, u"イチ・ニ"_s});
        f.folder.writeEntries(1, entries);
        QVERIFY(f.open());
        QVERIFY(!f.child<QWidget>(1, u"listCommaBar"_s)->isVisible());
        QVERIFY(f.page(1)->listCommaRows().isEmpty());
    }

    // A teacher reads the kanji at a glance: drawn larger than the
    // readings, on rows that stand apart, the selected one legible.
    void theTableIsReadable()
    {
        EditorFixture f;
        // 田 is both the prompt and the answer of row 0, so the ink heights compare the same glyph.
        f.folder.writeEntries(1, {{u"田"_s, u"田"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}, {u"四"_s, u"シ"_s}});
        QVERIFY(f.open());
        QTableView *table = f.table(1);
        // The height of the ink of the same character in either column.
        const auto inkHeight = [table](int column) {
            // The cell is shrunk by 2 pixels on each side to leave out grid lines and frames. The
            // topmost and bottommost rows with a pixel darker than mid-grey bound the ink. A cell
            // with no dark pixels gives height minus height minus one, a value of zero or less,
            // which the answer > 0 check rejects.
            const QRect cell = table->visualRect(table->model()->index(0, column)).adjusted(2, 2, -2, -2);
            const QImage image = table->viewport()->grab(cell).toImage();
            int top = image.height();
            int bottom = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) < 128) {
                        top = std::min(top, y);
                        bottom = y;
                    }
                }
            }
            return bottom - top + 1;
        };
        // setCurrentIndex() selects the row it moves to, so the selection is cleared again. That
        // leaves row 0 drawn with the normal colours, not the highlight.
        f.table(1)->clearSelection();
        f.table(1)->setCurrentIndex(f.model(1)->index(3, Answer));
        f.table(1)->clearSelection();
        const int prompt = inkHeight(Prompt);
        const int answer = inkHeight(Answer);
        // The prompt's ink must be at least 1.3 times as tall as the answer's. For example, an
        // answer 20 pixels high needs a prompt of at least 26, since 26 × 10 ≥ 20 × 13.
        QVERIFY2(answer > 0 && prompt * 10 >= answer * 13, qPrintable(u"%1 against %2"_s.arg(prompt).arg(answer)));

        const auto luminance = [](const QColor &colour) {
            // Relative luminance as WCAG defines it: each sRGB channel is linearised, then
            // weighted by 0.2126, 0.7152 and 0.0722.
            const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
                + 0.0722 * channel(colour.blueF());
        };
        const auto contrast = [&luminance](const QColor &a, const QColor &b) {
            const double la = luminance(a);
            const double lb = luminance(b);
            // The WCAG contrast ratio, (lighter + 0.05) / (darker + 0.05). It runs from 1, for
            // equal colours, to 21, for black on white.
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const QPalette colours = table->palette();
        // 4.5 is WCAG's minimum for normal text, required for selected rows and for text on
        // alternate rows. The 1.1 between Base and AlternateBase keeps neighbouring rows visibly
        // apart.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(contrast(colours.color(group, QPalette::HighlightedText), colours.color(group, QPalette::Highlight))
                    >= 4.5);
            QVERIFY(contrast(colours.color(group, QPalette::Text), colours.color(group, QPalette::AlternateBase))
                    >= 4.5);
            QVERIFY(contrast(colours.color(group, QPalette::Base), colours.color(group, QPalette::AlternateBase))
                    >= 1.1);
        }
    }

    // Past 201 entries the quiz reads no further; the row where it stops says so.
    void entriesPastTheLimitAreMarked()
    {
        EditorFixture f;
        // 203 entries on level 6. Row 201 is the 202nd entry, the first the quiz ignores, and rows
        // 201 and 202 are the two entries its message counts.
        f.folder.writeEntries(6, EditorFixture::lettered(203));
        QVERIFY(f.open());
        QVERIFY(f.model(6)->rowSeverity(201) == PageReading::Severity::Warning);
        QVERIFY(f.model(6)->rowMessages(201).first().startsWith(u"the 2 entries from here on are ignored"_s));
    }
};

// QTEST_MAIN creates the QApplication the widgets need, then runs every private slot of
// TestChecking in turn.
QTEST_MAIN(TestChecking)
#include "tst_checking.moc"
