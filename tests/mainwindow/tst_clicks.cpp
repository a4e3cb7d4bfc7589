// Clicks on the main window, delivered through its QWindow so that Qt picks
// the frontmost control under the pointer as it does for a real mouse.

#include "WindowFixture.h"

#include <QTest>

namespace {

enum class Before {
    Nothing,
    ShowSolvedPair,
    ShowRocket,
    DisableChoices,
    ShowMarks
};

} // namespace

Q_DECLARE_METATYPE(Before)

class TestClicks : public QObject
{
    Q_OBJECT

private slots:
    void clickGoesToFrontmostControl_data();
    void clickGoesToFrontmostControl();
    void clickPassesItsChoiceIndex_data();
    void clickPassesItsChoiceIndex();
    void doubleClickAnswersOnce();
    void pressOnOneChoiceReleaseOnAnotherAnswersNothing();
    void rightAnswerShowsMarkThatGoesAway();
};

// Points are in twips, 12 to a logical pixel: choice 1 at 1200,1100 falls at 100 and about 92,
// inside choice 1's box 70,80,211,51. Each later choice lies 720 twips, or 60 pixels, lower.
void TestClicks::clickGoesToFrontmostControl_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("answers");

    // Rows without a setup rely on start-up alone, so every choice is filled and enabled and the
    // pictures and the bonus number are hidden.
    QTest::addRow("choice 1") << Before::Nothing << QPoint(1200, 1100) << true;
    QTest::addRow("choice 2") << Before::Nothing << QPoint(1200, 1800) << true;
    QTest::addRow("choice 3") << Before::Nothing << QPoint(1200, 2500) << true;
    QTest::addRow("choice 1 in front of the solved prompt") << Before::ShowSolvedPair << QPoint(3000, 1200) << true;
    QTest::addRow("choice 3 in front of the prompt") << Before::Nothing << QPoint(3000, 2500) << true;
    // The solved answer is a shown control in front of choice 2 even with no text, so it takes the
    // click and nothing is answered.
    QTest::addRow("choice 2 under the empty solved answer") << Before::Nothing << QPoint(2700, 2000) << false;
    QTest::addRow("choice 2 under the solved answer") << Before::ShowSolvedPair << QPoint(2700, 2000) << false;
    // At 12 twips a pixel this point is about 181,151, just inside the solved answer's box that
    // starts at 180,150. The next row, at about 178, lies two pixels further left and reaches
    // choice 2.
    QTest::addRow("choice 2 at the overlap's top-left") << Before::Nothing << QPoint(2172, 1812) << false;
    QTest::addRow("choice 2 just left of the overlap") << Before::Nothing << QPoint(2136, 1812) << true;
    QTest::addRow("choice 3 under the rocket") << Before::ShowRocket << QPoint(3240, 2800) << false;
    // Same point as the row before; with the rocket hidden, the click falls through to choice 3
    // behind it.
    QTest::addRow("choice 3 where the hidden rocket is") << Before::Nothing << QPoint(3240, 2800) << true;
    QTest::addRow("disabled choice") << Before::DisableChoices << QPoint(1200, 1100) << false;
    QTest::addRow("number") << Before::Nothing << QPoint(400, 1100) << false;
    QTest::addRow("prompt") << Before::Nothing << QPoint(3600, 2500) << false;
    QTest::addRow("level name") << Before::Nothing << QPoint(600, 400) << false;
    QTest::addRow("score box") << Before::Nothing << QPoint(2000, 300) << false;
    QTest::addRow("count") << Before::Nothing << QPoint(4500, 600) << false;
    QTest::addRow("title") << Before::Nothing << QPoint(4500, 200) << false;
    QTest::addRow("divider") << Before::Nothing << QPoint(5040, 600) << false;
    QTest::addRow("counter box") << Before::Nothing << QPoint(4000, 600) << false;
    // Both marks are shown, and either one in front of the choices takes the click at about
    // 400,125 pixels.
    QTest::addRow("marks") << Before::ShowMarks << QPoint(4800, 1500) << false;
    QTest::addRow("background") << Before::Nothing << QPoint(100, 3100) << false;
}

// A click counts as an answer only when the frontmost control under the point is an enabled
// choice.
void TestClicks::clickGoesToFrontmostControl()
{
    QFETCH(Before, before);
    QFETCH(QPoint, twips);
    QFETCH(bool, answers);

    WindowFixture w;
    QVERIFY(w.start());
    switch (before) {
    case Before::Nothing:
        break;
    case Before::ShowSolvedPair:
        w.form->setLabelText(Label::SolvedAnswer, QStringLiteral("かんじ"));
        w.form->setLabelText(Label::SolvedPrompt, QStringLiteral("漢字"));
        break;
    case Before::ShowRocket:
        w.form->setImageVisible(Image::Rocket, true);
        break;
    case Before::DisableChoices:
        for (int k = 1; k <= Question::ChoiceCount; ++k)
            w.form->setLabelEnabled(choiceLabel(k), false);
        break;
    case Before::ShowMarks:
        w.form->setImageVisible(Image::CorrectMark, true);
        w.form->setImageVisible(Image::WrongMark, true);
        break;
    }

    w.clickAt(twips.x(), twips.y());
    // Exactly one answer or none: a click may never answer twice.
    QCOMPARE(w.answers(), answers ? 1 : 0);
    // Label4(0) is empty after start-up and gets text once any answer is given, so its emptiness
    // must follow the answer count.
    QCOMPARE(w.label("Label4(0)")->text().isEmpty(), !answers);
}

void TestClicks::clickPassesItsChoiceIndex_data()
{
    QTest::addColumn<int>("choice");
    QTest::addRow("1") << 1;
    QTest::addRow("2") << 2;
    QTest::addRow("3") << 3;
}

// The choice holding the answer is judged right, the others wrong.
void TestClicks::clickPassesItsChoiceIndex()
{
    QFETCH(int, choice);

    // Each answer position gets a fresh window, so the tallies below start at zero.
    for (int answerAt = 1; answerAt <= 3; ++answerAt) {
        WindowFixture w;
        // Three draws for the alternatives, then the answer's place.
        w.random->push({0.0, 0.0, 0.0, (answerAt - 0.5) / 3});
        QVERIFY(w.start());
        // The last draw, (answerAt - 0.5) / 3, lies in the middle of the answerAt-th third of 0 to
        // 1: 1/6, 1/2 or 5/6. It must put the answer at that choice.
        QCOMPARE(w.form->rules().question().answerChoice, answerAt);

        // Choice rows are 720 twips apart; choice 3 is at 1100 + 2 × 720 = 2540.
        w.clickAt(1200, 1100 + (choice - 1) * 720);
        // Exactly one of the two tallies rises: right when the clicked choice holds the answer,
        // wrong otherwise.
        QCOMPARE(w.form->rules().tally().rightCount, choice == answerAt ? 1 : 0);
        QCOMPARE(w.form->rules().tally().wrongCount, choice == answerAt ? 0 : 1);
    }
}

void TestClicks::doubleClickAnswersOnce()
{
    WindowFixture w;
    QVERIFY(w.start());
    // The double click reaches the window as a first click followed by a second press and release
    // on the same choice; only one answer may come of it.
    QTest::mouseDClick(w.form->windowHandle(), Qt::LeftButton, {}, w.windowPoint(1200, 1100));
    QCOMPARE(w.answers(), 1);
}

void TestClicks::pressOnOneChoiceReleaseOnAnotherAnswersNothing()
{
    WindowFixture w;
    QVERIFY(w.start());
    QWindow *window = w.form->windowHandle();
    // The press is on choice 1 and the release on choice 3, 1400 twips lower. Neither control gets
    // a whole click, so nothing is answered.
    QTest::mousePress(window, Qt::LeftButton, {}, w.windowPoint(1200, 1100));
    QTest::mouseRelease(window, Qt::LeftButton, {}, w.windowPoint(1200, 2500));
    QCOMPARE(w.answers(), 0);
}

// With the real timers: the correct mark shows at once and the feedback
// timer hides it at its second tick, half a second to a second later.
void TestClicks::rightAnswerShowsMarkThatGoesAway()
{
    WindowFixture w;
    QVERIFY(w.start());
    // The click position is taken from the rules' answer, so the click is right whatever the
    // random draws were.
    const int right = w.form->rules().question().answerChoice;
    QWidget *mark = w.control("Image1(0)");

    w.clickAt(1200, 1100 + (right - 1) * 720);
    QCOMPARE(w.form->rules().tally().rightCount, 1);
    // Image1(0) must be up right after the click, while Image1(1) stays hidden.
    QVERIFY(mark->isVisible());
    QVERIFY(!w.control("Image1(1)")->isVisible());
    // Polls for up to two seconds for the feedback timer to hide the mark.
    QTRY_VERIFY_WITH_TIMEOUT(!mark->isVisible(), 2000);
}

QTEST_MAIN(TestClicks)
#include "tst_clicks.moc"
