#pragma once

#include "EditorWindow.h"
#include "LevelFolder.h"
#include "LevelPage.h"
#include "LevelTableModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

// A folder of level files and the editor's window on it, driven through its
// widgets as a teacher would: keys to the focused widget, the menu's
// commands by their shortcuts.
class EditorFixture
{
public:
    // Levels 1 to 6 with `entriesPerLevel` entries that the check finds
    // nothing wrong with (see lettered()), none when 0.
    explicit EditorFixture(int entriesPerLevel = 10, SetActions actions = {})
        : window(new EditorWindow(std::move(actions)))
    {
        for (int level = 1; entriesPerLevel > 0 && level <= 6; ++level)
            folder.writeEntries(level, lettered(entriesPerLevel));
    }

    // Entries "Aa" / "1", "Ab" / "2" …: prompts as narrow as the prompt box.
    static Entries lettered(int count)
    {
        Entries entries;
        for (int i = 0; i < count; ++i)
            entries.append({QString(QChar(u'A' + i / 26)) + QChar(u'a' + i % 26), QString::number(i + 1)});
        return entries;
    }
    ~EditorFixture() { delete window.data(); }
    EditorFixture(const EditorFixture &) = delete;
    EditorFixture &operator=(const EditorFixture &) = delete;

    // Opens the folder and shows the window, as the program does.
    bool open()
    {
        const bool opened = window->openFolder(folder.dir().path());
        window->show();
        QApplication::setActiveWindow(window);
        return opened && QTest::qWaitForWindowActive(window);
    }

    [[nodiscard]] LevelPage *page(int level) const { return window->page(level); }
    [[nodiscard]] QTableView *table(int level) const { return page(level)->table(); }
    [[nodiscard]] LevelTableModel *model(int level) const { return page(level)->model(); }
    [[nodiscard]] QTabWidget *tabs() const { return window->findChild<QTabWidget *>(QStringLiteral("levelTabs")); }
    // A widget of a page, which builds its widgets when first asked.
    template <typename T = QWidget>
    [[nodiscard]] T *child(int level, const QString &name) const
    {
        (void)page(level)->table();
        return page(level)->findChild<T *>(name);
    }
    [[nodiscard]] QAction *action(const QString &name) const { return window->findChild<QAction *>(name); }

    [[nodiscard]] QString cell(int level, int row, int column) const
    {
        return model(level)->index(row, column).data().toString();
    }
    [[nodiscard]] QByteArray fileBytes(int level) const
    {
        QFile file(folder.path(level));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void showLevel(int level) const { tabs()->setCurrentWidget(page(level)); }

    // Goes to a cell with the keyboard focus on the table.
    void goTo(int level, int row, int column) const
    {
        activate();
        showLevel(level);
        table(level)->setFocus();
        table(level)->selectionModel()->setCurrentIndex(model(level)->index(row, column),
                                                        QItemSelectionModel::ClearAndSelect);
    }

    // Types into a cell as a teacher does: the first key opens the cell's
    // editor, which takes the rest; Enter commits unless `commit` is false.
    void type(int level, int row, int column, const QString &text, bool commit = true) const
    {
        goTo(level, row, column);
        typeText(text);
        if (commit)
            leaveCell();
    }

    // Types where the keyboard focus is, one key event a character (also
    // for those beyond 16 bits), as an input method hands text over.
    static void typeText(const QString &text)
    {
        for (const char32_t c : text.toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
        }
    }

    // Leaves the cell being edited with `key`, committing its text, and
    // waits until its editor is gone (the view commits after the key event).
    static bool leaveCell(Qt::Key key = Qt::Key_Return)
    {
        const QPointer<QWidget> editor = QApplication::focusWidget();
        QTest::keyClick(editor, key);
        return QTest::qWaitFor([&editor] { return editor.isNull(); });
    }

    // Makes the window active again, as after a dialog.
    void activate() const
    {
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Presses a key combination where the keyboard focus is.
    static void press(const QKeySequence &keys)
    {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
    }

    LevelFolder folder;
    QPointer<EditorWindow> window;
};

// Answers every message box that shows while it lives, with the button
// that `choose` picks, and keeps what each said.
class MessageBoxAnswer
{
public:
    explicit MessageBoxAnswer(std::function<QAbstractButton *(QMessageBox *)> choose)
        : m_choose(std::move(choose))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            names << box->objectName();
            name = box->objectName();
            text = box->text();
            answered = true;
            if (QAbstractButton *button = m_choose(box))
                button->click();
        });
        m_timer.start();
    }
    // The standard button `which`.
    static MessageBoxAnswer button(QMessageBox::StandardButton which)
    {
        return MessageBoxAnswer([which](QMessageBox *box) { return box->button(which); });
    }
    // The button with this object name.
    static MessageBoxAnswer named(const QString &buttonName)
    {
        return MessageBoxAnswer(
            [buttonName](QMessageBox *box) { return box->findChild<QAbstractButton *>(buttonName); });
    }

    // The button with this object name; Cancel when the name is empty.
    static MessageBoxAnswer namedOrCancel(const QString &buttonName)
    {
        return buttonName.isEmpty() ? button(QMessageBox::Cancel) : named(buttonName);
    }

    bool answered = false;
    QStringList names; // of every box answered
    QString name;      // of the last one
    QString text;

private:
    std::function<QAbstractButton *(QMessageBox *)> m_choose;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

// Hands each modal window that shows while it lives, once, to `answer`,
// which looks at it and closes it.
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(QWidget *)> answer)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer = std::move(answer)] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || m_seen.contains(modal))
                return;
            m_seen.append(modal);
            answer(modal);
        });
        m_timer.start();
    }

private:
    QList<QPointer<QWidget>> m_seen;
    QTimer m_timer;
};

// Accepts the next file dialog with `path`, as soon as it shows, or cancels
// it when `path` is empty. The path goes into the dialog's own file name
// field, as if typed: selectFile() leaves that field alone once it has the
// focus, which the dialog gives it when shown.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(QString path)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            m_timer.stop();
            title = dialog->windowTitle();
            answered = true;
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            name->setText(QFileInfo(path).absoluteFilePath());
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own, which is protected
        });
        m_timer.start();
    }

    bool answered = false;
    QString title;

private:
    QTimer m_timer;
};
