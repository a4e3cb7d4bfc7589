// What a screen reader finds in both windows, asked through QAccessible as
// an assistive technology asks: the windows' names, a name for every
// picture, the prompt and the choices read as their text, and choices that
// can be pressed without a mouse.

#include "WindowFixture.h"

#include "title/TitleWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

QWidget *titleWindow()
{
    TitleWindow *title = TitleWindow::instance();
    return title ? title->window() : nullptr;
}

// What the player sees and what the rules hold after an answer, to compare
// an answer given one way with the same answer given another.
QStringList snapshot(const WindowFixture &w)
{
    QStringList seen;
    for (const char *name : {"Label1", "Label2(1)", "Label2(2)", "Label2(3)", "Label4(0)", "Label4(1)", "Label6(0)",
                             "Label6(1)", "Label7", "Label8", "Label9"})
        seen.append(QStringLiteral("%1=%2").arg(QLatin1String(name), w.label(name)->text()));
    for (const char *name : {"Image1(0)", "Image1(1)", "Image2"})
        seen.append(
            QStringLiteral("%1 %2").arg(QLatin1String(name), w.control(name)->isVisible() ? "shown" : "hidden"));
    const QuizRules &rules = w.form->rules();
    const Tally &t = rules.tally();
    for (int value : {int(t.rightCount), int(t.wrongCount), int(t.score), int(rules.question().askedEntry),
                      int(rules.question().answerChoice), int(t.missStreak), int(t.bonusStreak),
                      int(rules.levels().questionsAsked())})
        seen.append(QString::number(value));
    return seen;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowsAreNamed();
    void picturesAreNamedGraphics_data();
    void picturesAreNamedGraphics();
    void everyControlSaysSomething();
    void promptAndChoicesReadTheirText();
    void labelsSayWhatTheyCount_data();
    void labelsSayWhatTheyCount();
    void pressingAChoiceAnswersLikeAClick_data();
    void pressingAChoiceAnswersLikeAClick();
    void disabledChoiceCannotBePressed();
};

void TestAccessibility::cleanup()
{
    if (QWidget *window = titleWindow())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAccessibility::windowsAreNamed()
{
    WindowFixture w;
    QVERIFY(w.start());
    QAccessibleInterface *main = accessible(w.form);
    QVERIFY(main);
    QCOMPARE(main->role(), QAccessible::Window);
    QCOMPARE(main->text(QAccessible::Name), QStringLiteral("もじのもり"));
    QVERIFY(!main->text(QAccessible::Description).isEmpty());

    w.form->openTitle();
    QAccessibleInterface *title = accessible(titleWindow());
    QVERIFY(title);
    QCOMPARE(title->role(), QAccessible::Window);
    QCOMPARE(title->text(QAccessible::Name), QStringLiteral("著作権"));
}

void TestAccessibility::picturesAreNamedGraphics_data()
{
    QTest::addColumn<bool>("titleWindow");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::addRow("correct mark") << false << "Image1(0)"
                                  << "正解";
    QTest::addRow("wrong mark") << false << "Image1(1)"
                                << "まちがい";
    QTest::addRow("rocket") << false << "Image2"
                            << "ロケット";
    QTest::addRow("corner picture") << false << "corner"
                                    << "背景";
    QTest::addRow("banner") << true << "Picture7"
                            << "かんじクイズ　もじのもり";
    QTest::addRow("first ball") << true << "Picture8(0)"
                                << "ボール";
    QTest::addRow("last ball") << true << "Picture8(10)"
                               << "ボール";
    QTest::addRow("globe") << true << "Picture8(11)"
                           << "地球";
}

void TestAccessibility::picturesAreNamedGraphics()
{
    QFETCH(bool, titleWindow);
    QFETCH(QString, control);
    QFETCH(QString, name);

    WindowFixture w;
    QVERIFY(w.start());
    QWidget *window = w.form;
    if (titleWindow) {
        w.form->openTitle();
        window = ::titleWindow();
        QVERIFY(window);
    }
    QAccessibleInterface *picture = accessible(window->findChild<QWidget *>(control));
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), name);
}

// A control that a screen reader reaches names itself: a label by its text
// (which may be empty for now), anything else by a name of its own. Labels
// that show a picture count as pictures.
void TestAccessibility::everyControlSaysSomething()
{
    WindowFixture w;
    QVERIFY(w.start());
    w.form->openTitle();
    QVERIFY(titleWindow());

    QList<QWidget *> controls = w.client()->findChildren<QWidget *>();
    controls += titleWindow()->findChildren<QWidget *>();
    QVERIFY(controls.size() > 30);
    for (QWidget *control : controls) {
        QAccessibleInterface *iface = accessible(control);
        QVERIFY2(iface, qPrintable(control->objectName()));
        const QString name = iface->text(QAccessible::Name);
        auto *label = qobject_cast<QLabel *>(control);
        if (label && label->pixmap().isNull())
            QCOMPARE(name, label->text());
        else
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + QStringLiteral(" has no name")));
    }
}

void TestAccessibility::promptAndChoicesReadTheirText()
{
    WindowFixture w;
    QVERIFY(w.start());
    w.form->setLabelText(Label::Prompt, QStringLiteral("雨"));

    QAccessibleInterface *prompt = accessible(w.label("Label1"));
    QVERIFY(prompt);
    QCOMPARE(prompt->role(), QAccessible::StaticText);
    QCOMPARE(prompt->text(QAccessible::Name), QStringLiteral("雨"));

    for (int k = 1; k <= Question::ChoiceCount; ++k) {
        QLabel *label = w.label(QStringLiteral("Label2(%1)").arg(k));
        QAccessibleInterface *choice = accessible(label);
        QVERIFY(choice);
        QCOMPARE(choice->role(), QAccessible::Button);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(choice->text(QAccessible::Name), label->text());
    }

    // The next question is read as it now stands, a reading narrowed to fit
    // its box included.
    const QString reading = QStringLiteral("ショウ・あきなう・あきない");
    w.form->setLabelText(Label::Choice2, reading);
    QVERIFY(w.label("Label2(2)")->font().stretch() < 100);
    QCOMPARE(accessible(w.label("Label2(2)"))->text(QAccessible::Name), reading);
    w.form->setLabelText(Label::Prompt, QString());
    QCOMPARE(prompt->text(QAccessible::Name), QString());
}

void TestAccessibility::labelsSayWhatTheyCount_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");

    QTest::addRow("prompt") << "Label1"
                            << "もんだい";
    QTest::addRow("choice 1") << "Label2(1)"
                              << "こたえ１";
    QTest::addRow("choice 3") << "Label2(3)"
                              << "こたえ３";
    QTest::addRow("score") << "Label8"
                           << "とくてん";
    QTest::addRow("bonus number") << "Label7"
                                  << "ボーナス";
    QTest::addRow("correct count") << "Label4(0)"
                                   << "正解数";
    QTest::addRow("wrong count") << "Label4(1)"
                                 << "まちがいの数";
}

// A bare number means little when read aloud; the description says what it
// counts, while the name stays the text on screen.
void TestAccessibility::labelsSayWhatTheyCount()
{
    QFETCH(QString, control);
    QFETCH(QString, description);

    WindowFixture w;
    QVERIFY(w.start());
    QLabel *label = w.label(control);
    QAccessibleInterface *iface = accessible(label);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->text(QAccessible::Name), label->text());
}

void TestAccessibility::pressingAChoiceAnswersLikeAClick_data()
{
    QTest::addColumn<bool>("right");

    QTest::addRow("right choice") << true;
    QTest::addRow("wrong choice") << false;
}

// The same game answered once by the mouse and once by a screen reader's
// press action ends in the same state.
void TestAccessibility::pressingAChoiceAnswersLikeAClick()
{
    QFETCH(bool, right);

    WindowFixture clicked;
    WindowFixture pressed;
    QVERIFY(clicked.start());
    QVERIFY(pressed.start());
    QCOMPARE(snapshot(pressed), snapshot(clicked));

    const int answerChoice = clicked.form->rules().question().answerChoice;
    const int k = right ? answerChoice : answerChoice % 3 + 1;
    const QString name = QStringLiteral("Label2(%1)").arg(k);

    QTest::mouseClick(clicked.label(name), Qt::LeftButton);
    QCOMPARE(clicked.answers(), 1);

    QAccessibleInterface *choice = accessible(pressed.label(name));
    QVERIFY(choice);
    QAccessibleActionInterface *actions = choice->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(pressed.answers(), 1);
    QCOMPARE(pressed.form->rules().tally().rightCount, right ? 1 : 0);
    QCOMPARE(snapshot(pressed), snapshot(clicked));
}

// During a bonus draw the choices take no clicks; they take no presses
// either, and say so.
void TestAccessibility::disabledChoiceCannotBePressed()
{
    WindowFixture w;
    QVERIFY(w.start());
    w.form->setLabelEnabled(Label::Choice1, false);

    QAccessibleInterface *choice = accessible(w.label("Label2(1)"));
    QVERIFY(choice);
    QVERIFY(choice->state().disabled);
    QAccessibleActionInterface *actions = choice->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.answers(), 0);

    w.form->setLabelEnabled(Label::Choice1, true);
    QVERIFY(!choice->state().disabled);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
