#pragma once

#include "EditorWindow.h"
#include "LevelFolder.h"
#include "LevelPage.h"
#include "LevelTableModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// A folder of level files and the editor's window on it, driven through its
// widgets as a teacher would: keys to the focused widget, the menu's
// commands by their shortcuts.
class EditorFixture
{
public:
    // Levels 1 to 6 with `entriesPerLevel` numbered entries ("L1P0" / "L1A0" …),
    // none when 0; the window opens the folder when `open`.
    explicit EditorFixture(int entriesPerLevel = 10, SetActions actions = {})
        : window(new EditorWindow(std::move(actions)))
    {
        if (entriesPerLevel > 0)
            folder.writeAllLevels(entriesPerLevel);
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
    template <typename T = QWidget>
    [[nodiscard]] T *child(int level, const QString &name) const
    {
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
        showLevel(level);
        table(level)->setFocus();
        table(level)->setCurrentIndex(model(level)->index(row, column));
    }

    // Types into a cell as a teacher does: the first key opens the cell's
    // editor, which takes the rest; Enter commits unless `commit` is false.
    void type(int level, int row, int column, const QString &text, bool commit = true) const
    {
        goTo(level, row, column);
        for (const char32_t c : text.toUcs4()) {
            // One event a character, also for those beyond 16 bits.
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
        }
        if (commit)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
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

// Answers the next message box as soon as it shows, with the button that
// `choose` picks, and keeps what it said.
class MessageBoxAnswer
{
public:
    explicit MessageBoxAnswer(std::function<QAbstractButton *(QMessageBox *)> choose)
        : m_choose(std::move(choose))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_timer.stop();
            name = box->objectName();
            text = box->text();
            if (QAbstractButton *button = m_choose(box))
                button->click();
            answered = true;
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
        return MessageBoxAnswer([buttonName](QMessageBox *box) { return box->findChild<QAbstractButton *>(buttonName); });
    }

    bool answered = false;
    QString name;
    QString text;

private:
    std::function<QAbstractButton *(QMessageBox *)> m_choose;
    QTimer m_timer;
};
