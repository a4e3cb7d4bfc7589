#pragma once

#include <QFrame>

class LevelDocument;
class QLabel;
class QPushButton;

// The bar above a page when its file changed on disk, as editors show it:
// it names the file on disk and the page, and lets the teacher choose
// between them without stopping their work; or it says that the page was
// read again, when there was nothing to lose.
class DiskChangeBar : public QFrame
{
    Q_OBJECT

public:
    explicit DiskChangeBar(LevelDocument &document, QWidget *parent = nullptr);

    // "the file on disk, changed …, with … entries", for the bar and the
    // question at saving.
    [[nodiscard]] static QString describeFileOnDisk(const LevelDocument &document);

    // Shows the choice while a change waits for one; hides the bar once
    // none does, unless it is telling of a page read again.
    void showChoice();
    void showReloadNote();

private:
    LevelDocument &m_document;
    QLabel *m_text;
    QPushButton *m_useDisk;
    QPushButton *m_keepOwn;
    QPushButton *m_dismiss;
};
