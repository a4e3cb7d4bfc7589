#pragma once

#include "SheetText.h"

#include <QDialog>
#include <QIcon>
#include <QList>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

// Rows of a spreadsheet on their way into a level: what each column
// becomes (the prompt, part of the answer, or nothing), whether the first
// row names the columns, and a preview of the entries this makes before
// any is added, so that no cell is left out without the teacher seeing it.
class SheetImportDialog : public QDialog
{
    Q_OBJECT

public:
    // `where` tells where the entries will go, in the user's language.
    SheetImportDialog(const SheetText::Sheet &sheet, const QString &where, QWidget *parent = nullptr);

    [[nodiscard]] SheetText::Mapping mapping() const;
    // The entries as the preview shows them.
    [[nodiscard]] const LevelEntries &entries() const { return m_entries; }

    // Whether rows pasted from a sheet need the teacher to look before they
    // go in: more than two columns, a header row, answers listed with a
    // comma, or rows left empty by the guessed columns.
    [[nodiscard]] static bool needsALook(const SheetText::Sheet &sheet);

private:
    void update();

    SheetText::Sheet m_sheet;
    LevelEntries m_entries;
    QIcon m_flag;
    QList<QComboBox *> m_roles;
    QCheckBox *m_header = nullptr;
    QCheckBox *m_middleDots = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_summary = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
