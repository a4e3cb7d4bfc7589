// The editor's reading test on paper, driven through its menu and dialogs:
// the choices made in the dialog reach the pages (read back from the PDF
// with poppler's pdftotext and pdfinfo), the print preview shows the same
// pages, and a save that cannot be made or is cancelled leaves nothing.
#include "EditorFixture.h"
#include "ReadingTest.h"
#include "ReadingTestDialog.h"
#include "SmallDisk.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString SetName = QStringLiteral("3年2組 かんじ");

// Five one-kanji prompts a level, none of them in the set's name, the
// pages' header or the levels' names, so that each found in the text is a
// question of its level.
const QString Kanji = QStringLiteral("山川林森花草竹虫犬貝石糸車町村田畑空雨天気耳足手口目火水金土");

// Level n takes Kanji[(n-1)*5] to Kanji[(n-1)*5+4]; level 2, for instance, takes indices 5–9. The
// answers are all kana, so none of them is picked up by promptsIn().
Entries levelEntries(int level)
{
    Entries entries;
    for (int i = 0; i < 5; ++i)
        entries.append({Kanji.at((level - 1) * 5 + i), QStringLiteral("よみ%1").arg(i + 1)});
    return entries;
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout after 60 s, a crash or a nonzero exit all give empty output. The callers then
    // compare against empty strings and fail instead of hanging.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QString pdfText(const QString &path)
{
    // The "-" argument sends the text to standard output, which run() reads back.
    return QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
}

QString pdfInfo(const QString &path, const QString &field)
{
    const QString text =
        QString::fromUtf8(run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path}));
    // MultilineOption lets ^ and $ match at each "Field: value" line of pdfinfo's output instead
    // of only at the ends of the whole text.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    // With no matching line, captured(1) is empty.
    return line.match(text).captured(1).trimmed();
}

// The prompts in the order the text shows them, the set's kanji only.
QString promptsIn(const QString &text)
{
    QString found;
    for (const QChar c : text) {
        if (Kanji.contains(c))
            found += c;
    }
    return found;
}

// What the pages ask, test then key of each level: the layout's own order.
QString expectedPrompts(const QList<ReadingTest::Level> &levels, const ReadingTest::Options &options)
{
    QString expected;
    for (const ReadingTest::Level &level : levels) {
        QString asked;
        // questions() is given the same options the dialog chose, so a shuffled order here matches
        // the one printed.
        for (const ReadingTest::Entry &entry : ReadingTest::questions(level, options))
            asked += entry.prompt;
        // Each level's prompts appear twice in a row, once on its test page and once on its key.
        expected += asked + asked;
    }
    return expected;
}

// Answers the next reading test dialog as soon as it shows: ticks exactly
// `levels`, picks the paper and the order, keeps what it would lay out,
// and accepts it, or cancels it when `accept` is false.
class ReadingTestDialogAnswer
{
public:
    ReadingTestDialogAnswer(const QList<int> &levels, bool b5, bool shuffled, bool accept = true)
    {
        // The command blocks in the dialog's modal loop, and this timer keeps firing inside that
        // loop. So it polls every 10 ms until the dialog is up.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, levels, b5, shuffled, accept] {
            auto *dialog = qobject_cast<ReadingTestDialog *>(QApplication::activeModalWidget());
            // Ticks before the dialog is the active modal widget, or before it is shown, do
            // nothing and wait for the next one.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopping first makes the dialog answered once only, even if another modal window
            // shows later.
            m_timer.stop();
            answered = true;
            for (int level = 1; level <= 6; ++level) {
                auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("levelCheckBox%1").arg(level));
                // QVERIFY here returns from the lambda only, but the failure is still recorded for
                // the running test.
                QVERIFY(box);
                if (box->isChecked())
                    initiallyTicked.append(level);
                // The box's state is recorded before any click. Only boxes whose state differs
                // from the wanted one are clicked, so the ticks end up exactly at `levels`
                // whatever the dialog preselected.
                if (box->isChecked() != levels.contains(level))
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            }
            const auto click = [dialog](const char *name) {
                auto *button = dialog->findChild<QRadioButton *>(QString::fromLatin1(name));
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
            };
            click(b5 ? "b5Button" : "a4Button");
            click(shuffled ? "shuffledButton" : "fileOrderButton");
            // These are read after the clicks, so they hold the final choices that a later savePdf
            // call or an expected-prompts check can reuse.
            chosen = dialog->levels();
            options = dialog->options();
            // When Ok is disabled the dialog is rejected even if `accept` is true, so a dialog
            // with nothing ticked ends cancelled.
            okEnabled = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
            if (accept && okEnabled)
                dialog->accept();
            else
                dialog->reject();
        });
        m_timer.start();
    }

    bool answered = false;
    bool okEnabled = false;
    QList<int> initiallyTicked;
    QList<ReadingTest::Level> chosen;
    ReadingTest::Options options;

private:
    QTimer m_timer;
};

// Looks at the print preview once it shows: its page count, then closes it.
class PreviewAnswer
{
public:
    PreviewAnswer()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview || !preview->isVisible())
                return;
            auto *widget = preview->findChild<QPrintPreviewWidget *>();
            // A preview that reports no pages yet is left alone until a later tick.
            if (!widget || widget->pageCount() == 0)
                return; // still painting
            m_timer.stop();
            answered = true;
            pageCount = widget->pageCount();
            // Rejecting closes the preview without printing.
            preview->reject();
        });
        m_timer.start();
    }

    bool answered = false;
    int pageCount = 0;

private:
    QTimer m_timer;
};

// The files left in a folder, its subfolders' too.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    // Hidden entries are included, and subfolders are walked recursively, so any file left
    // anywhere in the folder is caught.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isDir())
            files += filesIn(info.filePath());
        else
            files += info.filePath();
    }
    return files;
}

} // namespace

class TestReadingTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choicesReachThePdf_data();
    void choicesReachThePdf();
    void unsavedEditsArePrinted();
    void noLevelTickedCannotGoOn();
    void previewShowsThePagesOfThePdf_data();
    void previewShowsThePagesOfThePdf();
    void unwritablePathSaysSoAndLeavesNothing_data();
    void unwritablePathSaysSoAndLeavesNothing();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void commandsWaitForAFolder();

private:
    // Opens the editor on a set named SetName, its six levels from levelEntries().
    void openSet();
    // The Save as PDF command, answered by the dialog and then the file dialog.
    void saveAsPdf(const QString &path);

    std::unique_ptr<EditorFixture> m_editor;
    QString m_set;
    std::unique_ptr<QTemporaryDir> m_outDir; // where the PDFs go, empty at each test's start
    QDir m_out;
};

void TestReadingTestDialog::initTestCase()
{
    // Fails the whole case at once when either poppler tool is not on PATH, since every PDF check
    // depends on them.
    for (const char *tool : {"pdftotext", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing (poppler-utils)").arg(QString::fromLatin1(tool))));
    }
}

void TestReadingTestDialog::init()
{
    // A fresh temporary folder for each test keeps one test's PDFs out of the next test's checks
    // for leftover files.
    m_outDir = std::make_unique<QTemporaryDir>();
    m_out = QDir(m_outDir->path());
    m_editor = std::make_unique<EditorFixture>(0);
    openSet();
}

void TestReadingTestDialog::cleanup()
{
    m_editor.reset();
    m_outDir.reset();
}

void TestReadingTestDialog::openSet()
{
    // The set's folder is named SetName, which the dialog is expected to take as the title.
    m_set = m_editor->folder.dir().filePath(SetName);
    QVERIFY(QDir().mkpath(m_set));
    for (int level = 1; level <= 6; ++level) {
        m_editor->folder.writeEntries(level, levelEntries(level));
        // Each level file is written through the fixture's folder, then moved into the set's
        // folder under levelFileName(level).
        QVERIFY(QFile::rename(m_editor->folder.path(level), QDir(m_set).filePath(levelFileName(level))));
    }
    QVERIFY(m_editor->window->openFolder(m_set));
    m_editor->window->show();
    m_editor->activate();
}

void TestReadingTestDialog::choicesReachThePdf_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<bool>("b5");
    QTest::addColumn<bool>("shuffled");
    QTest::addColumn<QString>("pageSize"); // as pdfinfo names it

    QTest::addRow("the current level, A4, the file's order") << 3 << QList<int>{3} << false << false << "A4";
    // pdfinfo gives B5 as points, not by name.
    QTest::addRow("two levels, B5") << 1 << QList<int>{2, 5} << true << false << "516 x 729 pts";
    QTest::addRow("all six, shuffled") << 6 << QList<int>{1, 2, 3, 4, 5, 6} << false << true << "A4";
    QTest::addRow("the current and another, B5, shuffled") << 4 << QList<int>{1, 4} << true << true << "516 x 729 pts";
}

void TestReadingTestDialog::choicesReachThePdf()
{
    QFETCH(int, current);
    QFETCH(QList<int>, levels);
    QFETCH(bool, b5);
    QFETCH(bool, shuffled);
    QFETCH(QString, pageSize);

    m_editor->showLevel(current);
    const QString path = m_out.filePath(QStringLiteral("test.pdf"));
    ReadingTestDialogAnswer dialog(levels, b5, shuffled);
    FileDialogAnswer file(path);
    m_editor->action(QStringLiteral("savePdfAction"))->trigger();
    QVERIFY(dialog.answered);
    QVERIFY(file.answered);
    // On opening, the dialog ticks only the level being shown.
    QCOMPARE(dialog.initiallyTicked, QList<int>{current});

    // The dialog's choices, as the layout takes them.
    QCOMPARE(dialog.chosen.size(), levels.size());
    for (qsizetype i = 0; i < levels.size(); ++i) {
        QCOMPARE(dialog.chosen.at(i).name, LevelPage::title(levels.at(i)));
        QCOMPARE(dialog.chosen.at(i).entries.size(), 5);
        // The first prompt of each chosen level is Kanji[(level-1)*5]; level 5, for instance,
        // starts at index 20.
        QCOMPARE(dialog.chosen.at(i).entries.constFirst().prompt, Kanji.at(qsizetype(levels.at(i) - 1) * 5));
    }
    QCOMPARE(dialog.options.paper, b5 ? ReadingTest::Paper::B5 : ReadingTest::Paper::A4);
    // A seed is present exactly when shuffling was chosen.
    QCOMPARE(dialog.options.shuffleSeed.has_value(), shuffled);
    QCOMPARE(dialog.options.title, SetName);

    // The PDF: the chosen levels' prompts in the order chosen, the set's
    // name as its title and on the pages, the paper chosen.
    QVERIFY(QFileInfo::exists(path));
    const QString text = pdfText(path);
    // The whole ordered string of kanji is compared, so a missing, extra or misordered question
    // fails the check.
    QCOMPARE(promptsIn(text), expectedPrompts(dialog.chosen, dialog.options));
    QVERIFY(text.contains(SetName));
    for (const int level : levels)
        QVERIFY2(text.contains(LevelPage::title(level)), qPrintable(LevelPage::title(level)));
    if (shuffled)
        QVERIFY2(text.contains(QString::number(*dialog.options.shuffleSeed)), "the key names the shuffle");
    QCOMPARE(pdfInfo(path, QStringLiteral("Title")), SetName);
    QVERIFY2(pdfInfo(path, QStringLiteral("Page size")).contains(pageSize),
             qPrintable(pdfInfo(path, QStringLiteral("Page size"))));
}

void TestReadingTestDialog::unsavedEditsArePrinted()
{
    // A prompt typed over, not saved: the page shows it, so the paper does.
    m_editor->type(2, 0, 0, QStringLiteral("気"));
    QVERIFY(m_editor->page(2)->isModified());
    const QString path = m_out.filePath(QStringLiteral("edited.pdf"));
    ReadingTestDialogAnswer dialog({2}, false, false);
    FileDialogAnswer file(path);
    m_editor->action(QStringLiteral("savePdfAction"))->trigger();
    QVERIFY(file.answered);
    // The typed prompt replaces row 0 of level 2 (index 5), and the other four follow from index
    // 6.
    const QString asked = QStringLiteral("気") + Kanji.mid(6, 4); // level 2's, the first typed over
    QCOMPARE(promptsIn(pdfText(path)), asked + asked);
    // The page is still modified after printing, so printing saved nothing.
    QVERIFY2(m_editor->page(2)->isModified(), "printing saves nothing");
}

void TestReadingTestDialog::noLevelTickedCannotGoOn()
{
    ReadingTestDialogAnswer dialog({}, false, false);
    FileDialogAnswer file(m_out.filePath(QStringLiteral("none.pdf")));
    m_editor->action(QStringLiteral("savePdfAction"))->trigger();
    QVERIFY(dialog.answered);
    // With nothing ticked, Ok stays disabled, the dialog is rejected, and the file dialog never
    // appears.
    QVERIFY(!dialog.okEnabled);
    QVERIFY(!file.answered);
    QVERIFY(filesIn(m_out.path()).isEmpty());
}

void TestReadingTestDialog::previewShowsThePagesOfThePdf_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<bool>("b5");
    QTest::addRow("one level, A4") << QList<int>{1} << false;
    QTest::addRow("three levels, B5") << QList<int>{1, 3, 6} << true;
}

void TestReadingTestDialog::previewShowsThePagesOfThePdf()
{
    QFETCH(QList<int>, levels);
    QFETCH(bool, b5);

    ReadingTestDialogAnswer dialog(levels, b5, false);
    PreviewAnswer preview;
    m_editor->action(QStringLiteral("printAction"))->trigger();
    QVERIFY(dialog.answered);
    QVERIFY(preview.answered);

    // The same choices saved by the layout itself: as many pages.
    const QString path = m_out.filePath(QStringLiteral("same.pdf"));
    // A false return is taken as success here.
    QVERIFY(!ReadingTest::savePdf(path, dialog.chosen, dialog.options));
    QCOMPARE(preview.pageCount, pdfInfo(path, QStringLiteral("Pages")).toInt());
    // Each level needs at least a test page and a key page.
    QCOMPARE_GE(preview.pageCount, 2 * levels.size()); // a test and a key each
}

void TestReadingTestDialog::unwritablePathSaysSoAndLeavesNothing_data()
{
    QTest::addColumn<bool>("readOnlyDisk");
    QTest::addColumn<QString>("reason"); // in the teacher's words
    QTest::addRow("a folder that is not there") << false << "there is no such folder";
    QTest::addRow("a read-only disk") << true << "can only be read";
}

void TestReadingTestDialog::unwritablePathSaysSoAndLeavesNothing()
{
    QFETCH(bool, readOnlyDisk);
    QFETCH(QString, reason);

    std::unique_ptr<SmallDisk> disk;
    QString folder = m_out.filePath(QStringLiteral("not there"));
    if (readOnlyDisk) {
        // A 256 KiB disk. The test is skipped with the disk's own reason when it cannot be
        // mounted.
        disk = std::make_unique<SmallDisk>(256 * 1024);
        if (!disk->mounted)
            QSKIP(qPrintable(disk->whyNot));
        QVERIFY(disk->setReadOnly(true));
        folder = disk->dir().path();
    }
    // A Japanese file name, which the error message is expected to quote.
    const QString path = QDir(folder).filePath(QStringLiteral("テスト.pdf"));

    ReadingTestDialogAnswer dialog({1}, false, false);
    FileDialogAnswer file(path);
    MessageBoxAnswer message = MessageBoxAnswer::button(QMessageBox::Ok);
    m_editor->action(QStringLiteral("savePdfAction"))->trigger();
    QVERIFY(file.answered);
    QVERIFY(message.answered);
    QCOMPARE(message.name, QStringLiteral("pdfNotSavedMessage"));
    QVERIFY2(message.text.contains(QStringLiteral("テスト.pdf")), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    QVERIFY(!QFileInfo::exists(path));
    // Neither the target folder nor the output folder may keep a partial file.
    QCOMPARE(filesIn(folder), QStringList());
    QCOMPARE(filesIn(m_out.path()), QStringList());
}

void TestReadingTestDialog::cancelLeavesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("acceptChoices");
    QTest::addRow("save: the choices cancelled") << "savePdfAction" << false;
    QTest::addRow("save: the file dialog cancelled") << "savePdfAction" << true;
    QTest::addRow("print: the choices cancelled") << "printAction" << false;
    QTest::addRow("print: the preview closed") << "printAction" << true;
}

void TestReadingTestDialog::cancelLeavesNothing()
{
    QFETCH(QString, command);
    QFETCH(bool, acceptChoices);

    // A snapshot of the set's folder, to check afterwards that cancelling wrote nothing there.
    const QStringList before = filesIn(m_editor->folder.dir().path());
    ReadingTestDialogAnswer dialog({1, 2}, false, true, acceptChoices);
    FileDialogAnswer file({}); // cancels
    PreviewAnswer preview;     // closes without printing
    MessageBoxAnswer message = MessageBoxAnswer::button(QMessageBox::Ok);
    m_editor->action(command)->trigger();
    QVERIFY(dialog.answered);
    // The file dialog is reached only by saving with the choices accepted, and the preview only by
    // printing with them accepted.
    QCOMPARE(file.answered, acceptChoices && command == QStringLiteral("savePdfAction"));
    QCOMPARE(preview.answered, acceptChoices && command == QStringLiteral("printAction"));
    if (preview.answered)
        QCOMPARE_GT(preview.pageCount, 0);
    // Cancelling shows no error message.
    QVERIFY2(!message.answered, qPrintable(message.text));
    QCOMPARE(filesIn(m_editor->folder.dir().path()), before);
    QCOMPARE(filesIn(m_out.path()), QStringList());
    // Cancelling leaves the window unmodified.
    QVERIFY(!m_editor->window->isModified());
}

void TestReadingTestDialog::commandsWaitForAFolder()
{
    // A window with no folder open has both commands disabled, while the fixture's window, which
    // has a set open, has them enabled.
    EditorWindow empty;
    for (const char *name : {"printAction", "savePdfAction"}) {
        auto *action = empty.findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(action);
        QVERIFY2(!action->isEnabled(), name);
        QVERIFY2(m_editor->action(QString::fromLatin1(name))->isEnabled(), name);
    }
    // Print uses the platform's standard Print shortcut.
    QCOMPARE(m_editor->action(QStringLiteral("printAction"))->shortcut(), QKeySequence(QKeySequence::Print));
}

QTEST_MAIN(TestReadingTestDialog)
#include "tst_readingtestdialog.moc"
