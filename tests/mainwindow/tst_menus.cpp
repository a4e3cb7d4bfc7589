// The menu bar: captions, order, placement, visibility and what a pick does.

#include "WindowFixture.h"

#include "TitleWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

namespace {

// Object names of the six level items in level order, so level k is LevelItems[k - 1].
const QStringList LevelItems{"one", "two", "three", "four", "five", "six"};

// Everything a help item could possibly disturb.
struct Snapshot
{
    QStringList texts;
    QList<bool> shown;
    QList<bool> timers;
    int windows = 0;
    bool operator==(const Snapshot &) const = default;
};

// Two snapshots are compared element by element, so a change in any label text, any widget or
// bar-item visibility, any timer state or the count of windows makes them differ.
Snapshot snapshot(const WindowFixture &w)
{
    Snapshot s;
    for (QLabel *label : w.client()->findChildren<QLabel *>())
        s.texts.append(label->text());
    for (QWidget *widget : w.client()->findChildren<QWidget *>())
        s.shown.append(widget->isVisible());
    // Bar items go into the same list after the client widgets, so hiding or showing a level item
    // also changes `shown`.
    for (QAction *item : w.form->menuBar()->actions())
        s.shown.append(item->isVisible());
    for (QTimer *timer : w.form->findChildren<QTimer *>())
        s.timers.append(timer->isActive());
    for (QWidget *top : QApplication::topLevelWidgets())
        s.windows += top->isVisible() && !qobject_cast<QMenu *>(top) ? 1 : 0;
    return s;
}

QAction *item(const WindowFixture &w, const QString &name)
{
    // Yields null when no QAction under the form has that object name; items() checks for that,
    // the other tests use the result directly.
    return w.form->findChild<QAction *>(name);
}

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void barOrderAndPlacement();
    void helpItemsDoNothing_data();
    void helpItemsDoNothing();
    void levelStartHidesItemsAbove_data();
    void levelStartHidesItemsAbove();
    void levelItemWorksByClickWhileChoicesAreDisabled();
    void titleItemOpensTheTitleWindow();
};

void TestMenus::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("container"); // the menu that holds it, or "bar"
    QTest::addColumn<int>("position");

    // Each row gives an item's object name, its exact caption, the object name of what holds it
    // and its index among that holder's actions, so menu stands first on the bar and tit first
    // inside menu.
    QTest::addRow("menu") << "menu"
                          << "メニュー"
                          << "bar" << 0;
    QTest::addRow("tit") << "tit"
                         << "タイトル"
                         << "menu" << 0;
    QTest::addRow("owaru") << "owaru"
                           << "終了"
                           << "menu" << 1;
    // Half-width katakana, then a full-width digit.
    QTest::addRow("one") << "one"
                         << "\uFF9A\uFF8D\uFF9E\uFF99\uFF11"
                         << "bar" << 1;
    QTest::addRow("two") << "two"
                         << "ﾚﾍﾞﾙ２"
                         << "bar" << 2;
    QTest::addRow("three") << "three"
                           << "ﾚﾍﾞﾙ３"
                           << "bar" << 3;
    QTest::addRow("four") << "four"
                          << "ﾚﾍﾞﾙ４"
                          << "bar" << 4;
    QTest::addRow("five") << "five"
                          << "ﾚﾍﾞﾙ５"
                          << "bar" << 5;
    QTest::addRow("six") << "six"
                         << "ﾚﾍﾞﾙ６"
                         << "bar" << 6;
    QTest::addRow("herupu") << "herupu"
                            << "ヘルプ"
                            << "bar" << 7;
    QTest::addRow("kotokuri") << "kotokuri"
                              << "言葉の上をクリックします"
                              << "herupu" << 0;
    QTest::addRow("setumei") << "setumei"
                             << "60問正解で新たな学年の問題にちょうせんできます"
                             << "herupu" << 1;
    QTest::addRow("jk") << "jk"
                        << "10問ごとにボーナス得点があります"
                        << "herupu" << 2;
    QTest::addRow("huj") << "huj"
                         << "２回つづけてまちがえるとﾚﾍﾞﾙが下がります"
                         << "herupu" << 3;
    // The caption is forty-four hyphens; items() checks that length separately.
    QTest::addRow("kiy") << "kiy"
                         << "--------------------------------------------"
                         << "herupu" << 4;
    // The empty caption is never compared: items() only requires the real one to be non-empty and
    // on one line.
    QTest::addRow("sakusha") << "sakusha"
                             << ""
                             << "herupu" << 5;
}

void TestMenus::items()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, container);
    QFETCH(int, position);

    // No start() call: the items are checked as they exist right after construction.
    WindowFixture w;
    QAction *action = item(w, name);
    QVERIFY2(action, qPrintable(name));
    if (name == "sakusha")
        QVERIFY(!action->text().isEmpty() && !action->text().contains('\n'));
    else
        QCOMPARE(action->text(), caption);
    if (name == "kiy")
        QCOMPARE(action->text().size(), 44);

    // A container other than "bar" is found as the QMenu whose object name equals it, such as
    // "herupu" for the help items.
    const QList<QAction *> siblings =
        container == "bar" ? w.form->menuBar()->actions() : w.form->findChild<QMenu *>(container)->actions();
    QCOMPARE(siblings.indexOf(action), position);

    QVERIFY(action->isVisible());
    QVERIFY(action->isEnabled());
    QVERIFY(!action->isCheckable());
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(!action->isSeparator());
    // An ampersand in a Qt action text marks an access key, so none may appear.
    QVERIFY2(!action->text().contains('&'), "no access keys");
    // Exactly the two container items open submenus; every other item acts directly when picked.
    const bool opensSubmenu = name == "menu" || name == "herupu";
    QCOMPARE(action->menu() != nullptr, opensSubmenu);
}

// All eight items stand on the bar, in reading order even when the bar
// needs two rows at this width.
void TestMenus::barOrderAndPlacement()
{
    WindowFixture w;
    QVERIFY(w.start());
    QMenuBar *bar = w.form->menuBar();
    // The geometry checks below rely on the bar drawing its own items, so a native bar fails here.
    QVERIFY(!bar->isNativeMenuBar());

    QList<QAction *> placed = bar->actions();
    QCOMPARE(placed.size(), 8);
    for (QAction *action : placed)
        QVERIFY2(!bar->actionGeometry(action).isEmpty(), qPrintable(action->objectName()));
    QList<QAction *> reading = placed;
    // Sorts by row first, then by x within a row; if wrapping put "five" at the left of a second
    // row, its larger y sorts it after "four", and the result must still equal the bar's own
    // order.
    std::stable_sort(reading.begin(), reading.end(), [bar](QAction *a, QAction *b) {
        const QRect ra = bar->actionGeometry(a), rb = bar->actionGeometry(b);
        return ra.y() != rb.y() ? ra.y() < rb.y() : ra.x() < rb.x();
    });
    QCOMPARE(reading, placed);

    // Nothing of the bar lies over the client area.
    QVERIFY(bar->geometry().bottom() < w.client()->geometry().top());
}

void TestMenus::helpItemsDoNothing_data()
{
    QTest::addColumn<QString>("name");
    // The two bar items that only open submenus are included, since triggering them must change
    // nothing either.
    for (const char *name : {"kotokuri", "setumei", "jk", "huj", "kiy", "sakusha", "herupu", "menu"})
        QTest::addRow("%s", name) << name;
}

void TestMenus::helpItemsDoNothing()
{
    QFETCH(QString, name);

    WindowFixture w;
    QVERIFY(w.start());
    const Snapshot before = snapshot(w);
    const QuizRules &rules = w.form->rules();
    const int level = rules.levels().level();
    const int asked = rules.levels().questionsAsked();
    const Question question = rules.question();
    const Tally tally = rules.tally();

    item(w, name)->trigger();
    // Lets queued work from the trigger run before the state is compared.
    QCoreApplication::processEvents();

    QVERIFY(snapshot(w) == before);
    QCOMPARE(rules.levels().level(), level);
    QCOMPARE(rules.levels().questionsAsked(), asked);
    // The question is compared by its asked entry and its alternatives rather than as a whole.
    QCOMPARE(rules.question().askedEntry, question.askedEntry);
    QCOMPARE(rules.question().alternatives, question.alternatives);
    QVERIFY(rules.tally() == tally);
    QVERIFY(!w.form->hasFailed());
}

void TestMenus::levelStartHidesItemsAbove_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown"); // one … six, 1 = shown

    QTest::addRow("one") << 1 << "100000";
    QTest::addRow("two") << 2 << "110000";
    QTest::addRow("three") << 3 << "111000";
    QTest::addRow("four") << 4 << "111100";
    QTest::addRow("five") << 5 << "111110";
    QTest::addRow("six") << 6 << "111111";
}

void TestMenus::levelStartHidesItemsAbove()
{
    QFETCH(int, level);
    QFETCH(QString, shown);

    WindowFixture w;
    QVERIFY(w.start());
    QMenuBar *bar = w.form->menuBar();
    item(w, LevelItems[level - 1])->trigger();

    QCOMPARE(w.form->rules().levels().level(), level);
    // The first three characters of Label2(1) carry the level, so level 3 expects "L3A".
    QCOMPARE(w.label("Label2(1)")->text().left(3), QStringLiteral("L%1A").arg(level));

    QString pattern;
    for (const QString &name : LevelItems) {
        QAction *action = item(w, name);
        pattern += action->isVisible() ? '1' : '0';
        // isLevelItemShown takes the 1-based level, hence the list index plus one.
        QCOMPARE(w.form->isLevelItemShown(LevelItems.indexOf(name) + 1), action->isVisible());
        // A hidden item takes no place on the bar and cannot be hit.
        QCOMPARE(bar->actionGeometry(action).isEmpty(), !action->isVisible());
    }
    QCOMPARE(pattern, shown);
    // Every fourth pixel of the bar is probed; any item found under a point must be a visible one.
    for (int y = 0; y < bar->height(); y += 4) {
        for (int x = 0; x < bar->width(); x += 4) {
            QAction *hit = bar->actionAt(QPoint(x, y));
            QVERIFY(!hit || hit->isVisible());
        }
    }
}

// During a bonus draw the choices are disabled but the menus work: a real
// click on a level item of the bar starts that level.
void TestMenus::levelItemWorksByClickWhileChoicesAreDisabled()
{
    WindowFixture w;
    QVERIFY(w.start());
    // Disabling all choice labels, numbered 1 to ChoiceCount, puts the window in the state a bonus
    // draw leaves it in.
    for (int k = 1; k <= Question::ChoiceCount; ++k)
        w.form->setLabelEnabled(choiceLabel(k), false);

    QMenuBar *bar = w.form->menuBar();
    // The item's centre is mapped from bar to form coordinates, since the click goes to the form's
    // window and the bar's own hit test must pick the item.
    const QPoint onTwo = bar->mapTo(w.form, bar->actionGeometry(item(w, "two")).center());
    QTest::mouseClick(w.form->windowHandle(), Qt::LeftButton, {}, onTwo);
    // QTRY_COMPARE gives the delivered click time to reach the action.
    QTRY_COMPARE(w.form->rules().levels().level(), 2);
    QCOMPARE(w.label("Label9")->text(), QStringLiteral("レベル２"));
    QVERIFY(!w.label("Label2(1)")->isEnabled()); // a level start leaves the draw alone
}

void TestMenus::titleItemOpensTheTitleWindow()
{
    WindowFixture w;
    QVERIFY(w.start());
    item(w, "tit")->trigger();

    TitleWindow *title = TitleWindow::instance();
    QVERIFY(title);
    QVERIFY(title->isLoaded());
    QVERIFY(title->window()->isVisible());
    // The main window goes on ticking beside it.
    QVERIFY(w.timer("Timer1")->isActive());
    QVERIFY(w.timer("Timer4")->isActive());
    // Closed at the end so the title window does not stay open after this test.
    title->window()->close();
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
