/*
 * Lets the teacher decide what each column of a sheet becomes and see the entries before any is
 * added. The constructor seeds one combo box per column from SheetText::guessMapping. A change to
 * any control calls update(), which rebuilds the mapping from the controls and applies it to the
 * dialog's own copy of the sheet. It then refreshes m_entries, the preview, the summary and the
 * Add button together, so entries() matches what is shown. needsALook() judges the guessed mapping
 * alone.
 */
#include "SheetImportDialog.h"

#include "EditorIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The cells of a column a label shows to name it.
constexpr int ExampleCells = 3;

// Up to ExampleCells non-blank cells of the column, read from the first row down with any header
// included. Cells "", "悪", "暗", "安", "意" give "悪  暗  安". A row too short for the column counts as
// blank.
QString columnExamples(const SheetText::Sheet &sheet, int column)
{
    QStringList cells;
    for (const QStringList &row : sheet.rows) {
        const QString cell = row.value(column).trimmed();
        if (!cell.isEmpty())
            cells << cell;
        // Checked after adding, so the loop stops as soon as the third non-blank cell is found.
        if (cells.size() == ExampleCells)
            break;
    }
    return cells.join(QStringLiteral("  "));
}

} // namespace

SheetImportDialog::SheetImportDialog(const SheetText::Sheet &sheet, const QString &where, QWidget *parent)
    : QDialog(parent)
    , m_sheet(sheet)
    , m_flag(EditorIcons::severity(PageReading::Severity::Warning))
{
    setObjectName(QStringLiteral("sheetImportDialog"));
    setWindowTitle(tr("Add questions from a sheet"));

    auto *intro = new QLabel(tr("Choose what each column of the sheet becomes. Columns that are both part of the "
                                "answer are joined with ・, as the quiz lists readings: アク・わるい."));
    intro->setWordWrap(true);

    const SheetText::Mapping guessed = SheetText::guessMapping(sheet);
    auto *columns = new QFormLayout;
    for (int column = 0; column < sheet.columnCount; ++column) {
        auto *role = new QComboBox;
        role->setObjectName(QStringLiteral("columnRole%1").arg(column));
        // Each item carries its Role as an int, which findData() below and mapping() turn back
        // into the Role.
        role->addItem(tr("Question"), int(SheetText::Role::Prompt));
        role->addItem(tr("Answer (joined with ・)"), int(SheetText::Role::Answer));
        role->addItem(tr("Leave out"), int(SheetText::Role::LeftOut));
        // value() falls back to LeftOut should the guess hold fewer roles than the sheet has
        // columns.
        role->setCurrentIndex(role->findData(int(guessed.columns.value(column, SheetText::Role::LeftOut))));
        // Connected only after the guess is set, so setting the index does not call update() while
        // m_header, m_middleDots and the preview are still null.
        connect(role, &QComboBox::currentIndexChanged, this, &SheetImportDialog::update);
        auto *label = new QLabel(tr("Column %1 (%2):").arg(column + 1).arg(columnExamples(sheet, column)));
        label->setBuddy(role);
        columns->addRow(label, role);
        // m_roles holds the boxes in column order, which mapping() relies on to give column i its
        // role.
        m_roles.append(role);
    }

    m_header = new QCheckBox(tr("The first row names the columns: leave it out"));
    m_header->setObjectName(QStringLiteral("headerCheck"));
    m_header->setChecked(guessed.header);
    m_header->setVisible(!sheet.rows.isEmpty());
    connect(m_header, &QCheckBox::toggled, this, &SheetImportDialog::update);

    m_middleDots = new QCheckBox;
    m_middleDots->setObjectName(QStringLiteral("middleDotCheck"));
    connect(m_middleDots, &QCheckBox::toggled, this, &SheetImportDialog::update);

    m_preview = new QTableWidget(0, 2);
    m_preview->setObjectName(QStringLiteral("importPreview"));
    m_preview->setAccessibleName(tr("The questions as they will be added"));
    m_preview->setHorizontalHeaderLabels({tr("Question"), tr("Answer")});
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("importSummary"));
    m_summary->setWordWrap(true);
    auto *whereLabel = new QLabel(where);
    whereLabel->setWordWrap(true);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(columns);
    layout->addWidget(m_header);
    layout->addWidget(m_middleDots);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_summary);
    layout->addWidget(whereLabel);
    layout->addWidget(m_buttons);
    // Run once here, after every widget exists, to fill the preview and summary and relabel the Ok
    // button before the dialog is shown.
    update();
    resize(640, 560);
}

SheetText::Mapping SheetImportDialog::mapping() const
{
    SheetText::Mapping mapping;
    for (const QComboBox *role : m_roles)
        mapping.columns.append(SheetText::Role(role->currentData().toInt()));
    mapping.header = m_header->isChecked();
    return mapping;
}

// Uses only the guessed mapping. It is true for more than two columns, a guessed header, an answer
// with a list comma, a row with neither prompt nor answer, or a first column that is not the
// prompt, such as leading row numbers. A single row "悪\tアク・わるい" meets none of these. For an empty
// sheet value(0) yields Role{}, which is Prompt, so that sheet needs no look either.
bool SheetImportDialog::needsALook(const SheetText::Sheet &sheet)
{
    const SheetText::Mapping mapping = SheetText::guessMapping(sheet);
    const SheetText::Entries made = SheetText::apply(sheet, mapping);
    return sheet.columnCount > 2 || mapping.header || !made.listCommaEntries.isEmpty() || made.emptyRows > 0
        || mapping.columns.value(0) != SheetText::Role::Prompt;
}

void SheetImportDialog::update()
{
    const SheetText::Mapping chosen = mapping();
    const SheetText::Entries made = SheetText::apply(m_sheet, chosen);
    m_entries = made.entries;
    const bool dotted = m_middleDots->isChecked();
    // listCommaEntries indexes made.entries, and m_entries is a copy in the same order, so each
    // index names the same entry.
    for (const int entry : made.listCommaEntries) {
        if (dotted)
            m_entries[entry].answer = SheetText::withMiddleDots(m_entries[entry].answer);
    }

    m_preview->setRowCount(int(m_entries.size()));
    // The vertical header numbers each row by the entry's index in the sheet's rows plus one, so
    // with the header left out the first entry shows as 2.
    for (int row = 0; row < m_entries.size(); ++row) {
        auto *prompt = new QTableWidgetItem(m_entries.at(row).prompt);
        auto *answer = new QTableWidgetItem(m_entries.at(row).answer);
        // Once the dots are written the answers no longer hold commas, so only undotted answers
        // are flagged.
        if (!dotted && made.listCommaEntries.contains(row)) {
            answer->setIcon(m_flag);
            answer->setToolTip(
                tr("The quiz takes 「%1」 as one reading: readings are listed with ・.").arg(m_entries.at(row).answer));
        }
        m_preview->setItem(row, 0, prompt);
        m_preview->setItem(row, 1, answer);
        // The sheet's own row number, as the spreadsheet shows it.
        m_preview->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(made.sheetRows.at(row) + 1)));
    }

    // Counted from made rather than m_entries, so the check box stays visible and keeps its text
    // after it is ticked. The example converts the first undotted answer, so "アク、わるい" becomes
    // "アク・わるい".
    const qsizetype commas = made.listCommaEntries.size();
    m_middleDots->setVisible(commas > 0);
    if (commas > 0) {
        const QString example = SheetText::withMiddleDots(made.entries.at(made.listCommaEntries.first()).answer);
        m_middleDots->setText(
            tr("Answers that list readings with 、 or a comma: %1. Write ・ instead (%2)").arg(commas).arg(example));
    }

    QStringList leftOut;
    if (m_header->isChecked())
        leftOut << tr("the first row, which names the columns");
    // Blank lines are counted when the sheet is parsed, so they are reported whatever the mapping.
    if (m_sheet.blankLines > 0)
        leftOut << tr("empty lines: %1").arg(m_sheet.blankLines);
    if (made.emptyRows > 0)
        leftOut << tr("rows with nothing in the question or the answer: %1").arg(made.emptyRows);
    const auto unused = std::count(chosen.columns.cbegin(), chosen.columns.cend(), SheetText::Role::LeftOut);
    if (unused > 0)
        leftOut << tr("columns you chose to leave out: %1").arg(unused);
    QString summary = tr("Questions to add: %1.").arg(m_entries.size());
    if (!leftOut.isEmpty())
        summary += u' ' + tr("Left out: %1.").arg(leftOut.join(tr("; ")));
    // Without a question column the counts mean little, so the whole summary becomes an
    // instruction and Add stays disabled.
    const bool hasPrompt = chosen.columns.contains(SheetText::Role::Prompt);
    if (!hasPrompt)
        summary = tr("Choose the column that holds the questions.");
    m_summary->setText(summary);

    QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("Add"));
    // Add is enabled only with a question column and at least one entry to add.
    ok->setEnabled(hasPrompt && !m_entries.isEmpty());
}
