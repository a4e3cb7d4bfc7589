/*
 * Builds and drives the bar that tells of a page's file changed or removed on disk. The
 * constructor lays out a wrapping text label and three buttons, and the bar starts hidden.
 * showChoice reads the document's pending disk change: it either shows the two-way choice or takes
 * the bar away. showReloadNote shows only the OK button, after the page was read again. The
 * buttons call back into the LevelDocument held by reference: the disk button reloads it, the keep
 * button keeps the page's own text and then asks showChoice again, and OK only hides the bar.
 */
#include "DiskChangeBar.h"

#include "LevelDocument.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

DiskChangeBar::DiskChangeBar(LevelDocument &document, QWidget *parent)
    : QFrame(parent)
    , m_document(document)
    , m_text(new QLabel(this))
    , m_useDisk(new QPushButton(this))
    , m_keepOwn(new QPushButton(tr("Keep my page"), this))
    , m_dismiss(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("diskChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xd6));
    colours.setColor(QPalette::WindowText, QColor(0x5c, 0x43, 0x00));
    setPalette(colours);
    setAccessibleName(tr("The file changed on disk"));
    m_text->setObjectName(QStringLiteral("diskChangeText"));
    m_text->setWordWrap(true);
    m_useDisk->setObjectName(QStringLiteral("useDiskButton"));
    m_keepOwn->setObjectName(QStringLiteral("keepOwnButton"));
    m_dismiss->setObjectName(QStringLiteral("dismissDiskNoteButton"));
    connect(m_useDisk, &QPushButton::clicked, this, [this] { m_document.reload(); });
    connect(m_keepOwn, &QPushButton::clicked, this, [this] {
        m_document.keepOwnOverDisk();
        // Asked again after keeping, so the bar goes away once the document reports no change
        // waiting, or shows the next one if another is pending.
        showChoice();
    });
    connect(m_dismiss, &QPushButton::clicked, this, &QWidget::hide);
    auto *row = new QHBoxLayout(this);
    row->addWidget(m_text, 1);
    row->addWidget(m_useDisk);
    row->addWidget(m_keepOwn);
    row->addWidget(m_dismiss);
    // Starts hidden: only showChoice or showReloadNote bring it up.
    hide();
}

QString DiskChangeBar::describeFileOnDisk(const LevelDocument &document)
{
    const QFileInfo file(document.path());
    // The file is read afresh from disk each time it is described, so the count is of the entries
    // kept from what is there now, not of the page in the editor.
    const qsizetype entries = PageReading::readKept(PageReading::load(document.path()).bytes).entries.size();
    return tr("the file on disk, changed %1, with %2 entries")
        .arg(QLocale().toString(file.lastModified(), QLocale::ShortFormat))
        .arg(entries);
}

void DiskChangeBar::showChoice()
{
    const std::optional<LevelDocument::DiskState> pending = m_document.pendingDiskChange();
    if (!pending) {
        // A reload note in view is the only case where OK is shown, and it stays until the teacher
        // dismisses it; a choice that no longer waits is taken away.
        if (!m_dismiss->isVisibleTo(this))
            hide();
        return;
    }
    const QString name = m_document.fileName();
    const QString own = m_document.isModified() ? tr("your page here, with its changes not saved")
                                                : tr("your page here, as it was read");
    // A removed file has nothing on disk to describe, so here the disk button means leaving the
    // file removed and emptying the page.
    if (*pending == LevelDocument::DiskState::Removed) {
        m_text->setText(tr("%1 was removed from the disk by another program. Keep %2 (saving writes the file "
                           "again), or leave the file removed and empty the page?")
                            .arg(name, own));
        m_useDisk->setText(tr("Leave it removed"));
    } else {
        m_text->setText(tr("%1 was changed by another program. Which do you keep: %2, or %3?")
                            .arg(name, own, describeFileOnDisk(m_document)));
        m_useDisk->setText(tr("Use the file on disk"));
    }
    // Both choice buttons are shown and OK is hidden, undoing what a reload note may have left.
    m_useDisk->show();
    m_keepOwn->show();
    m_dismiss->hide();
    show();
}

void DiskChangeBar::showReloadNote()
{
    m_text->setText(tr("%1 was changed by another program, and the page now shows it as it is on disk. "
                       "Undo starts afresh from here.")
                        .arg(m_document.fileName()));
    m_useDisk->hide();
    m_keepOwn->hide();
    m_dismiss->show();
    show();
}
