#pragma once

#include "MainWindow.h"
#include "quiz/LevelFileError.h"
#include "LevelFolder.h"
#include "ScriptedRandom.h"
#include "Twips.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

// A main window on a folder of numbered level files ("L1P0" / "L1A0" …),
// with repeatable draws. The window deletes itself when closed, so the
// fixture holds it by QPointer.
class WindowFixture
{
public:
    explicit WindowFixture(int entriesPerLevel = 10)
    {
        if (entriesPerLevel > 0)
            folder.writeAllLevels(entriesPerLevel);
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        form = new MainWindow(std::move(scripted), folder.dir());
    }
    ~WindowFixture() { delete form.data(); }
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // Loads and shows the window, as the program does.
    bool start()
    {
        const bool loaded = form->startQuiz();
        form->show();
        return loaded && QTest::qWaitForWindowExposed(form);
    }

    [[nodiscard]] QWidget *client() const { return form->centralWidget(); }

    template <typename T = QWidget>
    [[nodiscard]] T *control(const QString &name) const
    {
        return form->findChild<T *>(name);
    }
    [[nodiscard]] QLabel *label(const QString &name) const { return control<QLabel>(name); }
    [[nodiscard]] QTimer *timer(const QString &name) const { return control<QTimer>(name); }

    // A point of the client area given in twips, in the client's pixels.
    [[nodiscard]] static QPoint clientPoint(int xTwips, int yTwips)
    {
        return {Twips::toPixels(xTwips), Twips::toPixels(yTwips)};
    }
    // The same point in the coordinates of the top-level window, where a
    // click through QWindow starts its search for the frontmost control.
    [[nodiscard]] QPoint windowPoint(int xTwips, int yTwips) const
    {
        return client()->mapTo(form, clientPoint(xTwips, yTwips));
    }
    void clickAt(int xTwips, int yTwips) const
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPoint(xTwips, yTwips));
    }

    // Answers judged so far in this level run.
    [[nodiscard]] int answers() const { return form->rules().tally().rightCount + form->rules().tally().wrongCount; }

    LevelFolder folder;
    ScriptedRandom *random = nullptr;
    QPointer<MainWindow> form;
};
