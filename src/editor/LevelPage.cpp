/*
 * Shows one LevelDocument as a page: its entries in an editable table, the check's problems as row
 * marks and a list, a red banner when the quiz would refuse the page, a yellow bar for answers
 * that list readings with commas, and a bar for changes made outside. The widgets are built only
 * on first show or on the first call that needs them (ensureBuilt); until then the document's
 * signals update only the model's marks and remember a due reload note. Edits go through the model
 * and the document's undo stack. save() calls the document's save over and over, asking the
 * teacher each question it returns, until the file is written, saving fails or the teacher
 * cancels.
 */
#include "LevelPage.h"

#include "CellDelegate.h"
#include "DiskChangeBar.h"
#include "EditorIcons.h"
#include "GothicFaces.h"
#include "LevelDocument.h"
#include "LevelTableModel.h"
#include "LevelTableView.h"
#include "NativeFolder.h"
#include "SheetText.h"
#include "TableEdits.h"
#include "quiz/LevelFileLimits.h"
#include "quiz/LevelFiles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QLocale>
#include <QStyle>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The levels' names in the teacher's language; in Japanese, the name the
// quiz shows of the level being played (レベル１). Its level menu keeps the old
// program's captions in half-width katakana (ﾚﾍﾞﾙ１), which differ.
constexpr std::array LevelNames{
    QT_TRANSLATE_NOOP("LevelPage", "Level 1"), QT_TRANSLATE_NOOP("LevelPage", "Level 2"),
    QT_TRANSLATE_NOOP("LevelPage", "Level 3"), QT_TRANSLATE_NOOP("LevelPage", "Level 4"),
    QT_TRANSLATE_NOOP("LevelPage", "Level 5"), QT_TRANSLATE_NOOP("LevelPage", "Level 6"),
};

// The unfit characters a question names before it says "and more".
constexpr qsizetype UnfitShown = 8;

// Japanese Gothic faces first, so that every kanji has its Japanese form
// whatever the user's language; then the desktop's own.
QFont entryFont(QFont font)
{
    // Japanese Gothic faces come first in the fallback list, then the families the desktop's font
    // already had.
    QStringList families = GothicFaces::proportional();
    families += font.families();
    font.setFamilies(families);
    // The entries are drawn larger than the page's own text: a 9-point desktop font gives
    // 12.6-point entries.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    return font;
}

// Whatever the desktop's colours, a selected row reads clearly (dark blue
// under white, above 7:1, also when the table has lost the focus) and every
// other row stands apart from its neighbours.
QPalette tableColours(QPalette colours)
{
    // Active and Inactive get the same colours, so the selection looks the same whether or not the
    // table has the focus; the Disabled group keeps the desktop's colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::AlternateBase, QColor(0xe9, 0xef, 0xf7));
        colours.setColor(group, QPalette::Text, Qt::black);
        colours.setColor(group, QPalette::Highlight, QColor(0x1c, 0x4e, 0x8f));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    // Returned by value, so that only the palette passed in (the table's copy) is changed.
    return colours;
}

} // namespace

LevelPage::LevelPage(LevelDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    // The object name carries the level, for example levelPage3.
    setObjectName(QStringLiteral("levelPage%1").arg(level()));
    setAccessibleName(title());
    // Each new check refreshes the marks, the list, the bars and the info line through showCheck.
    connect(&m_document, &LevelDocument::checked, this, &LevelPage::showCheck);
    // After an open or a reload, the model's rows are new: a remembered draft cell no longer means
    // anything, and m_problemsShown is cleared so that showCheck sends the problems again even
    // when the check equals the one shown before.
    connect(&m_document, &LevelDocument::opened, this, [this] {
        m_draftCell = QPersistentModelIndex();
        m_problemsShown = false; // the model has forgotten its marks
        if (m_built)
            m_table->setEnabled(isEditable());
        showDiskBar();
        showCheck();
    });
    connect(&m_document, &LevelDocument::diskChanged, this, &LevelPage::showDiskBar);
    connect(&m_document, &LevelDocument::reloadedFromDisk, this, &LevelPage::showReloadNote);
    // The info line's layout note depends on whether the page is modified, and listeners to
    // stateChanged learn that the page went between saved and changed.
    connect(undoStack(), &QUndoStack::cleanChanged, this, [this] {
        if (m_built)
            updateInfo();
        emit stateChanged();
    });
    // The model reports the rows an edit touched, so the view can select and scroll to them.
    connect(model(), &LevelTableModel::touched, this, &LevelPage::showRows);
    // Runs before any widget exists: only the model's marks and stateChanged are brought up to
    // date here.
    showCheck();
}

QTableView *LevelPage::table()
{
    // Callers always get a built view, even for a page never shown.
    ensureBuilt();
    return m_table;
}

void LevelPage::showEvent(QShowEvent *event)
{
    // A page built during its first show has widgets that were created after show() was called on
    // it.
    if (!m_built) {
        ensureBuilt();
        // Made while the page was being shown, its children show with it,
        // except those the page has hidden on purpose.
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The details label and the bars were hidden on purpose in buildLayout, which sets
            // this attribute; every other direct child is shown.
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
    QWidget::showEvent(event);
}

void LevelPage::ensureBuilt()
{
    // Guards against building twice: both showEvent and every command that needs the table come
    // here.
    if (m_built)
        return;
    // Set before building, so that the calls below take their built paths.
    m_built = true;
    buildLayout();
    // Brings the new widgets up to what the handlers skipped while the page had none: the table's
    // enabled state, the problem list, the comma bar, the info line, the disk bar, and a reload
    // note that came in earlier.
    m_table->setEnabled(isEditable());
    showProblems();
    showListCommas();
    updateInfo();
    showDiskBar();
    if (m_reloadNoteDue)
        showReloadNote();
}

LevelPage::~LevelPage()
{
    // The document may outlive the page: it must not call a page that is gone.
    m_document.disconnect(this);
    // The undo stack and the model are reached through the document and may live as long as it, so
    // their signals must not reach this page either.
    undoStack()->disconnect(this);
    model()->disconnect(this);
}

int LevelPage::level() const
{
    return m_document.level();
}

QString LevelPage::path() const
{
    return m_document.path();
}

QString LevelPage::title() const
{
    return title(level());
}

QString LevelPage::title(int level)
{
    // Levels 1 to 6 map to indexes 0 to 5 (level 3 gives "Level 3"); std::array::at throws
    // std::out_of_range for any other level. The string is translated when it is asked for, not
    // when the array is made.
    return tr(LevelNames.at(std::size_t(level - 1)));
}

bool LevelPage::isEditable() const
{
    return m_document.isEditable();
}

const PageReading::Check &LevelPage::check() const
{
    return m_document.check();
}

QUndoStack *LevelPage::undoStack() const
{
    return m_document.undoStack();
}

LevelTableModel *LevelPage::model() const
{
    return m_document.model();
}

// A bar above the table for answers that list readings with commas, with
// the one click that mends them all.
void LevelPage::buildListCommaBar()
{
    // Pale yellow with dark brown text; the bar stays hidden until showListCommas finds a row to
    // report.
    m_listCommaBar = new QFrame(this);
    m_listCommaBar->setObjectName(QStringLiteral("listCommaBar"));
    m_listCommaBar->setFrameShape(QFrame::StyledPanel);
    m_listCommaBar->setAutoFillBackground(true);
    QPalette barColours = m_listCommaBar->palette();
    barColours.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xce));
    barColours.setColor(QPalette::WindowText, QColor(0x4a, 0x37, 0x00));
    m_listCommaBar->setPalette(barColours);
    m_listCommaText = new QLabel(m_listCommaBar);
    m_listCommaText->setObjectName(QStringLiteral("listCommaText"));
    m_listCommaText->setWordWrap(true);
    auto *middleDots = new QPushButton(tr("Change to ・"), m_listCommaBar);
    middleDots->setObjectName(QStringLiteral("middleDotButton"));
    connect(middleDots, &QPushButton::clicked, this, &LevelPage::useMiddleDots);
    auto *mark = new QLabel(m_listCommaBar);
    // The pixmap is taken at the widget's device pixel ratio, so the 16-pixel mark stays sharp on
    // high-density screens.
    mark->setPixmap(EditorIcons::severity(PageReading::Severity::Warning).pixmap(QSize(16, 16), devicePixelRatioF()));
    auto *barLayout = new QHBoxLayout(m_listCommaBar);
    barLayout->addWidget(mark);
    barLayout->addWidget(m_listCommaText, 1);
    barLayout->addWidget(middleDots);
    m_listCommaBar->hide();
}

void LevelPage::buildLayout()
{
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("fileInfo"));
    m_info->setWordWrap(true);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The file's name, encoding and layout only for a teacher who asks.
    m_detailsButton = new QPushButton(tr("&Details"), this);
    m_detailsButton->setObjectName(QStringLiteral("detailsButton"));
    m_detailsButton->setCheckable(true);
    m_detailsButton->setFlat(true);
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("fileDetails"));
    m_details->setWordWrap(true);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details->hide();
    // The checkable Details button shows and hides the details directly; nothing else changes its
    // visibility after this.
    connect(m_detailsButton, &QPushButton::toggled, m_details, &QWidget::setVisible);

    buildListCommaBar();

    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("refusalBanner"));
    m_banner->setWordWrap(true);
    m_banner->setMargin(8);
    m_banner->setAutoFillBackground(true);
    QPalette bannerColours = m_banner->palette();
    bannerColours.setColor(QPalette::Window, QColor(0xfd, 0xe7, 0xe7));
    bannerColours.setColor(QPalette::WindowText, QColor(0x8e, 0x1b, 0x1b));
    m_banner->setPalette(bannerColours);
    m_banner->setFrameShape(QFrame::StyledPanel);
    m_banner->setAccessibleName(tr("Why the quiz will not play this page"));
    m_banner->hide();

    // The view gets the undo stack, so its own edits can be undone with the rest.
    m_table = new LevelTableView(*undoStack(), this);
    m_table->setObjectName(QStringLiteral("entryTable"));
    m_table->setAccessibleName(tr("Entries of %1").arg(title()));
    m_table->setAccessibleDescription(
        tr("One row an entry: the prompt the quiz asks and its answer. A mark beside a row's number shows a "
           "problem; its tooltip says what it is."));
    m_table->setModel(model());
    auto *delegate = new CellDelegate(m_table);
    m_table->setItemDelegate(delegate);
    m_table->setFont(entryFont(m_table->font()));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    m_table->setPalette(tableColours(m_table->palette()));
    // Column width and row height both come from the prompt's font: the prompt column starts six 漢
    // wide (120 pixels if one is 20), and each row is the font's height plus 6 pixels.
    const QFontMetrics prompts(CellDelegate::promptFont(m_table->font()));
    m_table->horizontalHeader()->setSectionResizeMode(LevelTableModel::Prompt, QHeaderView::Interactive);
    // The answer column takes whatever width the prompt column leaves.
    m_table->horizontalHeader()->setSectionResizeMode(LevelTableModel::Answer, QHeaderView::Stretch);
    m_table->horizontalHeader()->resizeSection(LevelTableModel::Prompt, prompts.horizontalAdvance(u'漢') * 6);
    // The row numbers at the size of the page's own text, not the entries'.
    QFont numbers = font();
    numbers.setPointSizeF(font().pointSizeF());
    m_table->verticalHeader()->setFont(numbers);
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Fixed row heights keep every row the same height.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(prompts.height() + 6);
    // Each keystroke in an open editor sends its text to the document, which checks it as if it
    // were already in the cell.
    connect(delegate, &CellDelegate::draftChanged, this, &LevelPage::setDraft);
    // Once the editor closes, the check goes back to the cell's stored text.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] {
        m_draftCell = QPersistentModelIndex();
        m_document.clearDraft();
    });

    m_problemsHeading = new QLabel(this);
    m_problemsHeading->setObjectName(QStringLiteral("problemsHeading"));
    m_problems = new QListWidget(this);
    m_problems->setObjectName(QStringLiteral("problemList"));
    m_problems->setAccessibleName(tr("Problems on this page"));
    m_problems->setAccessibleDescription(tr("Choose a problem to go to its row."));
    // One line a problem, its whole text in its tooltip: a page can have
    // two hundred, and laying out wrapped lines costs as much again as the
    // check whenever they change.
    m_problems->setUniformItemSizes(true);
    m_problems->setTextElideMode(Qt::ElideRight);
    m_problems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_problems->setIconSize(QSize(16, 16));
    // The heading's mnemonic (&Also, &To) moves the focus to the list.
    m_problemsHeading->setBuddy(m_problems);
    // Notes need nothing done: listed only for a teacher who asks.
    m_showNotes = new QCheckBox(this);
    m_showNotes->setObjectName(QStringLiteral("showNotes"));
    // Ticking or clearing the box rebuilds the list with notes shown or hidden.
    connect(m_showNotes, &QCheckBox::toggled, this, &LevelPage::showProblems);
    // A click and the keyboard's activation (Enter) both go to the problem's row.
    connect(m_problems, &QListWidget::itemClicked, this, &LevelPage::showProblemRow);
    connect(m_problems, &QListWidget::itemActivated, this, &LevelPage::showProblemRow);

    m_diskBar = new DiskChangeBar(m_document, this);

    auto *infoLine = new QHBoxLayout;
    infoLine->addWidget(m_info, 1);
    infoLine->addWidget(m_detailsButton);
    // Top to bottom: info line, details, disk bar, red banner, comma bar, table, problems heading,
    // list, notes box; only the table has a stretch factor, so it takes the room left over.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(infoLine);
    layout->addWidget(m_details);
    layout->addWidget(m_diskBar);
    layout->addWidget(m_banner);
    layout->addWidget(m_listCommaBar);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_problemsHeading);
    layout->addWidget(m_problems);
    layout->addWidget(m_showNotes);
}

void LevelPage::open(const QDir &folder)
{
    m_document.open(folder);
}

bool LevelPage::isModified() const
{
    return m_document.isModified();
}

std::optional<PageReading::Severity> LevelPage::worst() const
{
    // A refused page outranks everything; otherwise any warning, error or comma row counts as a
    // warning; a page with only notes, or none, returns no severity.
    if (!check().playable)
        return PageReading::Severity::Refusal;
    if (toLookAt() > 0)
        return PageReading::Severity::Warning;
    return std::nullopt;
}

int LevelPage::toLookAt() const
{
    const QList<PageReading::Problem> &problems = check().problems;
    // Counts everything but notes, from the check as it stands, plus the comma rows: two warnings,
    // three notes and one comma row give 3.
    return int(std::count_if(problems.cbegin(), problems.cend(),
                             [](const PageReading::Problem &p) { return p.severity != PageReading::Severity::Note; })
               + m_listCommaRows.size());
}

void LevelPage::setDraft(const QModelIndex &cell, const QString &text)
{
    // The cell is kept as a persistent index, so it follows rows moved or removed while the editor
    // is open.
    m_draftCell = cell;
    m_document.setDraft(cell.row(), cell.column(), text);
}

void LevelPage::showCheck()
{
    // Answers typed or pasted with 、 or a comma between readings, where the
    // quiz wants ・: it takes them for one reading.
    QList<int> listCommaRows;
    // Only an editable page is scanned; each row found adds a warning on that zero-based row, with
    // the answer rewritten with middle dots as the suggestion.
    QList<PageReading::Problem> rowProblems;
    if (isEditable()) {
        const LevelEntries &entries = model()->entries();
        for (int row = 0; row < entries.size(); ++row) {
            if (!SheetText::hasListComma(entries.at(row).answer))
                continue;
            listCommaRows.append(row);
            rowProblems.append({PageReading::Severity::Warning,
                                {row},
                                tr("this answer lists readings with 、 or a comma: the quiz takes them for one "
                                   "reading. Write ・ between them (%1), or press \"Change to ・\" above the table.")
                                    .arg(SheetText::withMiddleDots(entries.at(row).answer))});
        }
    }
    // Most keys typed change nothing the check says: then the marks and the
    // list stay as they are.
    if (!m_problemsShown || check() != m_shownCheck || listCommaRows != m_listCommaRows) {
        m_shownCheck = check();
        m_listCommaRows = listCommaRows;
        // The model gets the check's problems and the comma warnings together, so a row with a
        // comma answer gets its mark beside its number.
        model()->setProblems(m_shownCheck.problems + rowProblems);
        if (m_built) {
            showProblems();
            showListCommas();
        }
        m_problemsShown = true;
    }
    // The info line is refreshed even when the problems stay the same, since the row count and the
    // modified state can still change.
    if (m_built)
        updateInfo();
    emit stateChanged();
}

void LevelPage::showDiskBar()
{
    if (m_built)
        m_diskBar->showChoice();
}

void LevelPage::showReloadNote()
{
    // An unbuilt page remembers the note for ensureBuilt; once it is built, the flag goes back to
    // false and the bar shows the note at once.
    m_reloadNoteDue = !m_built;
    if (m_built)
        m_diskBar->showReloadNote();
}

void LevelPage::showProblems()
{
    // Rebuilt whole from m_shownCheck each time; notes are added too, only hidden, so that ticking
    // the box can show them.
    m_problems->clear();
    int warnings = 0;
    int notes = 0;
    for (const PageReading::Problem &problem : m_shownCheck.problems) {
        const QString text =
            problem.line > 0 ? tr("Line %1: %2").arg(problem.line).arg(problem.message) : problem.message;
        auto *item = new QListWidgetItem(EditorIcons::severity(problem.severity), text, m_problems);
        item->setToolTip(text);
        // The first row the problem names, or -1 when it names none; showProblemRow ignores -1.
        item->setData(Qt::UserRole, problem.rows.isEmpty() ? -1 : problem.rows.first());
        const bool note = problem.severity == PageReading::Severity::Note;
        item->setHidden(note && !m_showNotes->isChecked());
        ++(note ? notes : warnings);
    }
    // Four warnings and ten notes with the box clear show 4 lines, and the list is 4 rows high;
    // with the box ticked, 14 are shown and the height stops at 5 rows.
    const int shown = warnings + (m_showNotes->isChecked() ? notes : 0);
    m_problems->setVisible(shown > 0);
    // As high as its items, up to five, so that the table keeps the room.
    if (shown > 0) {
        const int rows = std::min(shown, 5);
        // The row height is taken from a visible item; shown > 0 means one exists, so the loop
        // ends.
        int firstShown = 0;
        while (m_problems->item(firstShown)->isHidden())
            ++firstShown;
        // The list is set to the height of the rows shown plus its frame at top and bottom.
        m_problems->setFixedHeight(2 * m_problems->frameWidth() + rows * m_problems->sizeHintForRow(firstShown));
    }
    // The box appears only when there is at least one note.
    m_showNotes->setVisible(notes > 0);
    m_showNotes->setText(tr("Show the %1 notes too (nothing to put right; they may stay as they are)").arg(notes));
    // Under a page the quiz refuses, the list adds to the banner above it.
    QString heading;
    // The heading says what the list adds to the red banner or the yellow bar, so the teacher is
    // not sent to look twice at the same thing.
    if (!m_shownCheck.playable)
        heading = warnings > 0 ? tr("&Also to put right (%1); choose one to go to its row:").arg(warnings)
                               : tr("Nothing else to put right than what the red box above says.");
    else if (warnings > 0)
        heading = tr("&To look at on this level (%1); choose one to go to its row:").arg(warnings);
    else if (!m_listCommaRows.isEmpty())
        heading = tr("Nothing else to put right than what the yellow bar above says.");
    else
        heading = tr("Nothing to put right on this level.");
    m_problemsHeading->setText(heading);
}

void LevelPage::showListCommas()
{
    // The bar is shown exactly while some row is found; it names their number, the first one's row
    // counted from 1, its answer, and that answer with middle dots.
    m_listCommaBar->setVisible(!m_listCommaRows.isEmpty());
    if (m_listCommaRows.isEmpty())
        return;
    const QString first = model()->entries().at(m_listCommaRows.first()).answer;
    m_listCommaText->setText(
        tr("%1 answers list readings with 、 or a comma (the first on row %2: %3). The quiz wants ・ between "
           "readings (%4); left so, it takes them for one reading.")
            .arg(m_listCommaRows.size())
            .arg(m_listCommaRows.first() + 1)
            .arg(first, SheetText::withMiddleDots(first)));
}

void LevelPage::useMiddleDots()
{
    ensureBuilt();
    // An answer still being typed goes into the model first, so its commas are counted too.
    commitEdit();
    // A copy: each setData below can lead to a check that rewrites m_listCommaRows during the
    // loop.
    const QList<int> rows = m_listCommaRows;
    if (rows.isEmpty())
        return;
    // One macro, so a single undo puts back every answer changed.
    undoStack()->beginMacro(tr("Write ・ between readings"));
    for (const int row : rows) {
        const QModelIndex answer = model()->index(row, LevelTableModel::Answer);
        model()->setData(answer, SheetText::withMiddleDots(answer.data().toString()));
    }
    undoStack()->endMacro();
}

void LevelPage::updateInfo()
{
    // The teacher's words on the line; the file's own in the details.
    const PageReading::Check &check = this->check();
    QStringList parts;
    QStringList details{tr("File: %1").arg(NativeFolder::displayPath(path()))};
    // A page is in one of three kinds of state: shown only (a reason is given), unreadable
    // (failure set), or readable, which may still be a new file.
    const bool shownOnly = !m_document.readOnlyReason().isEmpty();
    if (shownOnly) {
        parts << m_document.readOnlyReason();
        details << tr("Size: %1").arg(QLocale().formattedDataSize(m_document.size()));
    } else if (!isEditable()) {
        parts << tr("cannot be read");
    } else if (!m_document.exists()) {
        parts << tr("a new level, not saved yet");
        details << tr("a new file, saved as Shift-JIS, or as UTF-8 when a character does not fit");
    }
    // The encoding is named only for a file that exists and was read.
    if (m_document.exists() && (shownOnly || isEditable()))
        details << tr("Encoding: %1").arg(PageReading::encodingName(m_document.encoding()));
    if (shownOnly || isEditable()) {
        parts << tr("%1 questions").arg(model()->rowCount());
        // The quiz reads only the first MaxEntries entries, so the count of those after them is
        // named.
        if (check.entriesPast > 0)
            parts << tr("the quiz reads only the first %1 questions; the %2 after them it never reads")
                         .arg(LevelFileLimits::MaxEntries)
                         .arg(check.entriesPast);
        if (check.playable)
            parts << (toLookAt() == 0 ? tr("the quiz can use this level")
                                      : tr("the quiz can use this level; have a look at the rows marked"));
        // Shown only while nothing is changed: once a change is made, saving lays the file out
        // anew.
        if (m_document.layoutKept() && !isModified())
            details << tr("laid out otherwise than one entry a line: saving a change writes it afresh that way");
    }
    m_info->setText(parts.join(QStringLiteral(" — ")));
    m_details->setText(details.join(u'\n'));
    m_detailsButton->setToolTip(m_details->text());

    // A page that was read shows the check's refusal; an unreadable one shows why it cannot be
    // read; an empty text hides the banner.
    const QString refusal = isEditable() || shownOnly ? check.refusal : m_document.failure();
    m_banner->setVisible(!refusal.isEmpty());
    m_banner->setText(isEditable() || shownOnly ? tr("The quiz will not play this level: %1").arg(refusal)
                                                : tr("This file cannot be read: %1").arg(refusal));
}

void LevelPage::showRows(int firstRow, int lastRow, int column)
{
    // A negative first row means the edit touched no row; an unbuilt page has no view to move.
    if (firstRow < 0 || !m_built)
        return;
    QItemSelectionModel *selection = m_table->selectionModel();
    // With a column, only the current cell moves; without one, rows firstRow to lastRow are
    // selected whole, and the current cell moves to firstRow in the same column (column 0 when
    // none) without changing that selection.
    if (column >= 0) {
        m_table->setCurrentIndex(model()->index(firstRow, column));
    } else {
        const QItemSelection rows(model()->index(firstRow, 0),
                                  model()->index(lastRow, LevelTableModel::ColumnCount - 1));
        selection->select(rows, QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(model()->index(firstRow, std::max(0, m_table->currentIndex().column())),
                                   QItemSelectionModel::NoUpdate);
    }
    m_table->scrollTo(model()->index(firstRow, std::max(column, 0)));
}

void LevelPage::showProblemRow(QListWidgetItem *item)
{
    const int row = item->data(Qt::UserRole).toInt();
    // The list can name a row that is no longer there after rows were removed, so such a row is
    // ignored.
    if (row < 0 || row >= model()->rowCount())
        return;
    showRows(row, row, -1);
    m_table->setFocus();
}

QList<int> LevelPage::selectedRows() const
{
    // Each selected cell gives its row; with nothing selected, the current cell's row. Cells
    // (2,0), (2,1) and (5,0) give rows 2 and 5, sorted and without repeats.
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (rows.isEmpty() && m_table->currentIndex().isValid())
        rows.append(m_table->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int LevelPage::insertionRow() const
{
    const QList<int> rows = selectedRows();
    // Just below the last selected row (rows 2 and 5 give 6), or after the last row when nothing
    // is selected.
    return rows.isEmpty() ? model()->rowCount() : rows.last() + 1;
}

void LevelPage::insertRow()
{
    ensureBuilt();
    const int row = insertionRow();
    // A blank entry is inserted, and its prompt cell is opened for typing at once.
    model()->insertEntries(row, {LevelEntry{}}, tr("Insert a row"));
    const QModelIndex prompt = model()->index(row, LevelTableModel::Prompt);
    m_table->setCurrentIndex(prompt);
    m_table->edit(prompt);
}

void LevelPage::deleteRows()
{
    ensureBuilt();
    model()->removeEntries(selectedRows());
}

void LevelPage::moveUp()
{
    ensureBuilt();
    model()->moveEntries(selectedRows(), -1);
}

void LevelPage::moveDown()
{
    ensureBuilt();
    model()->moveEntries(selectedRows(), +1);
}

void LevelPage::copy()
{
    ensureBuilt();
    const QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    // A single cell copies its bare text; anything more copies the whole rows it touches as
    // tab-separated lines, so two cells of one row copy that row.
    if (cells.size() == 1) {
        QGuiApplication::clipboard()->setText(cells.first().data().toString());
        return;
    }
    LevelEntries entries;
    for (const int row : selectedRows())
        entries.append(model()->entries().at(row));
    if (!entries.isEmpty())
        QGuiApplication::clipboard()->setText(LevelText::toTabSeparated(entries));
}

void LevelPage::cut()
{
    // Cut is copy followed by clearing what was copied: one cell is emptied, several take their
    // rows with them.
    copy();
    const QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    if (cells.size() == 1)
        model()->setData(cells.first(), QString());
    else
        deleteRows();
}

void LevelPage::paste()
{
    ensureBuilt();
    TableEdits::paste(*m_table, *model(), *undoStack(), QGuiApplication::clipboard()->text());
}

bool LevelPage::importFile(const QString &path)
{
    ensureBuilt();
    return TableEdits::importFile(*m_table, *model(), *undoStack(), path);
}

LevelPage::SaveResult LevelPage::save()
{
    using Status = LevelDocument::SaveResult::Status;
    using Question = LevelDocument::Question;
    LevelDocument::Answers answers;
    // The answers gathered so far go to the document on every pass; each pass ends by saving,
    // failing, cancelling, or adding one more answer and trying again.
    for (;;) {
        const LevelDocument::SaveResult result = m_document.save(answers);
        if (result.status == Status::Saved) {
            // A successful save can make a pending change outside go away, so the disk bar is
            // refreshed.
            showDiskBar();
            return SaveResult::Saved;
        }
        if (result.status == Status::Failed) {
            QMessageBox failed(QMessageBox::Warning, tr("Save %1").arg(title()),
                               tr("%1 could not be saved: %2.\n\nThe file on disk is as it was before, and your "
                                  "changes are still here: save them elsewhere or try again once the cause is "
                                  "put right.")
                                   .arg(NativeFolder::displayPath(path()), result.failure),
                               QMessageBox::Ok, this);
            failed.setObjectName(QStringLiteral("saveFailedMessage"));
            failed.exec();
            return SaveResult::Failed;
        }
        switch (result.question) {
        case Question::DiskChanged:
            // A removed file offers only saving or cancelling; "use the file on disk" reads it
            // again, dropping the page's changes, and saves nothing.
            switch (askAboutDiskChange(result.disk == LevelDocument::DiskState::Removed)) {
            case DiskChoice::Overwrite:
                answers.overwriteDisk = true;
                break;
            case DiskChoice::UseDisk:
                m_document.reload();
                return SaveResult::Cancelled;
            case DiskChoice::Cancel:
                return SaveResult::Cancelled;
            }
            break;
        case Question::Refused:
            if (!askToSaveRefused(result.refusal))
                return SaveResult::Cancelled;
            // Unless review entries were added, the teacher chose to save the page as it is.
            if (!check().playable)
                answers.saveRefused = true;
            break;
        case Question::UnfitCharacters:
            // Cancelling selects the cells that do not fit, so the teacher can change them.
            if (!askToSaveAsUtf8(result.unfit)) {
                selectCells(result.unfit);
                return SaveResult::Cancelled;
            }
            answers.saveAsUtf8 = true;
            break;
        case Question::None:
            return SaveResult::Saved; // GCOVR_EXCL_LINE: a question always comes with its kind
        }
    }
}

LevelPage::DiskChoice LevelPage::askAboutDiskChange(bool removed)
{
    const QString name = m_document.fileName();
    const QString text = removed
        ? tr("%1 was removed from the disk by another program since it was opened here.\n\nSave your page as %1 "
             "again?")
              .arg(name)
        : tr("%1 was changed by another program since it was opened here.\n\nWrite your page over it, or use "
             "%2 and lose the changes made here?")
              .arg(name, DiskChangeBar::describeFileOnDisk(m_document));
    QMessageBox question(QMessageBox::Warning, tr("Save %1").arg(title()), text, QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("diskChangedQuestion"));
    QPushButton *overwrite =
        question.addButton(removed ? tr("Save my page") : tr("Write my page over it"), QMessageBox::AcceptRole);
    overwrite->setObjectName(QStringLiteral("overwriteButton"));
    QPushButton *useDisk = nullptr;
    if (!removed) {
        useDisk = question.addButton(tr("Use the file on disk"), QMessageBox::DestructiveRole);
        useDisk->setObjectName(QStringLiteral("useDiskButton"));
    }
    // Cancel is the default, so Enter alone neither overwrites nor discards anything.
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() == overwrite)
        return DiskChoice::Overwrite;
    if (useDisk && question.clickedButton() == useDisk)
        return DiskChoice::UseDisk;
    return DiskChoice::Cancel;
}

LevelEntries LevelPage::reviewEntries() const
{
    // As many as the page lacks, of prompts it does not have yet.
    const LevelEntries &own = model()->entries();
    // The number of entries the page lacks: the minimum less the rows with a prompt. Were the
    // minimum 10, a page with 7 filled prompts would need 3.
    auto missing = qsizetype(LevelFileLimits::MinimumAvailable)
        - std::count_if(own.cbegin(), own.cend(), [](const LevelEntry &entry) { return !entry.prompt.isEmpty(); });
    LevelEntries review;
    // Empty when no source is set or the page already has enough.
    if (!m_reviewSource || missing <= 0)
        return review;
    for (const LevelEntry &entry : m_reviewSource()) {
        if (review.size() == missing)
            break;
        const auto samePrompt = [&entry](const LevelEntry &other) { return other.prompt == entry.prompt; };
        // Skips empty prompts and prompts already on the page or already picked, keeping the
        // source's order.
        if (!entry.prompt.isEmpty() && std::none_of(own.cbegin(), own.cend(), samePrompt)
            && std::none_of(review.cbegin(), review.cend(), samePrompt))
            review.append(entry);
    }
    // All or nothing: if the source cannot supply the full number, no entries are offered at all.
    return review.size() == missing ? review : LevelEntries();
}

bool LevelPage::askToSaveRefused(const QString &refusal)
{
    QMessageBox question(
        QMessageBox::Warning, tr("Save %1").arg(title()),
        tr("The quiz will not play %1 as it stands: %2\n\nA child who picks %1 in the quiz is told that the level "
           "file %3 cannot be used, and the quiz closes.\n\nSave it all the same?")
            .arg(title(), refusal, m_document.fileName()),
        QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("refusedPageQuestion"));
    const LevelEntries review = reviewEntries();
    QPushButton *addReview = nullptr;
    if (!review.isEmpty()) {
        QStringList prompts;
        for (const LevelEntry &entry : review)
            prompts << entry.prompt;
        // The button names the prompts it would add, joined with the translated list separator.
        addReview = question.addButton(tr("Add %1 from earlier levels for review").arg(prompts.join(tr(", "))),
                                       QMessageBox::AcceptRole);
        addReview->setObjectName(QStringLiteral("addReviewButton"));
    }
    QPushButton *anyway = question.addButton(tr("Save all the same"), QMessageBox::DestructiveRole);
    anyway->setObjectName(QStringLiteral("saveRefusedButton"));
    // The review button is the default when it is offered, otherwise Cancel, so Enter never saves
    // a refused page.
    question.setDefaultButton(addReview ? addReview
                                        : qobject_cast<QPushButton *>(question.button(QMessageBox::Cancel)));
    question.exec();
    if (addReview && question.clickedButton() == addReview) {
        // The entries are added after the last row as one undoable step, and true lets save()
        // continue with the longer page.
        model()->insertEntries(model()->rowCount(), review, tr("Add review entries"));
        return true;
    }
    return question.clickedButton() == anyway;
}

void LevelPage::commitEdit()
{
    // An unbuilt page has no editor open.
    if (!m_built)
        return; // no cell can be being edited
    QWidget *editor = m_table->indexWidget(m_table->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate *delegate = m_table->itemDelegate();
    // Does what the view does when an editor finishes: the text goes into the model, then the
    // editor closes, which also clears the draft.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool LevelPage::askToSaveAsUtf8(const QList<LevelText::Unfit> &unfit)
{
    QStringList places;
    // Names up to UnfitShown cells, rows counted from 1; with 11 cells, 8 are named and "and 3
    // more cells" follows.
    for (const LevelText::Unfit &cell : unfit.first(std::min(unfit.size(), UnfitShown))) {
        places << (cell.column == LevelTableModel::Prompt ? tr("\"%1\" in the prompt of line %2")
                                                          : tr("\"%1\" in the answer of line %2"))
                      .arg(cell.characters)
                      .arg(cell.row + 1);
    }
    if (unfit.size() > UnfitShown)
        places << tr("and %1 more cells").arg(unfit.size() - UnfitShown);

    QMessageBox question(QMessageBox::Warning, tr("Save %1").arg(title()),
                         tr("%1 is a Shift-JIS file, and Shift-JIS cannot hold these characters:\n%2\n\n"
                            "Save the file as UTF-8 instead? The quiz reads UTF-8 as well. Or cancel, and "
                            "the cells are selected for you to change.")
                             .arg(m_document.fileName(), places.join(u'\n')),
                         QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("unfitCharactersQuestion"));
    QPushButton *utf8 = question.addButton(tr("Save as UTF-8"), QMessageBox::AcceptRole);
    utf8->setObjectName(QStringLiteral("saveAsUtf8Button"));
    // Saving as UTF-8 is the default, as the question itself recommends.
    question.setDefaultButton(utf8);
    question.exec();
    return question.clickedButton() == utf8;
}

void LevelPage::selectCells(const QList<LevelText::Unfit> &unfit)
{
    ensureBuilt();
    QItemSelection cells;
    for (const LevelText::Unfit &cell : unfit) {
        const QModelIndex index = model()->index(cell.row, cell.column);
        cells.select(index, index);
    }
    const QModelIndex first = model()->index(unfit.first().row, unfit.first().column);
    // The current cell is set without changing the selection, then ClearAndSelect leaves exactly
    // the unfit cells selected.
    m_table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_table->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    m_table->scrollTo(first);
}
