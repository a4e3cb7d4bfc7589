// A short game played by script on the program's own window, set up and torn
// down as main() does: wrong answers down to a level restart, right answers
// up to a bonus draw, a level pick, the title window closing by itself and
// once more open at the end, then 終了. Run from a folder of level files, it
// ends with status 0 only if every step did what a child would have seen.
//
// It exists to be run under a leak checker (scripts/leakcheck), which the
// program itself, having no command line to script it, cannot be.

#include "Fonts.h"
#include "MainWindow.h"
#include "TitleWindow.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Generous: under valgrind the program runs tens of times slower, while its
// timers keep wall-clock time.
constexpr int StepTimeoutMs = 120000;

bool waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(StepTimeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

class Session
{
public:
    explicit Session(MainWindow &form)
        : m_form(form)
    {}

    bool run()
    {
        return step("window shown", [&] { return QTest::qWaitForWindowExposed(&m_form, StepTimeoutMs); })
            && step("two misses restart the level", [&] { return twoMisses(); })
            && step("ten right answers start a bonus draw",
                    [&] { return rightAnswers(10) && !choice(1)->isEnabled() && rocket()->isVisible(); })
            && step("the bonus draw ends", [&] { return waitFor([&] { return choice(1)->isEnabled(); }); })
            && step("level 2 picked", [&] { return pickLevel2(); })
            && step("a right answer on level 2", [&] { return rightAnswers(1); })
            && step("the title window closes by itself", [&] { return titleRunsOut(); })
            && step("the title window is open at the end", [&] { return titleOpens(); })
            && step("終了", [&] { return quit(); });
    }

private:
    bool step(const char *what, const std::function<bool()> &action)
    {
        const bool ok = action();
        std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", what);
        return ok;
    }

    QLabel *choice(int index) const { return m_form.findChild<QLabel *>(QStringLiteral("Label2(%1)").arg(index)); }

    QWidget *rocket() const { return m_form.findChild<QWidget *>(QStringLiteral("Image2")); }

    QAction *action(const char *name) const { return m_form.findChild<QAction *>(QLatin1String(name)); }

    void click(int index) { QTest::mouseClick(choice(index), Qt::LeftButton); }

    int wrongChoice() const { return m_form.rules().question().answerChoice % 3 + 1; }

    bool twoMisses()
    {
        const Tally &s = m_form.rules().tally();
        click(wrongChoice());
        QTest::qWait(300);
        click(wrongChoice());
        QTest::qWait(300);
        // The restart clears the run's counters; the score keeps the cost.
        return m_form.rules().levels().level() == 1 && s.wrongCount == 0 && s.missStreak == 0 && s.score == -10;
    }

    bool rightAnswers(int count)
    {
        const Tally &s = m_form.rules().tally();
        const int before = s.rightCount;
        for (int i = 0; i < count; ++i) {
            click(m_form.rules().question().answerChoice);
            QTest::qWait(200);
        }
        return s.rightCount == before + count;
    }

    bool pickLevel2()
    {
        action("two")->trigger();
        const Tally &s = m_form.rules().tally();
        const LevelBank &levels = m_form.rules().levels();
        return levels.level() == 2 && s.rightCount == 0 && levels.entryCount() > 0;
    }

    bool titleRunsOut()
    {
        action("tit")->trigger();
        if (!TitleWindow::instance() || !TitleWindow::instance()->isLoaded())
            return false;
        return waitFor([] { return !TitleWindow::instance()->isLoaded(); });
    }

    bool titleOpens()
    {
        action("tit")->trigger();
        QTest::qWait(200);
        return TitleWindow::instance()->isLoaded();
    }

    bool quit()
    {
        action("owaru")->trigger();
        return true;
    }

    MainWindow &m_form;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::installSubstitutions();

    QPointer<MainWindow> form = new MainWindow;
    QObject::connect(form, &MainWindow::levelFileFailed, form, [](const QString &message) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        QCoreApplication::exit(1);
    });
    if (!form->startQuiz()) {
        delete form;
        return 1;
    }
    form->show();

    bool played = false;
    QTimer::singleShot(0, form, [&] {
        played = Session(*form).run();
        if (!played)
            QCoreApplication::exit(1);
    });
    const int status = QApplication::exec();
    delete form;
    return played ? status : 1;
}
