/*
 * Asks for a folder in Qt's own dialog, showing folders only, and leads the chosen path through
 * NativeFolder::find to one Qt can reach; a path whose name Qt cannot spell skips QFileDialog's
 * existence check.
 */
#include "FolderDialog.h"

#include "NativeFolder.h"

#include <QFileDialog>

namespace {

class FolderDialog : public QFileDialog
{
public:
    FolderDialog(QWidget *parent, const QString &caption, const QString &start)
        : QFileDialog(parent, caption, start)
    {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
    }

    [[nodiscard]] QString folder() const { return m_folder; }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // Zero or several chosen paths give an empty folder, so askForFolder then returns empty
        // even though the dialog was accepted.
        m_folder = chosen.size() == 1 ? NativeFolder::find(chosen.first()) : QString();
        // A folder that Qt cannot spell is no folder to QFileDialog.
        if (!m_folder.isEmpty() && !QFileInfo(chosen.first()).exists()) {
            QDialog::accept(); // NOLINT(bugprone-parent-virtual-call): QFileDialog's own would refuse it
            return;
        }
        QFileDialog::accept();
    }

private:
    QString m_folder;
};

} // namespace

QString askForFolder(QWidget *parent, const QString &caption, const QString &start)
{
    FolderDialog dialog(parent, caption, NativeFolder::nearestTextFolder(start));
    // Empty when cancelled.
    return dialog.exec() == QDialog::Accepted ? dialog.folder() : QString();
}
