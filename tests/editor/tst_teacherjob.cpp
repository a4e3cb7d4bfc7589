// A year-3 teacher's whole job through the editor's window, offscreen: a new
// empty set, ten kanji pasted from a sheet of kanji and their two readings,
// saved, played and put in the desktop's menu; and how many actions of the
// teacher's that takes.

#include "DesktopSetActions.h"
#include "EditorFixture.h"
#include "EntryLists.h"
#include "SheetDialogAnswer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Ten kanji taught in year 3, their on and kun readings.
struct Kanji
{
    QString kanji;
    QString on;
    QString kun;
};
const QList<Kanji> yearThree = {
    {u"悪"_s, u"アク"_s, u"わるい"_s},     {u"安"_s, u"アン"_s, u"やすい"_s}, {u"暗"_s, u"アン"_s, u"くらい"_s},
    {u"委"_s, u"イ"_s, u"ゆだねる"_s},     {u"育"_s, u"イク"_s, u"そだつ"_s}, {u"飲"_s, u"イン"_s, u"のむ"_s},
    {u"運"_s, u"ウン"_s, u"はこぶ"_s},     {u"泳"_s, u"エイ"_s, u"およぐ"_s}, {u"横"_s, u"オウ"_s, u"よこ"_s},
    {u"温"_s, u"オン"_s, u"あたたかい"_s},
};

// The sheet as a spreadsheet copies it: a header row, then a row a kanji.
QString sheet()
{
    QString text = u"漢字\t音読み\t訓読み\n"_s;
    for (const Kanji &k : yearThree)
        text += k.kanji + u'\t' + k.on + u'\t' + k.kun + u'\n';
    return text;
}

// The level file the quiz reads: a line a kanji, the readings joined with ・.
QByteArray savedLevel()
{
    QString text;
    for (const Kanji &k : yearThree)
        text += k.kanji + u',' + k.on + u'・' + k.kun + u"\r\n"_s;
    return LevelFolder::cp932(text);
}

} // namespace

class TestTeacherJob : public QObject
{
    Q_OBJECT

private slots:
    void yearThreeSetFromASheetToTheMenu()
    {
        QStringList played;
        QStringList inMenu;
        SetActions actions = desktopSetActions();
        actions.play = [&played](QWidget *, const QString &folder) { played << folder; };
        actions.addToMenu = [&inMenu](QWidget *, const QString &folder) { inMenu << folder; };
        actions.removeFromMenu = nullptr;
        actions.isInMenu = [&inMenu](const QString &folder) { return inMenu.contains(folder); };
        actions.recentSetsFile.clear();

        EditorFixture editor(0, std::move(actions));
        editor.window->show();
        editor.activate();

        // Every command the teacher gives, whether from the menu, a button or
        // a shortcut, and every click on a level's tab.
        QStringList commands;
        for (QAction *action : editor.window->findChildren<QAction *>()) {
            connect(action, &QAction::triggered, this, [&commands, action] { commands << action->objectName(); });
        }
        int tabClicks = 0;

        // The set goes into an empty folder the teacher picks.
        QTemporaryDir target;
        QVERIFY(target.isValid());
        FileDialogAnswer chosen(target.path());
        // Any message box is answered: playing a set with empty levels is
        // confirmed, anything else gets its default button and shows below.
        MessageBoxAnswer boxes([](QMessageBox *box) -> QAbstractButton * {
            if (box->objectName() == u"refusedLevelsQuestion")
                return box->findChild<QAbstractButton *>(u"playAnywayButton"_s);
            return box->defaultButton();
        });

        editor.action(u"newEmptySetAction"_s)->trigger();
        QVERIFY(chosen.answered);
        QCOMPARE(QFileInfo(editor.window->folder()).canonicalFilePath(), QFileInfo(target.path()).canonicalFilePath());

        // On to level 3, where the pasted kanji go.
        editor.activate();
        QTabBar *bar = editor.tabs()->tabBar();
        connect(bar, &QTabBar::tabBarClicked, this, [&tabClicks] { ++tabClicks; });
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(editor.tabs()->currentWidget(), editor.page(3));
        QCOMPARE(editor.model(3)->rowCount(), 0);

        // The dialog's own guess is what the teacher wants: the kanji as
        // the question, both readings as the answer, the header left out.
        QGuiApplication::clipboard()->setText(sheet());
        QStringList roles;
        bool headerLeftOut = false;
        SheetDialogAnswer sheetAnswer(true, [&roles, &headerLeftOut](SheetImportDialog *dialog) {
            for (int column = 0; column < 3; ++column) {
                if (auto *role = dialog->findChild<QComboBox *>(u"columnRole%1"_s.arg(column)))
                    roles << role->currentText();
            }
            headerLeftOut = dialog->findChild<QCheckBox *>(u"headerCheck"_s)->isChecked();
        });
        editor.action(u"pasteAction"_s)->trigger();
        QTRY_COMPARE(editor.model(3)->rowCount(), 10);
        QVERIFY(sheetAnswer.answered);
        QCOMPARE(roles, QStringList({u"Question"_s, u"Answer (joined with ・)"_s, u"Answer (joined with ・)"_s}));
        QVERIFY(headerLeftOut);
        QCOMPARE(prompts(editor.model(3)), u"悪 安 暗 委 育 飲 運 泳 横 温"_s);
        QCOMPARE(answers(editor.model(3)).split(u' ').first(), u"アク・わるい"_s);

        editor.action(u"saveAction"_s)->trigger();
        QVERIFY(!editor.page(3)->isModified());
        const QString levelFile = QDir(target.path()).filePath(u"3gkanji.dat"_s);
        QCOMPARE(QFileInfo(editor.page(3)->path()).canonicalFilePath(), QFileInfo(levelFile).canonicalFilePath());
        QFile saved(levelFile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), savedLevel());

        editor.action(u"playAction"_s)->trigger();
        QCOMPARE(played, QStringList{editor.window->folder()});

        editor.action(u"addToMenuAction"_s)->trigger();
        QCOMPARE(inMenu, QStringList{editor.window->folder()});
        QVERIFY(!editor.action(u"addToMenuAction"_s)->isEnabled());

        // The only message box: the other five levels are empty, which the
        // quiz refuses, so playing asks first.
        QCOMPARE(boxes.names, QStringList{u"refusedLevelsQuestion"_s});
        QCOMPARE(commands,
                 QStringList({u"newEmptySetAction"_s, u"pasteAction"_s, u"saveAction"_s, u"playAction"_s,
                              u"addToMenuAction"_s}));

        // The teacher's actions, counted by hand: 1 New empty set, 2 the
        // folder chosen, 3 the level-3 tab, 4 Paste, 5 OK in the sheet
        // dialog, 6 Save, 7 Play, 8 "Play all the same", 9 Add to menu.
        // Copying the sheet in the spreadsheet is not the editor's.
        constexpr int teacherActions = 9;
        const int counted = int(commands.size()) + tabClicks + int(chosen.answered) + int(sheetAnswer.answered)
            + int(boxes.names.size());
        QCOMPARE(counted, teacherActions);
    }
};

QTEST_MAIN(TestTeacherJob)
#include "tst_teacherjob.moc"
