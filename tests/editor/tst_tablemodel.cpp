// The table model of a page and its undo commands: every change undoes to
// exactly the entries before it, and redoes to exactly those after it.
#include "LevelTableModel.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace Qt::StringLiterals;

// Lets LevelEntries be held in a QVariant, which QTest and QSignalSpy use to carry values.
Q_DECLARE_METATYPE(LevelEntries)

namespace {

// Builds one entry per character: the prompt is the character and the answer is its lower case, so
// "AB" gives {A, a} and {B, b}. An empty string gives no entries.
LevelEntries lettered(const QString &letters)
{
    LevelEntries entries;
    for (const QChar c : letters)
        entries.append({QString(c), QString(c).toLower()});
    return entries;
}

// Joins the prompts in row order, so a model's whole order reads as one string such as "ABC". An
// empty model gives an empty string, and the "all" removal case compares against that.
QString prompts(const LevelTableModel &model)
{
    QString text;
    for (const LevelEntry &entry : model.entries())
        text += entry.prompt;
    return text;
}

// A model on its own undo stack, watched by Qt's model tester, which fails
// the test on any breach of the model contract.
struct ModelFixture
{
    // The entries are set directly rather than through the stack, so a new fixture has nothing to
    // undo.
    explicit ModelFixture(const QString &letters) { model.setEntries(lettered(letters)); }

    // Undoes everything, redoes everything, and checks both ends.
    void checkUndoRedo(const QString &before, const QString &after)
    {
        // The state after the change is checked first, before anything is undone.
        QCOMPARE(prompts(model), after);
        while (stack.canUndo())
            stack.undo();
        QCOMPARE(prompts(model), before);
        // Comparing whole entries, not only prompts, also catches an answer that undo did not
        // restore.
        QCOMPARE(model.entries(), lettered(before));
        while (stack.canRedo())
            stack.redo();
        QCOMPARE(prompts(model), after);
    }

    // Declared before the model because members are built in declaration order, and the model is
    // constructed with this stack. Moving it below the model would hand the model an unbuilt
    // stack.
    QUndoStack stack;
    LevelTableModel model{stack};
    // Declared last so it is built after the model it watches. Its QtTest mode turns a contract
    // breach into a failure of the running test.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

class TestTableModel : public QObject
{
    Q_OBJECT

private slots:
    void showsEntriesInTwoColumns()
    {
        ModelFixture f(u"AB"_s);
        QCOMPARE(f.model.rowCount(), 2);
        QCOMPARE(f.model.columnCount(), 2);
        QCOMPARE(f.model.index(1, LevelTableModel::Prompt).data().toString(), u"B"_s);
        QCOMPARE(f.model.index(1, LevelTableModel::Answer).data(Qt::EditRole).toString(), u"b"_s);
        QCOMPARE(f.model.headerData(LevelTableModel::Prompt, Qt::Horizontal).toString(), u"Prompt"_s);
        QCOMPARE(f.model.headerData(LevelTableModel::Answer, Qt::Horizontal).toString(), u"Answer"_s);
        QCOMPARE(f.model.headerData(1, Qt::Vertical).toInt(), 2); // the line saving writes it on
        // Row 2 is past the end of the two rows, so the header gives an invalid variant.
        QVERIFY(!f.model.headerData(2, Qt::Vertical).isValid());
        QVERIFY(!f.model.data(QModelIndex()).isValid());
        QCOMPARE(f.model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(f.model.flags(f.model.index(0, 0)) & Qt::ItemIsEditable);
        QVERIFY(!f.stack.canUndo()); // opening is no change
    }

    void editingACellIsOneUndoableChange()
    {
        ModelFixture f(u"AB"_s);
        const QModelIndex answer = f.model.index(1, LevelTableModel::Answer);
        // The command's text names the column and the 1-based row, so the answer in row 1 reads
        // "Edit answer 2".
        QVERIFY(f.model.setData(answer, u"ビー"_s));
        QCOMPARE(answer.data().toString(), u"ビー"_s);
        QCOMPARE(f.stack.count(), 1);
        QCOMPARE(f.stack.undoText(), u"Edit answer 2"_s);
        f.stack.undo();
        QCOMPARE(answer.data().toString(), u"b"_s);
        f.stack.redo();
        QCOMPARE(answer.data().toString(), u"ビー"_s);

        // The same text again changes nothing and is no change to undo.
        QVERIFY(f.model.setData(answer, u"ビー"_s));
        // Setting identical text still returns true, but it pushes no second command.
        QCOMPARE(f.stack.count(), 1);
        // Nor is another role or a cell outside the table.
        QVERIFY(!f.model.setData(answer, u"x"_s, Qt::ToolTipRole));
        // Row 5 of a two-row model gives an invalid index, which setData refuses.
        QVERIFY(!f.model.setData(f.model.index(5, 0), u"x"_s));
        QCOMPARE(f.stack.count(), 1);
    }

    void aCellHoldsNoLineBreak()
    {
        ModelFixture f(u"A"_s);
        // Line breaks are removed, not replaced by spaces, so "一\r\nイチ\n" becomes "一イチ".
        QVERIFY(f.model.setData(f.model.index(0, 0), u"一\r\nイチ\n"_s));
        QCOMPARE(f.model.entries().first().prompt, u"一イチ"_s);
        // The line separator U+2028 is dropped too. The inserted rows get the command text passed
        // in, which becomes the undo text.
        f.model.insertEntries(1, {{u"a\nb"_s, u"c\u2028d"_s}}, u"Paste rows"_s);
        QCOMPARE(f.model.entries().at(1), (LevelEntry{u"ab"_s, u"cd"_s}));
        QCOMPARE(f.stack.undoText(), u"Paste rows"_s);
    }

    void insertRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::addRow("at the top") << 0 << u"XYABC"_s;
        QTest::addRow("in the middle") << 2 << u"ABXYC"_s;
        // Row 3 equals the row count, so the rows are appended. Rows 4 and -1 are out of range and
        // leave ABC with nothing to undo.
        QTest::addRow("at the end") << 3 << u"ABCXY"_s;
        QTest::addRow("past the end: nothing") << 4 << u"ABC"_s;
        QTest::addRow("before the top: nothing") << -1 << u"ABC"_s;
    }
    void insertRows()
    {
        QFETCH(int, row);
        QFETCH(QString, after);
        ModelFixture f(u"ABC"_s);
        QSignalSpy touched(&f.model, &LevelTableModel::touched);
        f.model.insertEntries(row, lettered(u"XY"_s), u"Insert rows"_s);
        f.checkUndoRedo(u"ABC"_s, after);
        // touched is checked only when something changed. Its first emission carries the first and
        // last inserted rows and -1: inserting XY at 2 gives {2, 3, -1}.
        if (after != u"ABC"_s)
            QCOMPARE(touched.first(), (QVariantList{row, row + 1, -1}));
    }

    void removeRows_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("after");
        QTest::addRow("one") << QList<int>{1} << u"ACDEF"_s;
        QTest::addRow("a run") << QList<int>{1, 2, 3} << u"AEF"_s;
        // Order and repeats do not matter: rows 0, 2, 3 and 4 of ABCDEF go, leaving B and F.
        QTest::addRow("apart, unsorted, repeated") << QList<int>{4, 0, 2, 3, 4} << u"BF"_s;
        QTest::addRow("all") << QList<int>{0, 1, 2, 3, 4, 5} << QString();
        // Rows -1 and 9 are skipped; only row 5 is removed, which takes F.
        QTest::addRow("outside: left out") << QList<int>{-1, 5, 9} << u"ABCDE"_s;
        QTest::addRow("none") << QList<int>{} << u"ABCDEF"_s;
    }
    void removeRows()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, after);
        ModelFixture f(u"ABCDEF"_s);
        f.model.removeEntries(rows);
        f.checkUndoRedo(u"ABCDEF"_s, after);
    }

    void moveRows_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");
        QTest::addRow("one up") << QList<int>{2} << -1 << u"ACBDE"_s;
        QTest::addRow("one down") << QList<int>{2} << 1 << u"ABDCE"_s;
        QTest::addRow("a run up") << QList<int>{2, 3} << -1 << u"ACDBE"_s;
        // Each chosen row swaps with the one below it: A with B gives BACDE, then C with D gives
        // BADCE.
        QTest::addRow("apart, down") << QList<int>{0, 2} << 1 << u"BADCE"_s;
        // When any chosen row cannot move, none move, even though row 2 alone could go up.
        QTest::addRow("top cannot go up") << QList<int>{0, 2} << -1 << u"ABCDE"_s;
        QTest::addRow("bottom cannot go down") << QList<int>{4} << 1 << u"ABCDE"_s;
        // A delta of 2 is refused; only steps of one row are made.
        QTest::addRow("only by one") << QList<int>{2} << 2 << u"ABCDE"_s;
    }
    void moveRows()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, delta);
        QFETCH(QString, after);
        ModelFixture f(u"ABCDE"_s);
        // moveEntries reports whether it moved anything, so it returns true exactly when the order
        // changes.
        QCOMPARE(f.model.moveEntries(rows, delta), after != u"ABCDE"_s);
        f.checkUndoRedo(u"ABCDE"_s, after);
    }

    // A run of changes of every kind undoes step by step to the start.
    void mixedChangesUndoInOrder()
    {
        ModelFixture f(u"ABCD"_s);
        f.model.setData(f.model.index(0, 0), u"Z"_s);
        f.model.insertEntries(4, lettered(u"E"_s), u"Insert a row"_s);
        f.model.moveEntries({4}, -1);
        f.model.removeEntries({0, 2});
        QCOMPARE(prompts(f.model), u"BED"_s);
        // The forward trace is ZBCD, then ZBCDE, then ZBCED, and removing rows 0 and 2 gives BED.
        // Each undo steps back through these in reverse.
        const QStringList steps{u"ZBCED"_s, u"ZBCDE"_s, u"ZBCD"_s, u"ABCD"_s};
        for (const QString &step : steps) {
            f.stack.undo();
            QCOMPARE(prompts(f.model), step);
        }
        QCOMPARE(f.model.entries(), lettered(u"ABCD"_s));
    }

    void problemsShowBesideTheirRows()
    {
        ModelFixture f(u"ABCD"_s);
        QSignalSpy header(&f.model, &QAbstractItemModel::headerDataChanged);
        PageReading::Problem warning{PageReading::Severity::Warning, {1, 3}, u"tabs"_s};
        PageReading::Problem note{PageReading::Severity::Note, {1}, u"a note"_s};
        PageReading::Problem refusal{PageReading::Severity::Refusal, {3}, u"refused"_s};
        f.model.setProblems({note, warning, refusal, warning});
        // A whole set of problems, even with a repeated warning, emits a single header change.
        QCOMPARE(header.count(), 1);

        // Row 0 has no problem, so its severity is empty.
        QVERIFY(!f.model.rowSeverity(0));
        // Row 1 has a note and a warning, and the worst one, the warning, is its mark.
        QVERIFY(f.model.rowSeverity(1) == PageReading::Severity::Warning);
        QVERIFY(f.model.rowSeverity(3) == PageReading::Severity::Refusal);
        // Messages keep the order in which the problems were given, and the repeated warning is
        // listed once.
        QCOMPARE(f.model.rowMessages(1), (QStringList{u"a note"_s, u"tabs"_s}));
        QCOMPARE(f.model.headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), u"a note\ntabs"_s);
        // Cells in either column carry their row's messages, joined by newlines, as tooltip and
        // accessible description.
        QCOMPARE(f.model.index(3, 1).data(Qt::ToolTipRole).toString(), u"tabs\nrefused"_s);
        QCOMPARE(f.model.index(3, 0).data(Qt::AccessibleDescriptionRole).toString(), u"tabs\nrefused"_s);
        QVERIFY(!f.model.index(0, 0).data(Qt::ToolTipRole).isValid());
        QVERIFY(!f.model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
        QVERIFY(!f.model.headerData(0, Qt::Vertical, Qt::DecorationRole).isValid());
        const auto icon = f.model.headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>();
        QVERIFY(!icon.isNull());
        QVERIFY(!icon.pixmap(16, 16).isNull());

        // No problems before or after: nothing to redraw.
        f.model.setProblems({});
        // The first clearing emits once because problems were shown. Clearing again finds none
        // before or after.
        QCOMPARE(header.count(), 2);
        f.model.setProblems({});
        QCOMPARE(header.count(), 2);
        QVERIFY(!f.model.headerData(1, Qt::Vertical, Qt::DecorationRole).isValid());

        // A note alone is told in the row's tooltip, but marks nothing: it
        // needs nothing done.
        f.model.setProblems({note});
        QVERIFY(!f.model.rowSeverity(1));
        QVERIFY(!f.model.headerData(1, Qt::Vertical, Qt::DecorationRole).isValid());
        QCOMPARE(f.model.headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), u"a note"_s);
    }

    // The header measures every row again when told of a change, which a
    // teacher's every key would cost on a full page: it is told of the rows
    // whose mark changed, and of none when only the words did.
    void headerToldOfTheMarksThatChanged()
    {
        ModelFixture f(u"ABCDEF"_s);
        QSignalSpy header(&f.model, &QAbstractItemModel::headerDataChanged);
        // The spans of rows told of since last asked.
        const auto told = [&header] {
            QList<std::pair<int, int>> spans;
            for (const QList<QVariant> &signal : std::as_const(header)) {
                // Horizontal header changes are ignored; only row spans count.
                if (signal.at(0).value<Qt::Orientation>() == Qt::Vertical)
                    spans.append({signal.at(1).toInt(), signal.at(2).toInt()});
            }
            // Clearing the spy makes each call report only the signals sent since the previous
            // call.
            header.clear();
            return spans;
        };
        using Spans = QList<std::pair<int, int>>;
        const auto on = [](PageReading::Severity severity, int row, const QString &message) {
            return PageReading::Problem{severity, {row}, message};
        };
        using enum PageReading::Severity;

        f.model.setProblems({on(Warning, 2, u"tabs"_s), on(Note, 4, u"a note"_s)});
        // Only row 2 gains a mark, since the note on row 4 marks nothing, so the span is 2 to 2.
        QCOMPARE(told(), Spans({{2, 2}}));
        f.model.setProblems({on(Warning, 2, u"other words"_s), on(Note, 4, u"another note"_s)});
        // The severities are the same with new words, so no signal is sent, yet the tooltip
        // already shows the new text.
        QCOMPARE(told(), Spans());
        QCOMPARE(f.model.headerData(2, Qt::Vertical, Qt::ToolTipRole).toString(), u"other words"_s);
        f.model.setProblems({on(Refusal, 2, u"refused"_s), on(Warning, 4, u"tabs"_s)});
        // Rows 2 and 4 change marks and are told as one span, 2 to 4, which also covers the
        // unchanged row 3.
        QCOMPARE(told(), Spans({{2, 4}}));
        f.model.setProblems({on(Warning, 4, u"tabs"_s), on(Warning, 1, u"tabs"_s)});
        // Row 2 loses its mark and row 1 gains one, while row 4 keeps its warning, so the span is
        // 1 to 2.
        QCOMPARE(told(), Spans({{1, 2}}));
        f.model.setProblems({});
        // Clearing removes the marks on rows 1 and 4, so the span is 1 to 4.
        QCOMPARE(told(), Spans({{1, 4}}));
    }
};

// Builds the application object and runs each private slot as a test, feeding every row of a _data
// slot to the test of the same name.
QTEST_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
