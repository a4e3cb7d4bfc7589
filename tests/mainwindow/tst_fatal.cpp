// A level file that cannot be played ends the quiz with one report, however
// deep inside an event the level start that reads it runs.

#include "WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Where the level file is broken and which event then reads it. The first three rows break it
// before start-up; the rest break it while the quiz runs.
enum class Breakage {
    MissingAtStartUp,
    FolderAtStartUp,
    TooFewAtStartUp,
    MissingAtMenuLevelStart,
    MissingAtRestartInsideAnAnswer,
    MissingAtLevelDown,
};

void clickChoice(const WindowFixture &w, int k)
{
    // Choice k's row lies 720 twips below the previous one, starting from choice 1 at 1200,1100.
    w.clickAt(1200, 1100 + (k - 1) * 720);
}

int wrongChoice(const WindowFixture &w)
{
    // Maps an answer of 1 to 2, 2 to 3 and 3 to 1, so for choices 1 to 3 the result is never the
    // answer.
    return w.form->rules().question().answerChoice % 3 + 1;
}

} // namespace

Q_DECLARE_METATYPE(Breakage)

class TestFatal : public QObject
{
    Q_OBJECT

private slots:
    void oneReportAndTheQuizStops_data();
    void oneReportAndTheQuizStops();
};

void TestFatal::oneReportAndTheQuizStops_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason"); // part of the reason the player reads
    QTest::addColumn<bool>("loads");     // whether start-up itself succeeds

    QTest::addRow("missing at start-up") << Breakage::MissingAtStartUp << "1gkanji.dat"
                                         << "does not exist" << false;
    QTest::addRow("a folder at start-up") << Breakage::FolderAtStartUp << "1gkanji.dat"
                                          << "folder" << false;
    QTest::addRow("three entries at start-up") << Breakage::TooFewAtStartUp << "1gkanji.dat"
                                               << "at least 4" << false;
    QTest::addRow("missing at a level picked from the menu") << Breakage::MissingAtMenuLevelStart << "3gkanji.dat"
                                                             << "does not exist" << true;
    QTest::addRow("missing at the restart inside an answer")
        << Breakage::MissingAtRestartInsideAnAnswer << "1gkanji.dat"
        << "does not exist" << true;
    QTest::addRow("missing at a level-down") << Breakage::MissingAtLevelDown << "1gkanji.dat"
                                             << "does not exist" << true;
}

void TestFatal::oneReportAndTheQuizStops()
{
    QFETCH(Breakage, breakage);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(bool, loads);

    WindowFixture w;
    // Each failure emits levelFileFailed with the message as its first argument. The spy counts
    // reports over the whole test, start-up included.
    QSignalSpy reports(w.form.data(), &MainWindow::levelFileFailed);
    QDir folder = w.folder.dir();
    switch (breakage) {
    case Breakage::MissingAtStartUp:
        QVERIFY(folder.remove(file));
        break;
    case Breakage::FolderAtStartUp:
        QVERIFY(folder.remove(file));
        QVERIFY(folder.mkdir(file));
        break;
    case Breakage::TooFewAtStartUp:
        // Three entries, short of the four the expected reason asks for.
        w.folder.writeNumbered(1, 3);
        break;
    case Breakage::MissingAtRestartInsideAnAnswer:
        // With four entries the question after every answer rereads the file.
        w.folder.writeNumbered(1, 4);
        break;
    default:
        break;
    }

    // Start-up must fail exactly for the rows that break the file before it.
    QCOMPARE(w.start(), loads);
    if (loads) {
        QCOMPARE(reports.count(), 0);
        switch (breakage) {
        case Breakage::MissingAtMenuLevelStart:
            QVERIFY(folder.remove(file));
            // The menu action named three starts the level whose file was just removed, so the
            // failing read runs inside the action's trigger.
            w.form->findChild<QAction *>("three")->trigger();
            break;
        case Breakage::MissingAtRestartInsideAnAnswer:
            QVERIFY(folder.remove(file));
            clickChoice(w, 1);
            break;
        case Breakage::MissingAtLevelDown:
            // Level two is picked first, and only then is level 1's file removed. The first wrong
            // answer must give no report; the second is the one whose level-down reads the missing
            // file.
            w.form->findChild<QAction *>("two")->trigger();
            QVERIFY(folder.remove(file));
            clickChoice(w, wrongChoice(w));
            QCOMPARE(reports.count(), 0);
            clickChoice(w, wrongChoice(w));
            break;
        default:
            // Guards against a row that loads but has no later event here to reach its breakage.
            QFAIL("no later event for this breakage");
        }
    }

    QCOMPARE(reports.count(), 1);
    const QString message = reports.at(0).at(0).toString();
    // The message must name the file in double quotes; on failure the message itself is printed.
    QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(file)), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(w.form->hasFailed());
    // Every timer of the window must have stopped; a running one is named in the output.
    for (QTimer *timer : w.form->findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));

    // Nothing more reaches the rules: no second report, no change.
    const Tally before = w.form->rules().tally();
    const int levelBefore = w.form->rules().levels().level();
    const int askedBefore = w.form->rules().levels().questionsAsked();
    // Level picks from the menu, a click, a timer switch and a short wait that lets queued events
    // run. None of them may bring a second report or change the tally, level or count of questions
    // asked.
    w.form->findChild<QAction *>("one")->trigger();
    w.form->findChild<QAction *>("six")->trigger();
    clickChoice(w, 1);
    w.form->setTimerEnabled(Timer::RocketRise, false);
    QTest::qWait(50);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(w.form->rules().levels().level(), levelBefore);
    QCOMPARE(w.form->rules().levels().questionsAsked(), askedBefore);
    QVERIFY(w.form->rules().tally() == before);
}

QTEST_MAIN(TestFatal)
#include "tst_fatal.moc"
