// Editing a folder's pages through the editor's own widgets: typing into
// cells, undo and redo, rows pasted from a spreadsheet, inserted, deleted,
// moved, copied and imported.
#include "EditorFixture.h"
#include "EntryLists.h"
#include "SheetDialogAnswer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Column numbers of a level's table, named as the model names them, so each cell below reads as
// (level, row, column).
constexpr int Prompt = LevelTableModel::Prompt;
constexpr int Answer = LevelTableModel::Answer;

// Chooses whole rows the way the keyboard would leave them, so that Alt+arrow moves and Copy act
// on them as a block.
void selectRows(QTableView *table, int first, int last)
{
    const QAbstractItemModel *model = table->model();
    // The table takes focus so that key clicks and standard shortcuts reach it rather than the
    // window.
    table->setFocus();
    // NoUpdate moves the current index to the first row without changing the selection.
    // ClearAndSelect then replaces whatever was chosen with both columns of rows first to last.
    // For example, (1, 2) on Four chooses 二 and 三.
    table->selectionModel()->setCurrentIndex(model->index(first, 0), QItemSelectionModel::NoUpdate);
    table->selectionModel()->select(QItemSelection(model->index(first, 0), model->index(last, 1)),
                                    QItemSelectionModel::ClearAndSelect);
}

} // namespace

// Each slot builds its own EditorFixture and writes the level files it needs before opening. The
// pages therefore start from known entries, such as Four: 一 イチ, 二 ニ, 三 サン, 四 シ.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void opensEachLevelFileAsAPage()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        // Level 2 is written as raw UTF-8 bytes, so the page must tell the encoding itself. Its
        // details name UTF-8, while level 1, written by writeEntries, names Shift-JIS.
        f.folder.writeBytes(2, u"雨,あめ\r\n"_s.toUtf8());
        QVERIFY(f.open());
        QCOMPARE(f.tabs()->count(), 6);
        for (int level = 1; level <= 6; ++level)
            QCOMPARE(f.tabs()->tabText(level - 1), u"Level %1"_s.arg(level));
        QCOMPARE(f.window->folder(), f.folder.dir().absolutePath());
        QCOMPARE(f.model(1)->rowCount(), 4);
        QCOMPARE(f.cell(1, 1, Answer), u"ニ"_s);
        QCOMPARE(f.cell(2, 0, Prompt), u"雨"_s);
        // fileInfo begins with the count of questions: 4 for the four rows of Four.
        QVERIFY(f.child<QLabel>(1, u"fileInfo"_s)->text().startsWith(u"4 questions"_s));
        const QString details = f.child<QLabel>(1, u"fileDetails"_s)->text();
        QVERIFY2(details.contains(u"1gkanji.dat"_s) && details.contains(u"Shift-JIS"_s), qPrintable(details));
        QVERIFY(f.child<QLabel>(2, u"fileDetails"_s)->text().contains(u"UTF-8"_s));
        // Opening reads and changes nothing, so the window is not marked modified and Save has
        // nothing to do.
        QVERIFY(!f.window->isModified());
        QVERIFY(!f.action(u"saveAction"_s)->isEnabled());
    }

    // Edit a cell, undo, paste two rows, delete one, save: the file holds
    // what a teacher's editor would have written.
    void editUndoPasteDeleteAndSave()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        QVERIFY(f.open());

        // A committed edit marks the page, its tab with " *", the window and Save. The undo text
        // names the column and the row counted from 1, so row 1 shows as "answer 2".
        f.type(1, 1, Answer, u"ふたつ"_s);
        QCOMPARE(f.cell(1, 1, Answer), u"ふたつ"_s);
        QVERIFY(f.page(1)->isModified());
        QCOMPARE(f.tabs()->tabText(0), u"Level 1 *"_s);
        QVERIFY(f.window->isWindowModified());
        QVERIFY(f.action(u"saveAction"_s)->isEnabled());
        QCOMPARE(f.action(u"undoAction"_s)->text(), u"&Undo: Edit answer 2"_s);

        // Undoing back to the state as opened clears every modified mark again. The marks follow
        // the undo history's saved point, not whether any edit was ever made.
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(f.cell(1, 1, Answer), u"ニ"_s);
        QVERIFY(!f.page(1)->isModified());
        QCOMPARE(f.tabs()->tabText(0), u"Level 1"_s);
        EditorFixture::press(QKeySequence::Redo);
        QCOMPARE(f.cell(1, 1, Answer), u"ふたつ"_s);
        // The edit is undone again, so the paste below starts from the four rows as opened.
        EditorFixture::press(QKeySequence::Undo);

        // Tab-separated rows with CRLF line ends, as a spreadsheet's cells come onto the
        // clipboard. Each line becomes one row of prompt and answer.
        QGuiApplication::clipboard()->setText(u"森\tもり\r\n林\tはやし\r\n"_s);
        f.goTo(1, 1, Prompt);
        EditorFixture::press(QKeySequence::Paste);
        QCOMPARE(prompts(f.model(1)), u"一 森 林 二 三 四"_s);  // at the current row
        QCOMPARE(selectedRows(f.table(1)), (QList<int>{1, 2})); // what was pasted
        QCOMPARE(f.cell(1, 2, Answer), u"はやし"_s);

        // Delete with the current cell on row 1 takes away that whole row (森), not just the cell's
        // text. The rows go from 6 to 5.
        f.goTo(1, 1, Answer);
        EditorFixture::press(QKeySequence::Delete);
        QCOMPARE(prompts(f.model(1)), u"一 林 二 三 四"_s);

        // The saved bytes are CP932, with a comma between prompt and answer and CRLF after each
        // row, in the page's order.
        EditorFixture::press(QKeySequence::Save);
        QCOMPARE(f.fileBytes(1), LevelFolder::cp932(u"一,イチ\r\n林,はやし\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_s));
        QVERIFY(!f.page(1)->isModified());
        QVERIFY(!f.window->isWindowModified());
        QCOMPARE(f.tabs()->tabText(0), u"Level 1"_s);
        // Undoing past the save changes the page again.
        EditorFixture::press(QKeySequence::Undo);
        QVERIFY(f.page(1)->isModified());
    }

    // Saving commits the text of a cell that is still being typed.
    void saveTakesTheCellBeingTyped()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        QVERIFY(f.open());
        // false leaves the cell editor open with the text not yet committed. The model still holds
        // イチ until Save takes the typed text in.
        f.type(1, 0, Answer, u"ひとつ"_s, false);
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QCOMPARE(f.cell(1, 0, Answer), u"イチ"_s);
        EditorFixture::press(QKeySequence::Save);
        QCOMPARE(f.cell(1, 0, Answer), u"ひとつ"_s);
        // startsWith, because the rows after the first two are written back unchanged.
        QVERIFY(f.fileBytes(1).startsWith(LevelFolder::cp932(u"一,ひとつ\r\n二,ニ\r\n"_s)));
    }

    void pastingOneCellFillsTheCurrentCell()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        QVERIFY(f.open());
        // A single line, even with its newline, is one cell rather than a row. It replaces the
        // current cell's text, adds no row, and undoes in one step.
        QGuiApplication::clipboard()->setText(u"みっつ\n"_s);
        f.goTo(1, 2, Answer);
        EditorFixture::press(QKeySequence::Paste);
        QCOMPARE(f.cell(1, 2, Answer), u"みっつ"_s);
        QCOMPARE(f.model(1)->rowCount(), 4);
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(f.cell(1, 2, Answer), u"サン"_s);
    }

    void insertARowAndFillIt()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        QVERIFY(f.open());
        f.goTo(1, 0, Answer);
        // Insert adds an empty row below the current row 0. The double space in the joined prompts
        // is that row's empty prompt.
        QTest::keyClick(f.table(1), Qt::Key_Insert);
        QCOMPARE(prompts(f.model(1)), u"一  二 三 四"_s);
        // The new row's prompt is open for typing; Tab goes on to its answer.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->objectName(), u"cellEditor"_s);
        EditorFixture::typeText(u"百"_s);
        // Tab commits the prompt and moves the editor on to the answer of the same row. The second
        // leaveCell commits the answer.
        QVERIFY(EditorFixture::leaveCell(Qt::Key_Tab));
        EditorFixture::typeText(u"ヒャク・もも"_s);
        QVERIFY(EditorFixture::leaveCell());
        QCOMPARE(f.model(1)->entries().at(1), (LevelEntry{u"百"_s, u"ヒャク・もも"_s}));
        // Four changes: the row, its prompt, the answer proposed for 百, and
        // the answer typed over it.
        QCOMPARE(f.page(1)->undoStack()->count(), 4);
    }

    void moveRowsUpAndDown()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        QVERIFY(f.open());
        // Rows 1 and 2 (二 三) are chosen, and each Alt+Up or Alt+Down moves them together by one
        // row.
        selectRows(f.table(1), 1, 2);
        QTest::keyClick(f.table(1), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(prompts(f.model(1)), u"二 三 一 四"_s);
        QCOMPARE(selectedRows(f.table(1)), (QList<int>{0, 1})); // the rows moved stay chosen
        // At the top they go no further.
        QTest::keyClick(f.table(1), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(prompts(f.model(1)), u"二 三 一 四"_s);
        // Each Alt+Down moves the block down one row: 二 三 一 四 becomes 一 二 三 四, then 一 四 二 三.
        QTest::keyClick(f.table(1), Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(f.table(1), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(prompts(f.model(1)), u"一 四 二 三"_s);
        // Three undos for the three moves that happened. The move refused at the top must leave
        // nothing on the undo stack, or the page would still read as modified after the third
        // undo.
        EditorFixture::press(QKeySequence::Undo);
        EditorFixture::press(QKeySequence::Undo);
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(prompts(f.model(1)), u"一 二 三 四"_s);
        QVERIFY(!f.page(1)->isModified());
    }

    // Rows copied on one page paste on another; a single cell copies as
    // its text.
    void copyCutAndPasteBetweenPages()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        f.folder.writeEntries(2, {{u"雨"_s, u"あめ"_s}});
        QVERIFY(f.open());
        // With one cell current, Copy puts only its text on the clipboard, with no tab or line
        // end.
        f.goTo(1, 3, Answer);
        EditorFixture::press(QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"シ"_s);

        // Whole rows copy as prompt, tab, answer and a line feed each. Cut then removes the rows
        // themselves.
        selectRows(f.table(1), 0, 1);
        EditorFixture::press(QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"一\tイチ\n二\tニ\n"_s);
        EditorFixture::press(QKeySequence::Cut);
        QCOMPARE(prompts(f.model(1)), u"三 四"_s);

        // Pasting at row 0 of level 2 puts the two rows before 雨, the page's only row.
        f.goTo(2, 0, Prompt);
        EditorFixture::press(QKeySequence::Paste);
        QCOMPARE(prompts(f.model(2)), u"一 二 雨"_s);

        // Cutting one cell empties it.
        f.goTo(2, 2, Answer);
        EditorFixture::press(QKeySequence::Cut);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"あめ"_s);
        // The row count stays 3: cutting a single cell empties it and keeps its row.
        QCOMPARE(f.cell(2, 2, Answer), QString());
        QCOMPARE(f.model(2)->rowCount(), 3);
    }

    // A CSV file is a sheet: its columns are shown before they come in, in
    // any encoding, with its quotes.
    void importEntriesFromACsvFile()
    {
        EditorFixture f;
        f.folder.writeEntries(1, Four);
        QVERIFY(f.open());
        QTemporaryDir elsewhere;
        const QString csv = elsewhere.filePath(u"export.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first field is quoted, so the comma inside it stays part of the prompt "雨,あめ"
        // instead of splitting a column.
        file.write("\xef\xbb\xbf" + u"\"雨,あめ\",あめ\r\n森,もり\r\n"_s.toUtf8());
        file.close();

        f.goTo(1, 3, Prompt);
        // Made before importFile so that it is waiting when the column dialog opens. answered then
        // shows that the columns were shown before any row came in.
        SheetDialogAnswer answer;
        QVERIFY(f.page(1)->importFile(csv));
        QVERIFY(answer.answered);
        // The current row 3 (四) decides the place: the imported rows go in before it, at rows 3
        // and 4, and stay selected. The whole import is one undo step.
        QCOMPARE(prompts(f.model(1)), u"一 二 三 雨,あめ 森 四"_s);
        QCOMPARE(f.page(1)->undoStack()->undoText(), u"Add questions from a file"_s);
        QCOMPARE(selectedRows(f.table(1)), (QList<int>{3, 4}));
    }
};

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
