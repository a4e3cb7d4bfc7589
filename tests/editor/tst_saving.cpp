// Saving through the editor's window: each file in its own encoding, an
// unchanged file byte for byte, new files, characters that Shift-JIS
// cannot hold, and a save that fails.
#include "EditorFixture.h"
#include "Encodings.h"
#include "SmallDisk.h"
#include "quiz/LevelFiles.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

constexpr int Answer = LevelTableModel::Answer;

// Four entries with a comma and a quote in them, laid out as the editor
// writes them.
const QString Written = u"一,イチ\r\n\"雨,あめ\",あめ\r\n\"\"\"引\"\"\",いん\r\n森,もり\r\n"_s;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    // Opened and saved unchanged, or changed and changed back, a file is
    // written byte for byte as it was; changed, it keeps its encoding.
    void eachFileKeepsItsEncoding_data() { addEncodingRows(); }
    void eachFileKeepsItsEncoding()
    {
        QFETCH(LevelFileEncoding, encoding);
        EditorFixture f;
        const QByteArray original = encodedAs(Written, encoding);
        f.folder.writeBytes(1, original);
        QVERIFY(f.open());
        QVERIFY(f.child<QLabel>(1, u"fileDetails"_s)->text().contains(PageReading::encodingName(encoding)));

        QVERIFY(f.window->save());
        QCOMPARE(f.fileBytes(1), original);

        f.type(1, 0, Answer, u"ひとつ"_s);
        f.type(1, 0, Answer, u"イチ"_s);
        QVERIFY(f.page(1)->isModified()); // two changes, not undone
        EditorFixture::press(QKeySequence::Save);
        QCOMPARE(f.fileBytes(1), original);

        f.type(1, 3, Answer, u"き"_s);
        EditorFixture::press(QKeySequence::Save);
        QString changed = Written;
        changed.replace(u"もり"_s, u"き"_s);
        QCOMPARE(f.fileBytes(1), encodedAs(changed, encoding));
    }

    // The shipped files, changed and changed back, are written byte for byte.
    void shippedFilesComeBackByteForByte()
    {
        EditorFixture f(0);
        const QDir data(QStringLiteral(MOJINOMORI_DATA_DIR));
        QList<QByteArray> shipped;
        for (int level = 1; level <= 6; ++level) {
            QFile file(data.filePath(levelFileName(level)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            shipped << file.readAll();
            f.folder.writeBytes(level, shipped.last());
        }
        QVERIFY(f.open());
        for (int level = 1; level <= 6; ++level) {
            const QString answer = f.cell(level, 5, Answer);
            f.type(level, 5, Answer, u"x"_s);
            f.type(level, 5, Answer, answer);
            QVERIFY(f.page(level)->isModified());
        }
        EditorFixture::press(QKeySequence::Save);
        for (int level = 1; level <= 6; ++level) {
            QVERIFY(!f.page(level)->isModified());
            QCOMPARE(f.fileBytes(level), shipped.at(level - 1));
        }
    }

    // A layout the editor does not write (LF, blanks, a trailing comma, no
    // last line end) stays as it is while the page is unchanged; a change
    // writes the file afresh, one entry a line.
    void anOddLayoutStaysUntilAChange()
    {
        EditorFixture f;
        const QByteArray odd = LevelFolder::cp932(u"一,イチ\n 二 , ニ \n\n三,サン,\n四,シ"_s);
        f.folder.writeBytes(1, odd);
        QVERIFY(f.open());
        QVERIFY(f.child<QLabel>(1, u"fileDetails"_s)->text().contains(u"writes it afresh"_s));
        f.type(1, 3, Answer, u"よん"_s);
        EditorFixture::press(QKeySequence::Undo);
        QVERIFY(!f.page(1)->isModified());
        QVERIFY(f.window->save());
        QCOMPARE(f.fileBytes(1), odd);

        f.type(1, 3, Answer, u"よん"_s);
        QVERIFY(!f.child<QLabel>(1, u"fileDetails"_s)->text().contains(u"writes it afresh"_s));
        EditorFixture::press(QKeySequence::Save);
        QCOMPARE(f.fileBytes(1), LevelFolder::cp932(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,よん\r\n"_s));
    }

    // A character Shift-JIS cannot hold is never dropped: the teacher saves
    // the file as UTF-8, or cancels and is shown the cells.
    void aCharacterShiftJisLacksIsNeverLost_data()
    {
        QTest::addColumn<bool>("saveAsUtf8");
        QTest::addRow("save as UTF-8") << true;
        QTest::addRow("cancel") << false;
    }
    void aCharacterShiftJisLacksIsNeverLost()
    {
        QFETCH(bool, saveAsUtf8);
        EditorFixture f;
        const QString text = u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_s;
        f.folder.writeBytes(1, LevelFolder::cp932(text));
        QVERIFY(f.open());
        f.type(1, 2, Answer, u"𠮷"_s);

        MessageBoxAnswer answer =
            saveAsUtf8 ? MessageBoxAnswer::named(u"saveAsUtf8Button"_s) : MessageBoxAnswer::button(QMessageBox::Cancel);
        EditorFixture::press(QKeySequence::Save);
        QVERIFY(answer.answered);
        QCOMPARE(answer.name, u"unfitCharactersQuestion"_s);
        QVERIFY2(answer.text.contains(u"\"𠮷\" in the answer of line 3"_s), qPrintable(answer.text));

        QString changed = text;
        changed.replace(u"サン"_s, u"𠮷"_s);
        if (saveAsUtf8) {
            QCOMPARE(f.fileBytes(1), changed.toUtf8());
            QVERIFY(!f.page(1)->isModified());
            QVERIFY(f.child<QLabel>(1, u"fileDetails"_s)->text().contains(u"UTF-8"_s));
            // From now on the file is UTF-8: the next save asks nothing.
            f.type(1, 3, Answer, u"𠮷"_s);
            EditorFixture::press(QKeySequence::Save);
            QCOMPARE(f.fileBytes(1), QString(changed).replace(u"シ"_s, u"𠮷"_s).toUtf8());
        } else {
            QCOMPARE(f.fileBytes(1), LevelFolder::cp932(text));
            QVERIFY(f.page(1)->isModified());
            QCOMPARE(f.table(1)->currentIndex(), f.model(1)->index(2, Answer));
            QCOMPARE(f.table(1)->selectionModel()->selectedIndexes(), QModelIndexList{f.model(1)->index(2, Answer)});
        }
    }

    void theQuestionNamesAtMostEightCells()
    {
        EditorFixture f;
        QVERIFY(f.open());
        for (int row = 0; row < 10; ++row)
            f.model(1)->setData(f.model(1)->index(row, Answer), u"é"_s);
        MessageBoxAnswer answer = MessageBoxAnswer::button(QMessageBox::Cancel);
        QVERIFY(!f.window->save());
        QVERIFY(answer.answered);
        QVERIFY2(answer.text.contains(u"line 8"_s) && !answer.text.contains(u"line 9"_s)
                     && answer.text.contains(u"and 2 more cells"_s),
                 qPrintable(answer.text));
        QCOMPARE(f.table(1)->selectionModel()->selectedIndexes().size(), 10);
    }

    // A missing file is an empty page, saved as a new file: Shift-JIS when
    // everything fits, UTF-8 without asking when not.
    void aMissingFileIsSavedAsANewOne_data()
    {
        QTest::addColumn<QString>("lastAnswer");
        QTest::addColumn<bool>("shiftJis");
        QTest::addRow("fits Shift-JIS") << u"よし"_s << true;
        QTest::addRow("needs UTF-8") << u"𠮷"_s << false;
    }
    void aMissingFileIsSavedAsANewOne()
    {
        QFETCH(QString, lastAnswer);
        QFETCH(bool, shiftJis);
        EditorFixture f;
        QVERIFY(QFile::remove(f.folder.path(5)));
        QVERIFY(f.open());
        QCOMPARE(f.model(5)->rowCount(), 0);
        QVERIFY(f.child<QLabel>(5, u"fileDetails"_s)->text().contains(u"a new file"_s));

        const QString rows = u"一\tイチ\n二\tニ\n三\tサン\n吉\t"_s + lastAnswer + u'\n';
        QGuiApplication::clipboard()->setText(rows);
        f.showLevel(5);
        f.table(5)->setFocus();
        EditorFixture::press(QKeySequence::Paste);
        QCOMPARE(f.model(5)->rowCount(), 4);

        MessageBoxAnswer unexpected = MessageBoxAnswer::button(QMessageBox::Cancel);
        EditorFixture::press(QKeySequence::Save);
        QVERIFY(!unexpected.answered);
        const QString text = u"一,イチ\r\n二,ニ\r\n三,サン\r\n吉,"_s + lastAnswer + u"\r\n"_s;
        QCOMPARE(f.fileBytes(5), shiftJis ? LevelFolder::cp932(text) : text.toUtf8());
        QVERIFY(f.child<QLabel>(5, u"fileDetails"_s)->text().contains(shiftJis ? u"Shift-JIS"_s : u"UTF-8"_s));
        QVERIFY(!f.page(5)->isModified());
    }

    // A missing page left empty is no file to write.
    void anUntouchedMissingFileStaysMissing()
    {
        EditorFixture f;
        QVERIFY(QFile::remove(f.folder.path(5)));
        QVERIFY(f.open());
        f.type(1, 0, Answer, u"x"_s);
        QVERIFY(f.window->save());
        QVERIFY(!QFile::exists(f.folder.path(5)));
    }

    // Saving a page the quiz would refuse asks first, with the reason and
    // what a child would see; where earlier levels have entries to review,
    // it offers them.
    void aPageTheQuizRefusesAsksBeforeSaving_data()
    {
        QTest::addColumn<QString>("choice");   // the button; empty: cancel
        QTest::addColumn<int>("savedEntries"); // 0: nothing saved
        QTest::addRow("cancel") << QString() << 0;
        QTest::addRow("save all the same") << u"saveRefusedButton"_s << 3;
        QTest::addRow("add review entries") << u"addReviewButton"_s << 4;
    }
    void aPageTheQuizRefusesAsksBeforeSaving()
    {
        QFETCH(QString, choice);
        QFETCH(int, savedEntries);
        EditorFixture f;
        const QString three = u"一,イチ\r\n二,ニ\r\n三,サン\r\n"_s;
        f.folder.writeBytes(2, LevelFolder::cp932(three));
        QVERIFY(f.open());
        f.type(2, 2, Answer, u"みっつ"_s);

        MessageBoxAnswer answer = MessageBoxAnswer::namedOrCancel(choice);
        QCOMPARE(f.window->save(), savedEntries > 0);
        QCOMPARE(answer.names, QStringList{u"refusedPageQuestion"_s});
        for (const QString &part : {u"The quiz will not play Level 2 as it stands: Only 3 entries can be asked"_s,
                                    u"A child who picks Level 2 in the quiz is told that the level file 2gkanji.dat "
                                    u"cannot be used, and the quiz closes."_s})
            QVERIFY2(answer.text.contains(part), qPrintable(answer.text));
        QCOMPARE(f.page(2)->isModified(), savedEntries == 0);
        if (savedEntries == 0) {
            QCOMPARE(f.fileBytes(2), LevelFolder::cp932(three));
            return;
        }
        const LevelEntries saved = PageReading::read(f.fileBytes(2)).entries;
        QCOMPARE(saved.size(), savedEntries);
        QCOMPARE(saved.at(2).answer, u"みっつ"_s);
        if (savedEntries == 4) // the first entry of level 1, for review
            QCOMPARE(saved.at(3), (LevelEntry{u"Aa"_s, u"1"_s}));
    }

    // Play names the levels that would stop the quiz before it starts it.
    void playNamesTheLevelsThatStopTheQuiz_data()
    {
        QTest::addColumn<bool>("playAnyway");
        QTest::addRow("cancel") << false;
        QTest::addRow("play all the same") << true;
    }
    void playNamesTheLevelsThatStopTheQuiz()
    {
        QFETCH(bool, playAnyway);
        int played = 0;
        SetActions actions;
        actions.play = [&played](QWidget *, const QString &) { ++played; };
        EditorFixture f(10, actions);
        f.folder.writeEntries(3, EditorFixture::lettered(3));
        QVERIFY(QFile::remove(f.folder.path(5)));
        QVERIFY(f.open());
        MessageBoxAnswer answer = MessageBoxAnswer::namedOrCancel(playAnyway ? u"playAnywayButton"_s : QString());
        f.action(u"playAction"_s)->trigger();
        QCOMPARE(answer.name, u"refusedLevelsQuestion"_s);
        QVERIFY2(answer.text.contains(u"Level 3 (3gkanji.dat): Only 3 entries can be asked"_s)
                     && answer.text.contains(u"Level 5 (5gkanji.dat): The file does not exist."_s)
                     && !answer.text.contains(u"Level 1"_s),
                 qPrintable(answer.text));
        QCOMPARE(played, playAnyway ? 1 : 0);
    }

    // The folder gone: the file went with it, which is told first; saving
    // the page all the same fails, and says why.
    void aFailedSaveKeepsTheChanges()
    {
        EditorFixture f;
        QVERIFY(f.open());
        f.type(1, 0, Answer, u"x"_s);
        QVERIFY(f.folder.dir().removeRecursively());
        MessageBoxAnswer answer([](QMessageBox *box) -> QAbstractButton * {
            if (auto *overwrite = box->findChild<QAbstractButton *>(u"overwriteButton"_s))
                return overwrite;
            return box->button(QMessageBox::Ok);
        });
        QVERIFY(!f.window->save());
        QCOMPARE(answer.names, (QStringList{u"diskChangedQuestion"_s, u"saveFailedMessage"_s}));
        QVERIFY2(answer.text.contains(u"1gkanji.dat could not be saved: its folder is no longer there"_s),
                 qPrintable(answer.text));
        QVERIFY(f.page(1)->isModified());
        QCOMPARE(f.tabs()->currentWidget(), f.page(1));
    }

    // A full or read-only disk, through the window: the message names the
    // file and the cause, the page keeps every change and stays unsaved,
    // the file keeps its bytes, and the quiz is not started on a set
    // whose save failed.
    void aSaveOntoADiskThatRefusesLosesNothing_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::addRow("full") << false << u"the disk is full"_s;
        QTest::addRow("read-only") << true << u"the disk can only be read, not written to"_s;
    }
    void aSaveOntoADiskThatRefusesLosesNothing()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        SmallDisk disk(256 * 1024);
        if (!disk.mounted)
            QSKIP(qPrintable(disk.whyNot));
        int played = 0;
        SetActions actions;
        actions.play = [&played](QWidget *, const QString &) { ++played; };
        EditorFixture f(0, actions);
        const QString path = disk.dir().filePath(levelFileName(1));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(LevelFolder::cp932(u"一,イチ\r\n二,ニ\r\n三,サン\r\n四,シ\r\n"_s));
        }
        for (int level = 2; level <= 6; ++level)
            QVERIFY(QFile::copy(path, disk.dir().filePath(levelFileName(level))));
        const QByteArray before = fileBytes(path);
        QVERIFY(f.window->openFolder(disk.dir().path()));
        f.window->show();
        f.activate();

        QGuiApplication::clipboard()->setText(QString(u"五\tゴ\n"_s).repeated(2000));
        f.goTo(1, 3, Answer);
        EditorFixture::press(QKeySequence::Paste);
        QCOMPARE(f.model(1)->rowCount(), 2004);
        QVERIFY(readOnly ? disk.setReadOnly(true) : disk.fill(0));

        {
            MessageBoxAnswer answer = MessageBoxAnswer::button(QMessageBox::Ok);
            EditorFixture::press(QKeySequence::Save);
            QTRY_VERIFY(answer.answered);
            QCOMPARE(answer.name, u"saveFailedMessage"_s);
            QVERIFY2(answer.text.contains(QDir::toNativeSeparators(path) + u" could not be saved: "_s + reason),
                     qPrintable(answer.text));
        }
        QCOMPARE(fileBytes(path), before);
        QVERIFY(f.page(1)->isModified());
        QVERIFY(f.window->isWindowModified());
        QCOMPARE(f.model(1)->rowCount(), 2004);

        MessageBoxAnswer save([](QMessageBox *box) -> QAbstractButton * {
            return box->button(box->objectName() == u"saveBeforePlayingQuestion"_s ? QMessageBox::Save
                                                                                   : QMessageBox::Ok);
        });
        f.activate();
        f.action(u"playAction"_s)->trigger();
        QCOMPARE(save.names, (QStringList{u"saveBeforePlayingQuestion"_s, u"saveFailedMessage"_s}));
        QCOMPARE(played, 0);
        QCOMPARE(fileBytes(path), before);
        if (readOnly)
            QVERIFY(disk.setReadOnly(false));
    }
};

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
