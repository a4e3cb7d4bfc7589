// The dialog that shows what a sheet's columns make before they come in:
// each column's role chosen in its box, the header row and the 、 fix one
// click each, and a preview that follows every choice.
#include "SheetImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using SheetText::Role;

using RoleChoices = QList<std::pair<int, Role>>;

namespace {

// A header row over two rows, three columns each. The 区 row ends in an empty third cell, so its
// joined answer is ク with no dot. The header is left out unless its box is clicked.
const QString Readings = u"漢字\t音読み\t訓読み\n悪\tアク\tわるい\n区\tク\t\n"_s;

// The preview's rows as "prompt|answer", a "!" after an answer it flags.
QStringList previewRows(const QTableWidget *preview)
{
    // Column 0 of each row is read as the prompt and column 1 as the answer. Both items are read
    // without a null check, so every preview cell is expected to hold an item.
    QStringList rows;
    for (int row = 0; row < preview->rowCount(); ++row) {
        const QTableWidgetItem *answer = preview->item(row, 1);
        // The "!" marks an answer whose item carries an icon, which is how the preview flags a 、
        // in it.
        rows << preview->item(row, 0)->text() + u'|' + answer->text() + (answer->icon().isNull() ? u""_s : u"!"_s);
    }
    return rows;
}

} // namespace

class TestSheetImportDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets some columns' roles, may click the header and 、 boxes, and then gives the
    // preview rows, a piece of the summary and whether OK is enabled. In "nothing left" the header
    // is still dropped. The 悪 row becomes the prompt わるい with no answer. The 区 row, empty in
    // column 2, is counted as a row with nothing in it.
    void previewFollowsTheChoices_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<RoleChoices>("roles");
        QTest::addColumn<bool>("clickHeader");
        QTest::addColumn<bool>("clickMiddleDots");
        QTest::addColumn<QStringList>("preview");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("ok");

        QTest::addRow("as guessed") << Readings << RoleChoices{} << false << false
                                    << QStringList{u"悪|アク・わるい"_s, u"区|ク"_s}
                                    << u"Questions to add: 2. Left out: the first row, which names the columns."_s
                                    << true;
        QTest::addRow("訓読み alone") << Readings << RoleChoices{{1, Role::LeftOut}} << false << false
                                      << QStringList{u"悪|わるい"_s, u"区|"_s} << u"columns you chose to leave out: 1"_s
                                      << true;
        QTest::addRow("the header kept") << Readings << RoleChoices{} << true << false
                                         << QStringList{u"漢字|音読み・訓読み"_s, u"悪|アク・わるい"_s, u"区|ク"_s}
                                         << u"Questions to add: 3."_s << true;
        // With column 0 made an answer, no column is the prompt. All three cells join into the
        // answer, and OK is disabled.
        QTest::addRow("no question column") << Readings << RoleChoices{{0, Role::Answer}} << false << false
                                            << QStringList{u"|悪・アク・わるい"_s, u"|区・ク"_s}
                                            << u"Choose the column that holds the questions."_s << false;
        QTest::addRow("nothing left") << Readings
                                      << RoleChoices{{0, Role::LeftOut}, {1, Role::LeftOut}, {2, Role::Prompt}} << false
                                      << false << QStringList{u"わるい|"_s}
                                      << u"rows with nothing in the question or the answer: 1"_s << true;
        QTest::addRow("、 flagged") << u"飲\tイン、のむ\n安\tアン\n"_s << RoleChoices{} << false << false
                                    << QStringList{u"飲|イン、のむ!"_s, u"安|アン"_s} << u"Questions to add: 2."_s
                                    << true;
        QTest::addRow("、 made ・") << u"飲\tイン、のむ\n安\tアン\n"_s << RoleChoices{} << false << true
                                    << QStringList{u"飲|イン・のむ"_s, u"安|アン"_s} << u"Questions to add: 2."_s
                                    << true;
        // The two empty lines between the rows are counted for the summary and are not shown as
        // rows.
        QTest::addRow("blank lines told") << u"悪\tアク\n\n\n安\tアン\n"_s << RoleChoices{} << false << false
                                          << QStringList{u"悪|アク"_s, u"安|アン"_s} << u"empty lines: 2"_s << true;
    }
    void previewFollowsTheChoices()
    {
        QFETCH(QString, sheet);
        QFETCH(RoleChoices, roles);
        QFETCH(bool, clickHeader);
        QFETCH(bool, clickMiddleDots);
        QFETCH(QStringList, preview);
        QFETCH(QString, summary);
        QFETCH(bool, ok);

        // The second argument is the text the dialog shows about where the rows go;
        // saysWhereTheQuestionsGo looks for it among the labels.
        SheetImportDialog dialog(SheetText::parse(sheet), u"They go in at row 3."_s);
        dialog.show();
        // Waits until the window system shows the dialog before its widgets are driven.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const auto &[column, role] : roles) {
            auto *box = dialog.findChild<QComboBox *>(u"columnRole%1"_s.arg(column));
            QVERIFY(box);
            // Each box holds its roles as int item data. findData gives -1 for a role the box
            // lacks, which would clear the box's choice.
            box->setCurrentIndex(box->findData(int(role)));
        }
        // The header box starts ticked for Readings, since "as guessed" drops the first row. A
        // click keeps that row as a question.
        if (clickHeader)
            dialog.findChild<QCheckBox *>(u"headerCheck"_s)->click();
        auto *middleDots = dialog.findChild<QCheckBox *>(u"middleDotCheck"_s);
        // The 、 box is visible only for a sheet that holds a 、.
        QCOMPARE(middleDots->isVisible(), sheet.contains(u'、'));
        if (clickMiddleDots)
            middleDots->click();

        QCOMPARE(previewRows(dialog.findChild<QTableWidget *>(u"importPreview"_s)), preview);
        const QString shown = dialog.findChild<QLabel *>(u"importSummary"_s)->text();
        // Checked with contains because the summary can hold several sentences; the full text is
        // printed on failure.
        QVERIFY2(shown.contains(summary), qPrintable(shown));
        QPushButton *okButton = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QCOMPARE(okButton->isEnabled(), ok);
        // What the dialog gives is what its preview shows.
        QStringList given;
        // entries() must give exactly the preview's rows with the flag mark taken out. A flagged
        // answer keeps its 、 unless the box was clicked.
        for (const LevelEntry &entry : dialog.entries())
            given << entry.prompt + u'|' + entry.answer;
        QStringList shownRows = preview;
        shownRows.replaceInStrings(u"!"_s, QString());
        QCOMPARE(given, shownRows);
    }

    void saysWhereTheQuestionsGo()
    {
        SheetImportDialog dialog(SheetText::parse(Readings), u"They take the place of row 4."_s);
        // findChildren with a null name returns every QLabel, so this only checks that the dialog,
        // never shown here, already has labels to search.
        QVERIFY(!dialog.findChildren<QLabel *>(QString()).isEmpty());
        bool found = false;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            found = found || label->text() == u"They take the place of row 4."_s;
        QVERIFY(found);
        // Each column is named by its first cells.
        const auto *role = dialog.findChild<QComboBox *>(u"columnRole2"_s);
        QVERIFY(role);
        bool named = false;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            named = named || (label->buddy() == role && label->text().contains(u"訓読み  わるい"_s));
        QVERIFY(named);
    }

    // needsALook is true for three columns, a header row, a 、 in an answer or a numbered first
    // column. It is false for two plain columns, for one column and for a row whose first cell is
    // empty.
    void needsALook_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("look");
        QTest::addRow("two plain columns") << u"悪\tアク\n安\tアン\n"_s << false;
        QTest::addRow("one column") << u"悪\n安\n"_s << false;
        QTest::addRow("three columns") << u"悪\tアク\tわるい\n"_s << true;
        QTest::addRow("a header") << u"漢字\t読み\n悪\tアク\n"_s << true;
        QTest::addRow("、 in an answer") << u"飲\tイン、のむ\n"_s << true;
        QTest::addRow("row numbers") << u"1\t悪\n2\t安\n"_s << true;
        QTest::addRow("a ragged row") << u"悪\tアク\n\tアン\n"_s << false;
    }
    void needsALook()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, look);
        // A static check on the parsed sheet; no dialog is made.
        QCOMPARE(SheetImportDialog::needsALook(SheetText::parse(sheet)), look);
    }
};

QTEST_MAIN(TestSheetImportDialog)
#include "tst_sheetimportdialog.moc"
