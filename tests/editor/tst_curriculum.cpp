// Help from the curriculum while typing a level: a kanji typed into a row
// without an answer gets one proposed (the shipped set's, else the readings
// taught for it), as a change of its own that Undo takes back; its school
// year is shown; a kanji of a later year than the level, or a reading not
// taught in primary school, gets a note that says it may stay.

#include "Curriculum.h"
#include "EditorFixture.h"
#include "PageReading.h"

#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A new row at the top of `level`'s page, through the Insert command; its row.
int insertRow(EditorFixture &editor, int level)
{
    editor.goTo(level, 0, LevelTableModel::Prompt);
    editor.action(u"insertRowAction"_s)->trigger();
    for (int row = 0; row < editor.model(level)->rowCount(); ++row) {
        if (editor.cell(level, row, LevelTableModel::Prompt).isEmpty())
            return row;
    }
    return -1;
}

QStringList curriculumNotes(const PageReading::Check &check)
{
    QStringList notes;
    for (const PageReading::Problem &problem : check.problems) {
        if (problem.severity == PageReading::Severity::Note)
            notes << problem.message;
    }
    return notes;
}

} // namespace

class TestCurriculum : public QObject
{
    Q_OBJECT

private slots:
    void proposesTheAnswerOfAKanjiTyped_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("shipped");       // a shipped set can be found
        QTest::addColumn<QString>("typedFirst"); // an answer typed before the prompt
        QTest::addColumn<QString>("answer");     // the answer the row ends with
        QTest::addColumn<QString>("status");     // the start of what the status bar says; nothing when empty

        QTest::addRow("the shipped set's answer")
            << 2 << u"教"_s << true << QString() << u"おしえる・キョウ"_s << u"教 is taught in year 2. Its answer"_s;
        QTest::addRow("the readings taught, with no shipped set")
            << 1 << u"山"_s << false << QString() << u"サン・やま"_s << u"山 is taught in year 1. The readings"_s;
        QTest::addRow("a kanji not in the shipped set: the readings taught")
            << 1 << u"山"_s << true << QString() << u"サン・やま"_s << u"山 is taught in year 1. The readings"_s;
        QTest::addRow("no more readings than seven characters hold")
            << 2 << u"教"_s << false << QString() << u"キョウ"_s << u"教 is taught in year 2."_s;
        QTest::addRow("readings taught in the table's order, as many as fit")
            << 1 << u"生"_s << false << QString() << u"セイ・ショウ"_s << u"生 is taught in year 1."_s;
        QTest::addRow("an answer typed first stays, the year is shown")
            << 2 << u"教"_s << true << u"おそわる"_s << u"おそわる"_s << u"教 is taught in year 2."_s;
        QTest::addRow("no kanji of the grade table, nothing proposed")
            << 1 << u"Ab"_s << true << QString() << QString() << QString();
        QTest::addRow("a kanji with only readings of narrow use, nothing proposed")
            << 4 << u"阜"_s << false << QString() << QString() << u"阜 is taught in year 4."_s;
    }

    void proposesTheAnswerOfAKanjiTyped()
    {
        QFETCH(int, level);
        QFETCH(QString, prompt);
        QFETCH(bool, shipped);
        QFETCH(QString, typedFirst);
        QFETCH(QString, answer);
        QFETCH(QString, status);

        LevelFolder shippedSet;
        shippedSet.writeEntries(2, {{u"教"_s, u"おしえる・キョウ"_s}, {u"楽"_s, u"ガク・たのしい"_s}});
        SetActions actions;
        if (shipped)
            actions.shippedFolder = shippedSet.dir().path();
        EditorFixture editor(3, actions);
        QVERIFY(editor.open());

        const int row = insertRow(editor, level);
        QVERIFY(row >= 0);
        if (!typedFirst.isEmpty())
            editor.type(level, row, LevelTableModel::Answer, typedFirst);
        QUndoStack *stack = editor.page(level)->undoStack();
        const int stepsBefore = stack->count();
        editor.type(level, row, LevelTableModel::Prompt, prompt);
        QTRY_COMPARE(editor.cell(level, row, LevelTableModel::Answer), answer);
        QTest::qWait(20); // nothing more comes
        QCOMPARE(editor.cell(level, row, LevelTableModel::Answer), answer);
        QCOMPARE(editor.cell(level, row, LevelTableModel::Prompt), prompt);
        const QString shown = editor.window->statusBar()->currentMessage();
        QVERIFY2(status.isEmpty() ? shown.isEmpty() : shown.startsWith(status), qPrintable(shown));
        const bool proposed = typedFirst.isEmpty() && !answer.isEmpty();
        if (proposed)
            QVERIFY2(shown.contains(answer), qPrintable(shown));
        QCOMPARE(stack->count(), stepsBefore + (proposed ? 2 : 1));
        if (!proposed)
            return;

        // Undo takes the proposal back and keeps the kanji; again, the
        // kanji; redo brings both back, and proposes nothing more.
        editor.goTo(level, row, LevelTableModel::Prompt);
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(editor.cell(level, row, LevelTableModel::Answer), QString());
        QCOMPARE(editor.cell(level, row, LevelTableModel::Prompt), prompt);
        EditorFixture::press(QKeySequence::Undo);
        QCOMPARE(editor.cell(level, row, LevelTableModel::Prompt), QString());
        EditorFixture::press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        EditorFixture::press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QTest::qWait(20);
        QCOMPARE(editor.cell(level, row, LevelTableModel::Prompt), prompt);
        QCOMPARE(editor.cell(level, row, LevelTableModel::Answer), answer);
        QCOMPARE(stack->count(), stepsBefore + 2);
        QCOMPARE(stack->index(), stack->count());
    }

    // Tab from the prompt opens the answer's cell, where the proposal shows:
    // what the teacher types there replaces it, nothing typed keeps it.
    void typesOverTheProposalInTheOpenCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");

        QTest::addRow("an answer typed") << u"ヒャク・もも"_s << u"ヒャク・もも"_s;
        QTest::addRow("nothing typed") << QString() << u"ヒャク"_s;
    }

    void typesOverTheProposalInTheOpenCell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);

        EditorFixture editor(3);
        QVERIFY(editor.open());
        const int row = insertRow(editor, 1);
        editor.goTo(1, row, LevelTableModel::Prompt);
        EditorFixture::typeText(u"百"_s);
        QVERIFY(EditorFixture::leaveCell(Qt::Key_Tab));
        auto *cell = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(cell);
        QTRY_COMPARE(cell->text(), u"ヒャク"_s);
        EditorFixture::typeText(typed);
        QVERIFY(EditorFixture::leaveCell());
        QCOMPARE(editor.cell(1, row, LevelTableModel::Answer), answer);
    }

    void notesWhatTheCurriculumSays_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("notes"); // the start of each curriculum note on the row

        QTest::addRow("a kanji of the level's year, read as taught")
            << 1 << u"山"_s << u"サン・やま"_s << QStringList();
        QTest::addRow("a kanji of an earlier year") << 3 << u"山"_s << u"やま"_s << QStringList();
        QTest::addRow("a kanji of a later year")
            << 1 << u"教"_s << u"キョウ"_s << QStringList{u"教 is taught in year 2, after this level."_s};
        QTest::addRow("a reading not taught in primary school")
            << 2 << u"行"_s << u"ギョウ・くだる"_s
            << QStringList{
                   u"行 is not read くだる in primary school (it is read コウ・ギョウ・いく・ゆく・おこなう)."_s};
        QTest::addRow("a later year and a reading not taught")
            << 1 << u"行"_s << u"アン"_s
            << QStringList{u"行 is taught in year 2"_s, u"行 is not read アン in primary school"_s};
        QTest::addRow("a word that holds the kanji's taught reading") << 3 << u"仕"_s << u"シかた"_s << QStringList();
        QTest::addRow("a reading in the other script") << 1 << u"山"_s << u"さん・ヤマ"_s << QStringList();
        QTest::addRow("the kanji the shipped set asks a year late") << 4 << u"阜"_s << u"フ"_s << QStringList();
        QTest::addRow("that kanji a year early")
            << 3 << u"阜"_s << u"フ"_s << QStringList{u"阜 is taught in year 4, after this level."_s};
        QTest::addRow("no kanji of the grade table") << 1 << u"山川"_s << u"やまかわ"_s << QStringList();
        QTest::addRow("a kanji of middle school")
            << 6 << u"憂"_s << u"ユウ"_s << QStringList{u"憂 is not among the kanji taught in primary school."_s};
        QTest::addRow("kana") << 1 << u"あ"_s << u"ア"_s << QStringList();
    }

    void notesWhatTheCurriculumSays()
    {
        QFETCH(int, level);
        QFETCH(QString, prompt);
        QFETCH(QString, answer);
        QFETCH(QStringList, notes);

        EditorFixture editor(3);
        QVERIFY(editor.open());
        const int row = insertRow(editor, level);
        QVERIFY(row >= 0);
        editor.type(level, row, LevelTableModel::Answer, answer);
        editor.type(level, row, LevelTableModel::Prompt, prompt);

        QStringList found;
        for (const PageReading::Problem &problem : editor.page(level)->check().problems) {
            if (problem.severity == PageReading::Severity::Note && problem.rows == QList<int>{row})
                found << problem.message;
        }
        QCOMPARE(found.size(), notes.size());
        for (int i = 0; i < notes.size(); ++i)
            QVERIFY2(found.at(i).startsWith(notes.at(i)), qPrintable(found.at(i)));
        // The note stays on the file as saved and read again.
        QVERIFY(editor.window->save());
        EditorFixture reopened(0);
        reopened.folder.writeBytes(level, editor.fileBytes(level));
        QVERIFY(reopened.open());
        QCOMPARE(curriculumNotes(reopened.page(level)->check()).size(),
                 curriculumNotes(editor.page(level)->check()).size());
    }

    // The shipped set keeps to the curriculum it is made from: no kanji out
    // of its year, no reading untaught.
    void findsNothingToNoteInTheShippedSet_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 6; ++level)
            QTest::addRow("level %d", level) << level;
    }

    void findsNothingToNoteInTheShippedSet()
    {
        QFETCH(int, level);
        const PageReading::FileBytes file =
            PageReading::load(QDir(QStringLiteral(MOJINOMORI_DATA_DIR)).filePath(u"%1gkanji.dat"_s.arg(level)));
        const LevelEntries entries = PageReading::read(file.bytes).entries;
        QVERIFY(entries.size() > 70);
        QStringList notes;
        for (const PageReading::Problem &problem : Curriculum::notes(level, entries))
            notes << problem.message;
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join(u'\n')));
        // Each kanji is of the level's year, but the one asked a year late.
        for (const LevelEntry &entry : entries)
            QCOMPARE(Curriculum::schoolYear(entry.prompt), entry.prompt == u"阜" ? 4 : level);
    }
};

QTEST_MAIN(TestCurriculum)
#include "tst_curriculum.moc"
