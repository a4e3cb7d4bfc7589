/*
 * Asks which levels, which paper and which order a reading test uses, then hands those choices to
 * ReadingTest for printing or for a PDF. print() and savePdf() each run the dialog modally and,
 * once it is accepted, read levels() and options() a single time before opening the preview or the
 * file dialog. The shuffle seed is drawn in the constructor and used by options() only when
 * Shuffled is chosen, so every call during the dialog's life gives the same order. The OK button
 * and the "tick at least one level" label follow the tick boxes through updateOkButton. Levels are
 * numbered from 1 in chosenLevels() and mapped back to m_source.levels by subtracting one.
 */
#include "ReadingTestDialog.h"

#include "FileReplacement.h"
#include "NativeFolder.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

ReadingTestDialog::ReadingTestDialog(Purpose purpose, const ReadingTestSource &source, QWidget *parent)
    : QDialog(parent)
    , m_source(source)
    // Drawn once, so that the preview shows the order that goes to paper.
    , m_seed(QRandomGenerator::global()->generate())
{
    setObjectName(QStringLiteral("readingTestDialog"));
    setWindowTitle(purpose == Purpose::Print ? tr("Print a reading test") : tr("Save a reading test as PDF"));

    auto *intro = new QLabel(tr("Each level makes a test of its kanji with a box for each reading, followed by "
                                "its answer key. The entries are taken as they are now, changes not yet saved "
                                "included."));
    intro->setWordWrap(true);

    auto *levelBox = new QGroupBox(tr("Levels"));
    auto *levelColumns = new QHBoxLayout(levelBox);
    auto *firstColumn = new QVBoxLayout;
    auto *secondColumn = new QVBoxLayout;
    // The first column takes the first ceil(n/2) boxes. For example, six levels put indices 0–2 on
    // the left and 3–5 on the right, and seven put 0–3 on the left.
    for (int index = 0; index < m_source.levels.size(); ++index) {
        const ReadingTest::Level &level = m_source.levels.at(index);
        auto *box = new QCheckBox(level.name);
        box->setObjectName(QStringLiteral("levelCheckBox%1").arg(index + 1));
        // Only the box whose 1-based number equals currentLevel starts ticked. A currentLevel
        // outside 1..n leaves every box unticked, so OK starts disabled.
        box->setChecked(index + 1 == m_source.currentLevel);
        // The connection is made after setChecked, so the initial tick emits nothing;
        // updateOkButton at the end of the constructor sets the first state instead.
        connect(box, &QCheckBox::toggled, this, &ReadingTestDialog::updateOkButton);
        (index < (m_source.levels.size() + 1) / 2 ? firstColumn : secondColumn)->addWidget(box);
        // m_levelBoxes keeps the same order as m_source.levels, which chosenLevels() and levels()
        // rely on for their index arithmetic.
        m_levelBoxes.append(box);
    }
    firstColumn->addStretch(1);
    secondColumn->addStretch(1);
    levelColumns->addLayout(firstColumn);
    levelColumns->addLayout(secondColumn);

    auto *paperBox = new QGroupBox(tr("Paper"));
    auto *paperColumn = new QVBoxLayout(paperBox);
    m_a4 = new QRadioButton(tr("A4"));
    m_a4->setObjectName(QStringLiteral("a4Button"));
    m_a4->setChecked(true);
    m_b5 = new QRadioButton(tr("B5 (JIS)"));
    m_b5->setObjectName(QStringLiteral("b5Button"));
    // Each pair of radio buttons is parented by its own group box through its layout, so A4/B5 and
    // file order/shuffled are exclusive only within their pair.
    paperColumn->addWidget(m_a4);
    paperColumn->addWidget(m_b5);
    paperColumn->addStretch(1);

    auto *orderBox = new QGroupBox(tr("Order"));
    auto *orderColumn = new QVBoxLayout(orderBox);
    m_fileOrder = new QRadioButton(tr("The file's order"));
    m_fileOrder->setObjectName(QStringLiteral("fileOrderButton"));
    m_fileOrder->setChecked(true);
    m_shuffled = new QRadioButton(tr("Shuffled"));
    m_shuffled->setObjectName(QStringLiteral("shuffledButton"));
    m_shuffled->setToolTip(tr("The answer key names the shuffle, so that the same order can be made again."));
    orderColumn->addWidget(m_fileOrder);
    orderColumn->addWidget(m_shuffled);
    orderColumn->addStretch(1);

    auto *choices = new QHBoxLayout;
    choices->addWidget(levelBox, 2);
    choices->addWidget(paperBox, 1);
    choices->addWidget(orderBox, 1);

    m_nothingChosen = new QLabel(tr("Tick at least one level."));
    m_nothingChosen->setObjectName(QStringLiteral("nothingChosenLabel"));

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons->button(QDialogButtonBox::Ok)->setText(purpose == Purpose::Print ? tr("Preview…") : tr("Save as PDF…"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(choices);
    layout->addWidget(m_nothingChosen);
    layout->addWidget(m_buttons);
    updateOkButton();
}

QList<int> ReadingTestDialog::chosenLevels() const
{
    QList<int> chosen;
    for (int index = 0; index < m_levelBoxes.size(); ++index) {
        if (m_levelBoxes.at(index)->isChecked())
            chosen.append(index + 1);
    }
    return chosen;
}

QList<ReadingTest::Level> ReadingTestDialog::levels() const
{
    QList<ReadingTest::Level> chosen;
    // The result follows the boxes' order, level 1 first, whatever order the teacher ticked them
    // in.
    for (const int level : chosenLevels())
        chosen.append(m_source.levels.at(level - 1));
    return chosen;
}

ReadingTest::Options ReadingTestDialog::options() const
{
    ReadingTest::Options options;
    options.title = m_source.title;
    options.paper = m_b5->isChecked() ? ReadingTest::Paper::B5 : ReadingTest::Paper::A4;
    // With the file's order chosen, shuffleSeed stays as Options gives it.
    if (m_shuffled->isChecked())
        options.shuffleSeed = m_seed;
    return options;
}

void ReadingTestDialog::updateOkButton()
{
    const bool any = !chosenLevels().isEmpty();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(any);
    m_nothingChosen->setVisible(!any);
}

void ReadingTestDialog::print(QWidget *parent, const ReadingTestSource &source)
{
    ReadingTestDialog dialog(Purpose::Print, source, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Read once, after exec() returns, so every later paint of the preview uses the same levels
    // and options.
    const QList<ReadingTest::Level> levels = dialog.levels();
    const ReadingTest::Options options = dialog.options();

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(options.title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("readingTestPreview"));
    preview.setWindowTitle(tr("Print preview: %1").arg(options.title));
    // The preview paints the pages for the screen and again for the
    // printer, each time from the same choices.
    bool painted = true;
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&](QPrinter *device) { painted = ReadingTest::paint(*device, levels, options) && painted; });
    // The preview is at least 900×700 and takes the parent's size in each dimension where that is
    // larger; a 1200×600 parent gives 1200×700.
    preview.resize(parent ? parent->size().expandedTo(QSize(900, 700)) : QSize(900, 700));
    // A failed paint is reported only when the teacher printed from the preview, not when the
    // preview was closed.
    if (preview.exec() == QDialog::Accepted && !painted) {
        QMessageBox::warning(parent, tr("Print a reading test"),
                             tr("The reading test could not be printed: the printer could not be reached."));
    }
}

void ReadingTestDialog::savePdf(QWidget *parent, const ReadingTestSource &source)
{
    ReadingTestDialog dialog(Purpose::SavePdf, source, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<ReadingTest::Level> levels = dialog.levels();
    const ReadingTest::Options options = dialog.options();

    QFileDialog files(parent, tr("Save the reading test as PDF"), NativeFolder::nearestTextFolder(source.folder),
                      tr("PDF files (*.pdf)"));
    files.setObjectName(QStringLiteral("readingTestFileDialog"));
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setDefaultSuffix(QStringLiteral("pdf"));
    // A name of the set alone: a name with a slash would name a folder.
    QString name = options.title;
    // For example, "Year 3/Term 1" is offered as "Year 3_Term 1.pdf".
    name.replace(u'/', u'_');
    files.selectFile(name + QStringLiteral(".pdf"));
    // Cancelling, or closing with no file selected, returns with nothing written.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    const QString path = files.selectedFiles().constFirst();
    // ReadingTest::savePdf gives a message on failure and nothing on success.
    if (const std::optional<QString> failure = ReadingTest::savePdf(path, levels, options)) {
        // A name typed into the file dialog may name a folder that never was.
        const QString why = QFileInfo(QFileInfo(path).absolutePath()).isDir() ? FileReplacement::reason(path, *failure)
                                                                              : tr("there is no such folder");
        QMessageBox box(QMessageBox::Warning, tr("Save a reading test as PDF"),
                        tr("The reading test could not be saved as %1: %2.").arg(NativeFolder::displayPath(path), why),
                        QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("pdfNotSavedMessage"));
        box.exec();
    }
}
