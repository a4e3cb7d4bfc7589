// The table's habits, as spreadsheets and flash-card editors have taught
// them to teachers, through the real widgets: Enter and Tab that go on to
// the next row and add one past the last, undo and redo by key whatever was
// pressed before, Select All, clearing a level, and rows pasted or
// imported at the current row or over the selection, with a look at what a
// sheet of several columns makes first.
#include "EditorFixture.h"
#include "EntryLists.h"
#include "SheetDialogAnswer.h"
#include "TableEdits.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Column numbers of the model, used in the cell positions below.
constexpr int Prompt = LevelTableModel::Prompt;
constexpr int Answer = LevelTableModel::Answer;

// Packs the current cell as QPoint(row, column). x is the row, not a pixel position, matching how
// the data tables write expected cells.
QPoint cellAt(const QTableView *table)
{
    return {table->currentIndex().row(), table->currentIndex().column()};
}

// Clicks the tool bar's button for an action, as a teacher does with the mouse.
void clickToolButton(const EditorFixture &f, const QString &actionName)
{
    // The tool bar named commandBar holds a button for each action used here. A failed QVERIFY
    // returns from this helper only; the failure is still recorded.
    auto *bar = f.window->findChild<QToolBar *>(u"commandBar"_s);
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(f.action(actionName)));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Writes the bytes at path, replacing any file there. The test fails if the file cannot be opened
// or not every byte is written.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The editor on a folder whose first level holds Four, with a folder
// elsewhere for files to import.
class FourFixture : public EditorFixture
{
public:
    // The tests below take level 1 as the prompts 一 二 三 四 with answers イチ ニ サン シ, in rows 0 to 3.
    FourFixture() { folder.writeEntries(1, Four); }

    // A temporary folder apart from the level folder, removed with the fixture, so imported files
    // never sit among the levels.
    const QTemporaryDir elsewhere;
};

} // namespace

class TestTableHabits : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts at a cell, may type into it, presses Enter, and gives the expected next cell
    // and row count. Mid-page, Enter goes one row down in the same column. On the last row, 3, it
    // adds row 4 and lands in its Prompt column whichever column it started in, giving 5 rows.
    void enterGoesDown_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");    // empty: Enter without editing
        QTest::addColumn<QPoint>("cellAfter"); // row, column
        QTest::addColumn<int>("rowsAfter");

        QTest::addRow("typed, mid-page") << 1 << Answer << u"ふた"_s << QPoint(2, Answer) << 4;
        QTest::addRow("typed, last row") << 3 << Answer << u"よん"_s << QPoint(4, Prompt) << 5;
        QTest::addRow("not editing, mid-page") << 0 << Prompt << QString() << QPoint(1, Prompt) << 4;
        QTest::addRow("not editing, last row") << 3 << Prompt << QString() << QPoint(4, Prompt) << 5;
    }
    void enterGoesDown()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QPoint, cellAfter);
        QFETCH(int, rowsAfter);
        FourFixture f;
        QVERIFY(f.open());
        f.goTo(1, row, column);
        // An empty typed means Enter on the table with no editor open. Otherwise the editor opened
        // by typing is closed with Enter, and the text must be committed.
        if (typed.isEmpty()) {
            QTest::keyClick(f.table(1), Qt::Key_Return);
        } else {
            EditorFixture::typeText(typed);
            QVERIFY(EditorFixture::leaveCell(Qt::Key_Return));
            QCOMPARE(f.cell(1, row, column), typed);
        }
        // QTRY_COMPARE retries until the current cell matches or its timeout runs out.
        QTRY_COMPARE(cellAt(f.table(1)), cellAfter);
        QCOMPARE(f.model(1)->rowCount(), rowsAfter);
        QCOMPARE(QApplication::focusWidget(), f.table(1)); // no cell left open
        // Typing goes on in the next cell.
        EditorFixture::typeText(u"x"_s);
        QVERIFY(EditorFixture::leaveCell(Qt::Key_Escape));
    }

    // A row that is still empty is not followed by another empty one.
    void enterOnAnEmptyLastRowAddsNoOther()
    {
        FourFixture f;
        QVERIFY(f.open());
        f.goTo(1, 3, Prompt);
        // The first Enter on row 3 added row 4. These two Enters on the still empty row neither
        // add a row nor move, leaving 5 rows at (4, Prompt).
        QTest::keyClick(f.table(1), Qt::Key_Return);
        QTest::keyClick(f.table(1), Qt::Key_Return);
        QTest::keyClick(f.table(1), Qt::Key_Return);
        QCOMPARE(f.model(1)->rowCount(), 5);
        QCOMPARE(cellAt(f.table(1)), QPoint(4, Prompt));
    }

    // A row added by Enter and left empty is no entry: it goes again when
    // the cursor leaves it or the page is saved.
    void anAddedRowLeftEmptyGoesAgain_data()
    {
        // Each row says what follows typing よん into row 3's answer and pressing Enter, which adds
        // an empty row 4. It gives the resulting row count, cell and row 3 answer.
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QPoint>("cellAfter");
        QTest::addColumn<QString>("answer"); // of row 4 at the end

        QTest::addRow("cursor up") << u"up"_s << 4 << QPoint(3, Answer) << u"よん"_s;
        QTest::addRow("click on a row above") << u"click"_s << 4 << QPoint(1, Answer) << u"よん"_s;
        QTest::addRow("saved") << u"save"_s << 4 << QPoint(3, Answer) << u"よん"_s;
        // Typing 五 into the new row and tabbing on makes it an entry, so all 5 rows stay and the
        // cursor ends at (4, Answer).
        QTest::addRow("typed into") << u"type"_s << 5 << QPoint(4, Answer) << u"よん"_s;
        // Undo takes back the typing, and the row with it.
        QTest::addRow("undone") << u"undo"_s << 4 << QPoint(3, Answer) << u"シ"_s;
        // A row inserted below it makes it a row like any other.
        QTest::addRow("row inserted after it") << u"insert"_s << 6 << QPoint(5, Prompt) << u"よん"_s;
    }
    void anAddedRowLeftEmptyGoesAgain()
    {
        QFETCH(QString, then);
        QFETCH(int, rows);
        QFETCH(QPoint, cellAfter);
        QFETCH(QString, answer);
        FourFixture f;
        QVERIFY(f.open());
        f.goTo(1, 3, Answer);
        EditorFixture::typeText(u"よん"_s);
        QVERIFY(EditorFixture::leaveCell(Qt::Key_Return));
        QCOMPARE(f.model(1)->rowCount(), 5);
        if (then == u"up"_s) {
            // Enter left the cursor at (4, Prompt). Right moves to (4, Answer), and Up leaves the
            // empty row for (3, Answer).
            QTest::keyClick(f.table(1), Qt::Key_Right);
            QTest::keyClick(f.table(1), Qt::Key_Up);
        } else if (then == u"click"_s) {
            // A click in the middle of row 1's answer cell, in viewport coordinates.
            const QRect cell = f.table(1)->visualRect(f.model(1)->index(1, Answer));
            QTest::mouseClick(f.table(1)->viewport(), Qt::LeftButton, {}, cell.center());
        } else if (then == u"save"_s) {
            // The cursor is put back on the empty row, so only saving, not leaving it, can remove
            // it.
            f.table(1)->setCurrentIndex(f.model(1)->index(4, Answer));
            EditorFixture::press(QKeySequence::Save);
            // The saved file holds the four rows alone, each as prompt,answer with CRLF, with row
            // 3's answer now よん.
            QCOMPARE(f.fileBytes(1), LevelFolder::cp932(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,よん\r\n"_s));
        } else if (then == u"undo"_s) {
            EditorFixture::press(QKeySequence::Undo);
        } else if (then == u"insert"_s) {
            // Insert adds a row below the empty row 4 and opens its cell. Escape closes it,
            // leaving 6 rows with the cursor on row 5.
            f.table(1)->setCurrentIndex(f.model(1)->index(4, Answer));
            EditorFixture::press(QKeySequence(Qt::Key_Insert));
            QVERIFY(EditorFixture::leaveCell(Qt::Key_Escape));
        } else {
            EditorFixture::typeText(u"五"_s);
            QVERIFY(EditorFixture::leaveCell(Qt::Key_Tab));
        }
        QTRY_COMPARE(f.model(1)->rowCount(), rows);
        QCOMPARE(cellAt(f.table(1)), cellAfter);
        QCOMPARE(f.cell(1, 3, Answer), answer);
        // The typing is still the change to undo.
        if (rows == 4 && answer == u"よん"_s)
            QCOMPARE(f.page(1)->undoStack()->undoText(), u"Edit answer 4"_s);
        // The page is modified exactly when よん stayed and was not saved.
        QCOMPARE(f.page(1)->isModified(), answer == u"よん"_s && then != u"save"_s);
    }

    // Tab in the last row's Answer column goes on to a new row's Prompt, whether or not an editor
    // is open.
    void tabGoesOnToANewRow_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addRow("while typing") << true;
        QTest::addRow("between cells") << false;
    }
    void tabGoesOnToANewRow()
    {
        QFETCH(bool, editing);
        FourFixture f;
        QVERIFY(f.open());
        f.goTo(1, 3, Answer);
        if (editing) {
            EditorFixture::typeText(u"よん"_s);
            QVERIFY(EditorFixture::leaveCell(Qt::Key_Tab));
            QCOMPARE(f.cell(1, 3, Answer), u"よん"_s);
        } else {
            QTest::keyClick(f.table(1), Qt::Key_Tab);
        }
        QCOMPARE(f.model(1)->rowCount(), 5);
        QCOMPARE(cellAt(f.table(1)), QPoint(4, Prompt));
        // A teacher types the next entry straight on: 五 Tab ゴ Enter.
        EditorFixture::typeText(u"五"_s);
        QVERIFY(EditorFixture::leaveCell(Qt::Key_Tab));
        QCOMPARE(cellAt(f.table(1)), QPoint(4, Answer));
        EditorFixture::typeText(u"ゴ"_s);
        QVERIFY(EditorFixture::leaveCell(Qt::Key_Return));
        // Enter left the finished row for a new one.
        QCOMPARE(prompts(f.model(1)), u"一 二 三 四 五 "_s);
        QCOMPARE(f.cell(1, 4, Answer), u"ゴ"_s);
        QCOMPARE(cellAt(f.table(1)), QPoint(5, Prompt));
        // Tab elsewhere still goes to the next cell.
        f.goTo(1, 0, Prompt);
        // From row 0's Prompt, Tab goes to its Answer, then to row 1's Prompt. Away from the last
        // row it adds none.
        QTest::keyClick(f.table(1), Qt::Key_Tab);
        QCOMPARE(cellAt(f.table(1)), QPoint(0, Answer));
        QTest::keyClick(f.table(1), Qt::Key_Tab);
        QCOMPARE(cellAt(f.table(1)), QPoint(1, Prompt));
    }

    // Undo and redo by key after a button of the tool bar, with or without
    // a cell left open for typing.
    void undoAndRedoKeysAfterAButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QKeySequence>("redo");

        QTest::addRow("insert, Ctrl+Y") << u"insertRowAction"_s << u"一 二  三 四"_s << QKeySequence(u"Ctrl+Y"_s);
        QTest::addRow("insert, Ctrl+Shift+Z")
            << u"insertRowAction"_s << u"一 二  三 四"_s << QKeySequence(u"Ctrl+Shift+Z"_s);
        QTest::addRow("delete") << u"deleteRowsAction"_s << u"一 三 四"_s << QKeySequence(u"Ctrl+Y"_s);
        QTest::addRow("move down") << u"moveDownAction"_s << u"一 三 二 四"_s << QKeySequence(u"Ctrl+Y"_s);
    }
    void undoAndRedoKeysAfterAButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, done);
        QFETCH(QKeySequence, redo);
        FourFixture f;
        QVERIFY(f.open());
        f.goTo(1, 1, Prompt);
        clickToolButton(f, button);
        QCOMPARE(prompts(f.model(1)), done);

        EditorFixture::press(QKeySequence(u"Ctrl+Z"_s));
        QTRY_COMPARE(prompts(f.model(1)), u"一 二 三 四"_s);
        // One undo brings the page back to its saved state, so it is no longer modified.
        QVERIFY(!f.page(1)->isModified());
        EditorFixture::press(redo);
        QTRY_COMPARE(prompts(f.model(1)), done);
    }

    // In a cell being typed, Ctrl+Z first takes back the typing, then the
    // page's changes.
    void undoInACellTakesBackTheTypingFirst()
    {
        FourFixture f;
        QVERIFY(f.open());
        // f.type commits いち into row 0 as one undo step before row 1's editor opens.
        f.type(1, 0, Answer, u"いち"_s);
        f.goTo(1, 1, Answer);
        EditorFixture::typeText(u"に"_s);
        // The open cell editor has focus. Its text is only what was typed, so typing replaced the
        // cell's ニ.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), u"に"_s);
        // The first Ctrl+Z is the editor's own undo. It gives back ニ and leaves row 0 untouched.
        EditorFixture::press(QKeySequence(u"Ctrl+Z"_s));
        QCOMPARE(editor->text(), u"ニ"_s);
        QCOMPARE(f.cell(1, 0, Answer), u"いち"_s);
        // With the editor's typing taken back, the second Ctrl+Z reaches the page and undoes いち.
        EditorFixture::press(QKeySequence(u"Ctrl+Z"_s));
        QTRY_COMPARE(f.cell(1, 0, Answer), u"イチ"_s);
        QCOMPARE(f.cell(1, 1, Answer), u"ニ"_s);
    }

    // few is the largest row count cleared without a question. One row more brings
    // clearLevelQuestion, answered by the button of that name or by Cancel. An empty level is
    // neither asked about nor changed.
    void selectAllAndClearTheLevel_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("answer"); // the question's button; none when no question comes
        QTest::addColumn<bool>("cleared");

        const int few = TableEdits::RowsRemovedWithoutAsking;
        QTest::addRow("an empty level") << 0 << QString() << false;
        QTest::addRow("few rows, no question") << few << QString() << true;
        QTest::addRow("many rows, removed") << few + 1 << u"clearLevelButton"_s << true;
        QTest::addRow("many rows, cancelled") << 200 << u"cancel"_s << false;
    }
    void selectAllAndClearTheLevel()
    {
        QFETCH(int, rows);
        QFETCH(QString, answer);
        QFETCH(bool, cleared);
        // The fixture is made with rows entries; level 2 is expected below to hold the same count.
        EditorFixture f(rows);
        // Empty files, not none: a folder without any is no set.
        for (int level = 1; rows == 0 && level <= 6; ++level)
            f.folder.writeEntries(level, {});
        QVERIFY(f.open());
        f.goTo(1, 2, Prompt);
        EditorFixture::press(QKeySequence::SelectAll);
        // Select All picks every row, so the count equals rows, 0 for the empty level.
        QCOMPARE(f.table(1)->selectionModel()->selectedRows().size(), rows);

        // The answer is set up before the action runs, so it is in place when the question
        // appears. answered stays false if no question comes.
        MessageBoxAnswer box =
            answer == u"cancel"_s ? MessageBoxAnswer::button(QMessageBox::Cancel) : MessageBoxAnswer::named(answer);
        f.action(u"clearLevelAction"_s)->trigger();
        QCOMPARE(box.answered, !answer.isEmpty());
        if (box.answered)
            QCOMPARE(box.name, u"clearLevelQuestion"_s);
        QCOMPARE(f.model(1)->rowCount(), cleared ? 0 : rows);
        QCOMPARE(f.page(1)->isModified(), cleared);
        // Level 2 keeps its rows, so clearing acts on level 1 alone.
        QCOMPARE(f.model(2)->rowCount(), rows); // only the level shown
        if (cleared) {
            QCOMPARE(f.page(1)->undoStack()->undoText(), u"Clear Level 1"_s);
            // The window is activated and the table focused so the Undo key reaches the page.
            // Afterwards level 1 matches level 2 again.
            f.activate();
            f.table(1)->setFocus();
            EditorFixture::press(QKeySequence::Undo);
            QCOMPARE(f.model(1)->entries(), f.model(2)->entries());
        }
    }

    // The clipboard holds 森 and 林 in two plain columns. At a cell, the rows go in before it. One
    // selected row counts as the current row. Rows 1 to 3 selected are replaced by the two,
    // leaving 一 森 林. A row just inserted after row 0 is filled, not kept beside them. selected
    // lists the rows selected after pasting.
    void pasteGoesWhereTheTeacherPoints_data()
    {
        QTest::addColumn<QString>("where"); // "cell r" or "rows a-b" or "new row after r"
        QTest::addColumn<QString>("prompts");
        QTest::addColumn<QList<int>>("selected");

        QTest::addRow("at the current row") << u"cell 1"_s << u"一 森 林 二 三 四"_s << QList<int>{1, 2};
        QTest::addRow("at the first row") << u"cell 0"_s << u"森 林 一 二 三 四"_s << QList<int>{0, 1};
        QTest::addRow("one row selected: in at it") << u"rows 2-2"_s << u"一 二 森 林 三 四"_s << QList<int>{2, 3};
        QTest::addRow("over the rows selected") << u"rows 1-3"_s << u"一 森 林"_s << QList<int>{1, 2};
        QTest::addRow("into a row just inserted") << u"new row after 0"_s << u"一 森 林 二 三 四"_s << QList<int>{1, 2};
    }
    void pasteGoesWhereTheTeacherPoints()
    {
        QFETCH(QString, where);
        QFETCH(QString, prompts);
        QFETCH(QList<int>, selected);
        FourFixture f;
        QVERIFY(f.open());
        const QStringList words = where.split(u' ');
        if (words.first() == u"cell"_s) {
            f.goTo(1, words.last().toInt(), Answer);
        } else if (words.first() == u"rows"_s) {
            const QStringList range = words.last().split(u'-');
            f.goTo(1, range.first().toInt(), Prompt);
            // Both columns of rows a to b are selected, so whole rows are chosen.
            f.table(1)->selectionModel()->select(
                QItemSelection(f.model(1)->index(range.first().toInt(), 0), f.model(1)->index(range.last().toInt(), 1)),
                QItemSelectionModel::ClearAndSelect);
        } else {
            f.goTo(1, words.last().toInt(), Prompt);
            // Insert opens an editor in the new row 1, and the paste must go in while that editor
            // is open.
            clickToolButton(f, u"insertRowAction"_s);
            QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget())); // the new row's cell is open
        }
        // ::prompts is the free function; the local QString prompts from the data hides it here.
        const QString before = ::prompts(f.model(1));
        // Two plain tab-separated columns, which go in without the sheet dialog.
        QGuiApplication::clipboard()->setText(u"森\tもり\r\n林\tはやし\r\n"_s);
        EditorFixture::press(QKeySequence::Paste);
        QTRY_COMPARE(::prompts(f.model(1)), prompts);
        QCOMPARE(selectedRows(f.table(1)), selected);
        // One change, undone at once.
        EditorFixture::press(QKeySequence::Undo);
        QTRY_COMPARE(::prompts(f.model(1)), before);
    }

    // A single word pasted is a cell's text, also over rows selected whole.
    void oneWordOverSelectedRowsFillsTheCurrentCell()
    {
        FourFixture f;
        QVERIFY(f.open());
        f.goTo(1, 1, Prompt);
        f.table(1)->selectionModel()->select(QItemSelection(f.model(1)->index(1, 0), f.model(1)->index(3, 1)),
                                             QItemSelectionModel::ClearAndSelect);
        // A single cell with a line end still counts as one word.
        QGuiApplication::clipboard()->setText(u"森\n"_s);
        EditorFixture::press(QKeySequence::Paste);
        // Only the current cell, row 1's prompt, changes. Rows 2 and 3 stay, though they are
        // selected.
        QCOMPARE(prompts(f.model(1)), u"一 森 三 四"_s);
        QCOMPARE(answers(f.model(1)), u"イチ ニ サン シ"_s);
    }

    // Three columns, a header row, or answers listed with 、 are shown
    // before they go in; two plain columns go straight in.
    void pasteShowsWhatASheetMakes_data()
    {
        // Each sheet is pasted onto an empty row added by Enter after 一. asked tells whether the
        // sheet dialog came up. The pasted rows take the empty row's place, so two of them leave
        // three prompts.
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("middleDots"); // ticked in the dialog
        QTest::addColumn<QString>("prompts");
        QTest::addColumn<QString>("answers");

        QTest::addRow("two columns") << u"悪\tアク\n安\tアン\n"_s << false << false << u"一 悪 安"_s
                                     << u"イチ アク アン"_s;
        QTest::addRow("three columns") << u"悪\tアク\tわるい\n安\tアン\tやすい\n"_s << true << false << u"一 悪 安"_s
                                       << u"イチ アク・わるい アン・やすい"_s;
        QTest::addRow("header row") << u"漢字\t読み\n悪\tアク\n"_s << true << false << u"一 悪"_s << u"イチ アク"_s;
        // Without the box ticked, the 、 stays in the answer.
        QTest::addRow("、 kept") << u"飲\tイン、のむ\n"_s << true << false << u"一 飲"_s << u"イチ イン、のむ"_s;
        QTest::addRow("、 made ・") << u"飲\tイン、のむ\n"_s << true << true << u"一 飲"_s << u"イチ イン・のむ"_s;
    }
    void pasteShowsWhatASheetMakes()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, asked);
        QFETCH(bool, middleDots);
        QFETCH(QString, prompts);
        QFETCH(QString, answers);
        EditorFixture f;
        f.folder.writeEntries(1, {{u"一"_s, u"イチ"_s}});
        QVERIFY(f.open());
        f.goTo(1, 0, Prompt);
        QTest::keyClick(f.table(1), Qt::Key_Return); // on to a new row
        QGuiApplication::clipboard()->setText(sheet);
        // The first argument accepts the dialog. The callback receives the dialog, here to tick
        // the 、 box.
        SheetDialogAnswer answer(true, [middleDots](SheetImportDialog *dialog) {
            if (middleDots)
                dialog->findChild<QCheckBox *>(u"middleDotCheck"_s)->click();
        });
        EditorFixture::press(QKeySequence::Paste);
        QTRY_COMPARE(::prompts(f.model(1)), prompts);
        QCOMPARE(::answers(f.model(1)), answers);
        QCOMPARE(answer.answered, asked);
    }

    // The dialog says where the rows will go, and they go there.
    void theDialogSaysWhereTheRowsGo_data()
    {
        QTest::addColumn<int>("first"); // of the rows selected whole; the current row alone when -1
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("prompts");

        // With current row 1 alone, the rows go in before 二, which the dialog calls row 2,
        // counting from 1.
        QTest::addRow("at the current row")
            << -1 << 1 << u"They go in at row 2; the rows from there move down."_s << u"一 悪 安 二 三 四"_s;
        // With rows 1 and 2 selected, 悪 and 安 replace 二 and 三.
        QTest::addRow("over rows selected")
            << 1 << 2 << u"They take the place of the 2 rows selected, from row 2."_s << u"一 悪 安 四"_s;
    }
    void theDialogSaysWhereTheRowsGo()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, where);
        QFETCH(QString, prompts);
        FourFixture f;
        QVERIFY(f.open());
        // The current row is the last one, so with a selection it lies inside it.
        f.goTo(1, last, Prompt);
        if (first >= 0) {
            f.table(1)->selectionModel()->select(
                QItemSelection(f.model(1)->index(first, 0), f.model(1)->index(last, 1)),
                QItemSelectionModel::ClearAndSelect);
        }
        QGuiApplication::clipboard()->setText(u"悪\tアク\tわるい\n安\tアン\tやすい\n"_s);
        QStringList labels;
        // The labels are read while the dialog is up, through a reference to this list.
        SheetDialogAnswer answer(true, [&labels](SheetImportDialog *dialog) {
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                labels << label->text();
        });
        EditorFixture::press(QKeySequence::Paste);
        QTRY_COMPARE(::prompts(f.model(1)), prompts);
        QVERIFY2(labels.contains(where), qPrintable(labels.join(u'\n')));
    }

    void pasteCancelledChangesNothing()
    {
        FourFixture f;
        QVERIFY(f.open());
        f.goTo(1, 1, Prompt);
        // A header and three columns bring up the dialog. false cancels it, and then nothing may
        // change.
        QGuiApplication::clipboard()->setText(u"漢字\t音読み\t訓読み\n悪\tアク\tわるい\n"_s);
        SheetDialogAnswer answer(false);
        EditorFixture::press(QKeySequence::Paste);
        QVERIFY(answer.answered);
        QCOMPARE(prompts(f.model(1)), u"一 二 三 四"_s);
        QVERIFY(!f.page(1)->isModified());
    }

    // A sheet saved by a spreadsheet in any of its encodings; a level file
    // as the quiz reads it.
    void importAFile_data()
    {
        // Each file is imported at row 1. Sheets in Shift-JIS, UTF-8 with its mark or UTF-16 with
        // its mark are decoded and shown in the dialog; the level file goes straight in.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("answers");

        // The header is dropped and answers are joined with ・. The quoted 区 loses its quotes, and
        // its empty third cell adds no dot.
        const QString sheet = u"漢字,音読み,訓読み\r\n悪,アク,わるい\r\n\"区\",ク,\r\n"_s;
        // Answers after importing at row 1: イチ, then the two new rows, then ニ サン シ moved down.
        const QString joined = u"イチ アク・わるい ク ニ サン シ"_s;
        QTest::addRow("CSV, Shift-JIS") << u"list.csv"_s << LevelFolder::cp932(sheet) << true << joined;
        QTest::addRow("CSV, UTF-8 with its mark")
            << u"list.csv"_s << QByteArray("\xef\xbb\xbf" + sheet.toUtf8()) << true << joined;
        QString tabs = sheet;
        tabs.replace(u',', u'\t');
        QTest::addRow("Unicode text")
            << u"list.txt"_s
            << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringConverter::Flag::WriteBom).encode(tabs))
            << true << joined;
        // A level file's rows go in as they are, without the dialog.
        QTest::addRow("level file") << u"3gkanji.dat"_s << LevelFolder::cp932(u"悪,アク\r\n区,ク\r\n"_s) << false
                                    << u"イチ アク ク ニ サン シ"_s;
    }
    void importAFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asked);
        QFETCH(QString, answers);
        FourFixture f;
        QVERIFY(f.open());
        const QString path = f.elsewhere.filePath(name);
        writeFile(path, bytes);
        f.goTo(1, 1, Prompt);
        // With no arguments, the dialog is accepted if it comes, as the joined answers show;
        // answered tells whether it came.
        SheetDialogAnswer answer;
        // importFile returns true when rows came in.
        QVERIFY(f.page(1)->importFile(path));
        QCOMPARE(answer.answered, asked);
        QCOMPARE(::answers(f.model(1)), answers);
        // The whole import is one undo step.
        QCOMPARE(f.page(1)->undoStack()->undoText(), u"Add questions from a file"_s);
    }

    void importCancelledChangesNothing()
    {
        FourFixture f;
        QVERIFY(f.open());
        const QString path = f.elsewhere.filePath(u"list.csv"_s);
        // Only two plain columns, yet importing a CSV still brings up the dialog, as answered
        // shows.
        writeFile(path, u"悪,アク\r\n"_s.toUtf8());
        SheetDialogAnswer answer(false);
        // Set up to catch a message box; none must follow a cancelled import.
        MessageBoxAnswer noMessage = MessageBoxAnswer::button(QMessageBox::Ok);
        QVERIFY(!f.page(1)->importFile(path));
        QVERIFY(answer.answered);
        QVERIFY(!noMessage.answered);
        QCOMPARE(prompts(f.model(1)), u"一 二 三 四"_s);
        QVERIFY(!f.page(1)->isModified());
    }

    void importTellsWhyNothingCameIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // none: no file
        QTest::addColumn<QString>("message");
        // A null byte array means no file is written. QByteArray("") is empty but not null, so it
        // makes an empty file.
        QTest::addRow("missing") << u"list.csv"_s << QByteArray() << u"cannot be read: The file does not exist."_s;
        QTest::addRow("empty") << u"list.csv"_s << QByteArray("") << u"holds no questions"_s;
        // A blank line and a line of a space and a comma hold no cell with text.
        QTest::addRow("blank lines") << u"list.csv"_s << QByteArray("\r\n ,\r\n") << u"holds no questions"_s;
        QTest::addRow("empty level file") << u"2gkanji.dat"_s << QByteArray("\r\n") << u"holds no questions"_s;
    }
    void importTellsWhyNothingCameIn()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        FourFixture f;
        QVERIFY(f.open());
        const QString path = f.elsewhere.filePath(name);
        // isNull, not isEmpty, tells the missing file from the empty one.
        if (!bytes.isNull())
            writeFile(path, bytes);
        MessageBoxAnswer answer = MessageBoxAnswer::button(QMessageBox::Ok);
        QVERIFY(!f.page(1)->importFile(path));
        QVERIFY(answer.answered);
        // The reason is checked as part of the box's text, which is printed on failure.
        QVERIFY2(answer.text.contains(message), qPrintable(answer.text));
        // Nothing changes: level 1 keeps four rows and is not modified.
        QCOMPARE(f.model(1)->rowCount(), 4);
        QVERIFY(!f.page(1)->isModified());
    }
};

QTEST_MAIN(TestTableHabits)
#include "tst_tablehabits.moc"
