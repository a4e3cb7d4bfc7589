#pragma once

#include "ReadingTest.h"

#include <QDialog>
#include <QList>
#include <QString>
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;

// What a reading test on paper is made of, as the editor holds it now:
// the set's name and every level's name and entries, unsaved edits
// included, for the teacher prints what the window shows.
struct ReadingTestSource
{
    QString title;                    // the set's name
    QString folder;                   // where a PDF is offered to go
    int currentLevel = 1;             // ticked at first
    QList<ReadingTest::Level> levels; // all six, level 1 first
};

// Asks which levels go on the paper, on which paper, and in which order,
// before the pages are previewed and printed or saved as a PDF.
class ReadingTestDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Purpose {
        Print,
        SavePdf
    };

    ReadingTestDialog(Purpose purpose, const ReadingTestSource &source, QWidget *parent = nullptr);

    // The numbers of the levels ticked, 1 first.
    [[nodiscard]] QList<int> chosenLevels() const;
    // The levels ticked, as the layout takes them.
    [[nodiscard]] QList<ReadingTest::Level> levels() const;
    // The paper and the order chosen, and the set's name as the title. A
    // shuffled order keeps its seed while the dialog lives, so that the
    // preview and the print are the same test.
    [[nodiscard]] ReadingTest::Options options() const;

    // The commands of the editor's File menu: the dialog, then Qt's print
    // preview, from which the teacher prints; or the dialog, then a file
    // to save the PDF to. Nothing is printed or written when either is
    // cancelled.
    static void print(QWidget *parent, const ReadingTestSource &source);
    static void savePdf(QWidget *parent, const ReadingTestSource &source);

private:
    void updateOkButton();

    ReadingTestSource m_source;
    quint32 m_seed;
    QList<QCheckBox *> m_levelBoxes;
    QRadioButton *m_a4 = nullptr;
    QRadioButton *m_b5 = nullptr;
    QRadioButton *m_fileOrder = nullptr;
    QRadioButton *m_shuffled = nullptr;
    QLabel *m_nothingChosen = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
