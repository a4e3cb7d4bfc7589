// Types into a cell of the editor, with the program's own set actions, between
// two marks that a tracer of system calls (strace) sees: access() of two
// paths that do not exist. What the editor asks of the file system for the
// keys lies between them.
//   keystroke_probe [KEYS [type|commit]]
// "type" (the default) types KEYS keys into one cell; "commit" presses Enter
// after each, so that each becomes a change on the undo stack.
#include "DesktopSetActions.h"
#include "EditorWindow.h"
#include "LevelFolder.h"
#include "LevelPage.h"
#include "LevelTableModel.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <unistd.h>

namespace {

void typeKeys(const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int keys = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    const bool commit = argc > 2 && QByteArray(argv[2]) == "commit";
    const LevelFolder folder;
    folder.writeAllLevels(10);
    EditorWindow window(desktopSetActions());
    if (!window.openFolder(folder.dir().path()))
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTableView *table = window.page(1)->table();
    table->setFocus();
    table->setCurrentIndex(window.page(1)->model()->index(2, LevelTableModel::Answer));
    // The first keys open the cell's editor and bring every glyph in.
    const QString text = QStringLiteral("もりのきかん");
    typeKeys(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(50);

    ::access("/mojinomori-keystrokes-begin", F_OK);
    for (int i = 0; i < keys; ++i) {
        typeKeys(text.at(i % text.size()));
        if (commit) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    }
    ::access("/mojinomori-keystrokes-end", F_OK);
    return 0;
}
