#include "LevelPage.h"

#include "CellDelegate.h"
#include "EditorIcons.h"
#include "LevelTableModel.h"
#include "LevelTableView.h"
#include "TableEdits.h"
#include "quiz/LevelFiles.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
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
    QStringList families{QStringLiteral("IPAPGothic"),       QStringLiteral("IPAexGothic"),
                         QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                         QStringLiteral("VL PGothic"),       QStringLiteral("TakaoPGothic")};
    families += font.families();
    font.setFamilies(families);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    return font;
}

} // namespace

LevelPage::LevelPage(int level, QWidget *parent)
    : QWidget(parent)
    , m_level(level)
    , m_severityIcons{EditorIcons::severity(PageReading::Severity::Note),
                      EditorIcons::severity(PageReading::Severity::Warning),
                      EditorIcons::severity(PageReading::Severity::Refusal)}
    , m_undoStack(new QUndoStack(this))
    , m_model(new LevelTableModel(*m_undoStack, this))
{
    setObjectName(QStringLiteral("levelPage%1").arg(level));
    buildLayout();
    connect(m_undoStack, &QUndoStack::indexChanged, this, &LevelPage::recheck);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this] {
        updateInfo();
        emit stateChanged();
    });
    connect(m_model, &LevelTableModel::touched, this, &LevelPage::showRows);
}

LevelPage::~LevelPage()
{
    // The stack, deleted with the page's widgets, tells of its last changes
    // when it goes: they are no news to a page that goes too.
    m_undoStack->disconnect(this);
}

QString LevelPage::title() const
{
    return tr(LevelNames.at(std::size_t(m_level - 1)));
}

void LevelPage::buildLayout()
{
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("fileInfo"));
    m_info->setWordWrap(true);
    m_info->setTextInteractionFlags(Qt::TextSelectableByMouse);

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

    m_table = new LevelTableView(*m_undoStack, this);
    m_table->setObjectName(QStringLiteral("entryTable"));
    m_table->setAccessibleName(tr("Entries of %1").arg(title()));
    m_table->setAccessibleDescription(
        tr("One row an entry: the prompt the quiz asks and its answer. A mark beside a row's number shows a "
           "problem; its tooltip says what it is."));
    m_table->setModel(m_model);
    auto *delegate = new CellDelegate(m_table);
    m_table->setItemDelegate(delegate);
    m_table->setFont(entryFont(m_table->font()));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    m_table->horizontalHeader()->setSectionResizeMode(LevelTableModel::Prompt, QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(LevelTableModel::Answer, QHeaderView::Stretch);
    m_table->horizontalHeader()->resizeSection(LevelTableModel::Prompt,
                                               QFontMetrics(m_table->font()).horizontalAdvance(u'漢') * 8);
    // The row numbers at the size of the page's own text, not the entries'.
    QFont numbers = font();
    numbers.setPointSizeF(font().pointSizeF());
    m_table->verticalHeader()->setFont(numbers);
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_table->font()).height() + 8);
    connect(delegate, &CellDelegate::draftChanged, this, &LevelPage::setDraft);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] {
        m_draft = {};
        recheck();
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
    m_problems->setIconSize(QSize(16, 16));
    m_problemsHeading->setBuddy(m_problems);
    connect(m_problems, &QListWidget::itemClicked, this, &LevelPage::showProblemRow);
    connect(m_problems, &QListWidget::itemActivated, this, &LevelPage::showProblemRow);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_info);
    layout->addWidget(m_banner);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_problemsHeading);
    layout->addWidget(m_problems);
}

void LevelPage::open(const QDir &folder)
{
    m_path = folder.filePath(levelFileName(m_level));
    const PageReading::FileBytes file = PageReading::load(m_path);
    m_exists = file.exists;
    m_failure = m_exists ? file.failure : QString(); // a missing file is a new one
    m_bytes = file.bytes;
    PageReading::Contents contents;
    if (m_exists && isEditable())
        contents = PageReading::read(m_bytes);
    m_encoding = contents.encoding;
    m_layoutKept = m_exists && isEditable() && LevelText::encode(contents.entries, m_encoding).bytes != m_bytes;

    m_draft = {};
    m_undoStack->clear();
    m_model->setEntries(contents.entries);
    m_problemsShown = false; // the model has forgotten its marks
    m_table->setEnabled(isEditable());
    recheck();
}

bool LevelPage::isModified() const
{
    return !m_undoStack->isClean();
}

std::optional<PageReading::Severity> LevelPage::worst() const
{
    if (!isEditable() || !m_check.playable)
        return PageReading::Severity::Refusal;
    std::optional<PageReading::Severity> worst;
    for (const PageReading::Problem &problem : m_check.problems)
        worst = std::max(worst.value_or(problem.severity), problem.severity);
    return worst;
}

void LevelPage::setDraft(const QModelIndex &cell, const QString &text)
{
    m_draft = Draft{cell, text};
    recheck();
}

void LevelPage::recheck()
{
    PageReading::Check check;
    if (!isEditable()) {
        check.refusal = m_failure;
    } else {
        LevelEntries entries = m_model->entries();
        if (m_draft.cell.isValid()) {
            LevelEntry &entry = entries[m_draft.cell.row()];
            (m_draft.cell.column() == LevelTableModel::Prompt ? entry.prompt : entry.answer) =
                LevelText::cleanCell(m_draft.text);
        }
        check = PageReading::check(entries);
    }
    // Most keys typed change nothing the check says: then the marks and the
    // list stay as they are.
    const bool changed = !m_problemsShown || check != m_check;
    m_check = std::move(check);
    if (changed) {
        m_model->setProblems(m_check.problems);
        showProblems();
        m_problemsShown = true;
    }
    updateInfo();
    emit stateChanged();
}

void LevelPage::showProblems()
{
    m_problems->clear();
    for (const PageReading::Problem &problem : m_check.problems) {
        const QString text = problem.rows.size() == 1
            ? tr("Line %1: %2").arg(problem.rows.first() + 1).arg(problem.message)
            : problem.message;
        auto *item = new QListWidgetItem(m_severityIcons.at(std::size_t(problem.severity)), text, m_problems);
        item->setToolTip(text);
        item->setData(Qt::UserRole, problem.rows.isEmpty() ? -1 : problem.rows.first());
    }
    m_problems->setVisible(!m_check.problems.isEmpty());
    // As high as its items, up to five, so that the table keeps the room.
    if (m_problems->count() > 0) {
        const int rows = std::min(m_problems->count(), 5);
        m_problems->setFixedHeight(2 * m_problems->frameWidth() + rows * m_problems->sizeHintForRow(0));
    }
    m_problemsHeading->setText(
        m_check.problems.isEmpty()
            ? tr("The check finds nothing to warn of on this page.")
            : tr("&Problems on this page (%1); choose one to go to its row:").arg(m_check.problems.size()));
}

void LevelPage::updateInfo()
{
    const QString name = QFileInfo(m_path).fileName();
    QStringList parts{name};
    if (!isEditable()) {
        parts << tr("cannot be read");
    } else if (!m_exists) {
        parts << tr("a new file, saved as Shift-JIS, or as UTF-8 when a character does not fit");
    } else {
        parts << PageReading::encodingName(m_encoding);
    }
    if (isEditable()) {
        parts << tr("%1 entries").arg(m_model->rowCount());
        if (m_check.playable)
            parts << (m_check.problems.isEmpty() ? tr("the quiz can use this page")
                                                 : tr("the quiz can use this page, with the warnings below"));
        if (m_layoutKept && !isModified())
            parts << tr("laid out otherwise than one entry a line: saving a change writes it afresh that way");
    }
    m_info->setText(parts.join(QStringLiteral(" — ")));

    const QString refusal = isEditable() ? m_check.refusal : m_failure;
    m_banner->setVisible(!refusal.isEmpty());
    m_banner->setText(isEditable() ? tr("The quiz will not play this page: %1").arg(refusal)
                                   : tr("This file cannot be read: %1").arg(refusal));
}

void LevelPage::showRows(int firstRow, int lastRow, int column)
{
    if (firstRow < 0)
        return;
    QItemSelectionModel *selection = m_table->selectionModel();
    if (column >= 0) {
        m_table->setCurrentIndex(m_model->index(firstRow, column));
    } else {
        const QItemSelection rows(m_model->index(firstRow, 0),
                                  m_model->index(lastRow, LevelTableModel::ColumnCount - 1));
        selection->select(rows, QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(m_model->index(firstRow, std::max(0, m_table->currentIndex().column())),
                                   QItemSelectionModel::NoUpdate);
    }
    m_table->scrollTo(m_model->index(firstRow, std::max(column, 0)));
}

void LevelPage::showProblemRow(QListWidgetItem *item)
{
    const int row = item->data(Qt::UserRole).toInt();
    if (row < 0 || row >= m_model->rowCount())
        return;
    showRows(row, row, -1);
    m_table->setFocus();
}

QList<int> LevelPage::selectedRows() const
{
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
    return rows.isEmpty() ? m_model->rowCount() : rows.last() + 1;
}

void LevelPage::insertRow()
{
    const int row = insertionRow();
    m_model->insertEntries(row, {LevelEntry{}}, tr("Insert a row"));
    const QModelIndex prompt = m_model->index(row, LevelTableModel::Prompt);
    m_table->setCurrentIndex(prompt);
    m_table->edit(prompt);
}

void LevelPage::deleteRows()
{
    m_model->removeEntries(selectedRows());
}

void LevelPage::moveUp()
{
    m_model->moveEntries(selectedRows(), -1);
}

void LevelPage::moveDown()
{
    m_model->moveEntries(selectedRows(), +1);
}

void LevelPage::copy()
{
    const QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    if (cells.size() == 1) {
        QGuiApplication::clipboard()->setText(cells.first().data().toString());
        return;
    }
    LevelEntries entries;
    for (const int row : selectedRows())
        entries.append(m_model->entries().at(row));
    if (!entries.isEmpty())
        QGuiApplication::clipboard()->setText(LevelText::toTabSeparated(entries));
}

void LevelPage::cut()
{
    copy();
    const QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    if (cells.size() == 1)
        m_model->setData(cells.first(), QString());
    else
        deleteRows();
}

void LevelPage::paste()
{
    TableEdits::paste(*m_table, *m_model, *m_undoStack, QGuiApplication::clipboard()->text());
}

bool LevelPage::importFile(const QString &path)
{
    return TableEdits::importFile(*m_table, *m_model, *m_undoStack, path);
}

LevelPage::SaveResult LevelPage::save()
{
    if (!isEditable() || !isModified())
        return SaveResult::Saved;
    const LevelEntries &entries = m_model->entries();
    LevelFileEncoding encoding = m_exists ? m_encoding : LevelText::encodingForNewFile(entries);
    LevelText::Encoded encoded = LevelText::encode(entries, encoding);
    if (!encoded.unfit.isEmpty()) {
        if (!askToSaveAsUtf8(encoded.unfit)) {
            selectCells(encoded.unfit);
            return SaveResult::Cancelled;
        }
        encoding = LevelFileEncoding::Utf8;
        encoded = LevelText::encode(entries, encoding);
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded.bytes) != encoded.bytes.size() || !file.commit()) {
        QMessageBox::warning(this, tr("Save"), tr("%1 could not be saved: %2").arg(m_path, file.errorString()));
        return SaveResult::Failed;
    }
    m_bytes = encoded.bytes;
    m_encoding = encoding;
    m_exists = true;
    m_layoutKept = false;
    m_undoStack->setClean();
    updateInfo();
    return SaveResult::Saved;
}

void LevelPage::commitEdit()
{
    QWidget *editor = m_table->indexWidget(m_table->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate *delegate = m_table->itemDelegate();
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool LevelPage::askToSaveAsUtf8(const QList<LevelText::Unfit> &unfit)
{
    QStringList places;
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
                             .arg(QFileInfo(m_path).fileName(), places.join(u'\n')),
                         QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("unfitCharactersQuestion"));
    QPushButton *utf8 = question.addButton(tr("Save as UTF-8"), QMessageBox::AcceptRole);
    utf8->setObjectName(QStringLiteral("saveAsUtf8Button"));
    question.setDefaultButton(utf8);
    question.exec();
    return question.clickedButton() == utf8;
}

void LevelPage::selectCells(const QList<LevelText::Unfit> &unfit)
{
    QItemSelection cells;
    for (const LevelText::Unfit &cell : unfit) {
        const QModelIndex index = m_model->index(cell.row, cell.column);
        cells.select(index, index);
    }
    const QModelIndex first = m_model->index(unfit.first().row, unfit.first().column);
    m_table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_table->selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    m_table->scrollTo(first);
}
