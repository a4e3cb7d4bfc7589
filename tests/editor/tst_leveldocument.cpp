// A level file as the editor holds it, without any window: saving onto a
// full or read-only disk keeps the file and the changes, a save replaces
// the file whole, changes made on disk are noticed, and what saving asks.
#include "LevelDocument.h"
#include "LevelFolder.h"
#include "LevelTableModel.h"
#include "SmallDisk.h"
#include "quiz/LevelFileLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LevelDocument::Question)

namespace {

using Status = LevelDocument::SaveResult::Status;
using Question = LevelDocument::Question;
using DiskState = LevelDocument::DiskState;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `count` entries the quiz plays without a word.
LevelEntries lettered(int count, const QString &answerPrefix = {})
{
    LevelEntries entries;
    for (int i = 0; i < count; ++i)
        entries.append({QString(QChar(u'A' + i / 26)) + QChar(u'a' + i % 26), answerPrefix + QString::number(i + 1)});
    return entries;
}

void writeEntries(const QString &path, const LevelEntries &entries)
{
    QString text;
    for (const LevelEntry &entry : entries)
        text += entry.prompt + u',' + entry.answer + u"\r\n"_s;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(LevelFolder::cp932(text)), LevelFolder::cp932(text).size());
}

// A document open on a file of five entries, and what another program
// does to that file.
struct OpenDocument
{
    OpenDocument()
    {
        writeEntries(folder.path(1), lettered(5));
        document.open(folder.dir());
    }
    void edit() { document.model()->setData(document.model()->index(0, LevelTableModel::Answer), u"mine"_s); }
    void changeOutside(bool removed) const
    {
        if (removed)
            QFile::remove(folder.path(1));
        else
            writeEntries(folder.path(1), onDisk());
    }
    [[nodiscard]] static LevelEntries onDisk() { return lettered(7, u"disk"_s); }

    LevelFolder folder;
    LevelDocument document{1};
};

} // namespace

class TestLevelDocument : public QObject
{
    Q_OBJECT

private slots:
    // Whatever stops a save, the file keeps its old bytes and the document
    // every change, and the reason is told in plain words; once the cause
    // is put right, the same document saves.
    void aFailedSaveLosesNothing_data()
    {
        QTest::addColumn<qint64>("freeBytes"); // -1: a read-only disk
        QTest::addColumn<int>("addedRows");
        QTest::addColumn<int>("answerWidth"); // of each row added
        QTest::addColumn<QString>("reason");
        const QString full = u"the disk is full"_s;
        const QString readOnly = u"the disk can only be read, not written to"_s;
        // Below and above the 16 KB that a buffered write holds back.
        QTest::addRow("no room, a page of 2 KB") << qint64(0) << 200 << 1 << full;
        QTest::addRow("no room, a page of 32 KB") << qint64(0) << 1000 << 25 << full;
        QTest::addRow("8 KB free, a page of 12 KB") << qint64(8192) << 1000 << 5 << full;
        QTest::addRow("8 KB free, a page of 32 KB") << qint64(8192) << 1000 << 25 << full;
        QTest::addRow("read-only") << qint64(-1) << 200 << 1 << readOnly;
    }
    void aFailedSaveLosesNothing()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(int, addedRows);
        QFETCH(int, answerWidth);
        QFETCH(QString, reason);
        SmallDisk disk(256 * 1024);
        if (!disk.mounted)
            QSKIP(qPrintable(disk.whyNot));
        const QString path = disk.dir().filePath(u"1gkanji.dat"_s);
        writeEntries(path, lettered(10));
        const QByteArray before = fileBytes(path);

        LevelDocument document(1);
        document.open(disk.dir());
        document.model()->insertEntries(10, lettered(addedRows, QString(answerWidth, u'x')), u"Paste rows"_s);
        QVERIFY(freeBytes < 0 ? disk.setReadOnly(true) : disk.fill(freeBytes));

        const LevelDocument::SaveResult result = document.save();
        QCOMPARE(result.status, Status::Failed);
        QCOMPARE(result.failure, reason);
        QCOMPARE(fileBytes(path), before);
        QVERIFY(document.isModified());
        QCOMPARE(document.model()->rowCount(), 10 + addedRows);
        QCOMPARE(QDir(disk.dir()).entryList(QDir::Files | QDir::Hidden).size(), freeBytes < 0 ? 1 : 2);

        if (freeBytes < 0)
            QVERIFY(disk.setReadOnly(false));
        else
            disk.empty();
        QCOMPARE(document.save().status, Status::Saved);
        QVERIFY(!document.isModified());
        QCOMPARE(fileBytes(path), LevelText::encode(document.model()->entries(), LevelFileEncoding::ShiftJis).bytes);
    }

    // A save puts a new file in the old one's place: a reader that opened
    // the file before goes on reading the old bytes to their end.
    void aSaveReplacesTheFileWhole()
    {
        LevelFolder folder;
        folder.writeEntries(1, {{u"一"_s, u"イチ"_s}, {u"二"_s, u"ニ"_s}, {u"三"_s, u"サン"_s}, {u"四"_s, u"シ"_s}});
        const QByteArray before = fileBytes(folder.path(1));
        LevelDocument document(1);
        document.open(folder.dir());
        QFile reader(folder.path(1));
        QVERIFY(reader.open(QIODevice::ReadOnly));
        struct stat old
        {};
        QCOMPARE(::stat(QFile::encodeName(folder.path(1)).constData(), &old), 0);

        document.model()->setData(document.model()->index(0, LevelTableModel::Answer), u"ひとつ"_s);
        QCOMPARE(document.save().status, Status::Saved);

        QCOMPARE(reader.readAll(), before);
        struct stat now
        {};
        QCOMPARE(::stat(QFile::encodeName(folder.path(1)).constData(), &now), 0);
        QVERIFY(now.st_ino != old.st_ino);
        QVERIFY(fileBytes(folder.path(1)).startsWith(LevelFolder::cp932(u"一,ひとつ\r\n"_s)));
    }

    // What saving asks, one question at a time, and what each answer does.
    void saveAsksWhatItCannotDecide_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("changedOutside");
        QTest::addColumn<Question>("question");
        QTest::addRow("a playable page") << 10 << u"ok"_s << false << Question::None;
        QTest::addRow("three entries") << 3 << u"ok"_s << false << Question::Refused;
        QTest::addRow("a character Shift-JIS lacks") << 10 << u"𠮷"_s << false << Question::UnfitCharacters;
        QTest::addRow("changed outside") << 10 << u"ok"_s << true << Question::DiskChanged;
    }
    void saveAsksWhatItCannotDecide()
    {
        QFETCH(int, entries);
        QFETCH(QString, answer);
        QFETCH(bool, changedOutside);
        QFETCH(Question, question);
        LevelFolder folder;
        writeEntries(folder.path(1), lettered(entries));
        LevelDocument document(1);
        document.open(folder.dir());
        document.model()->setData(document.model()->index(0, LevelTableModel::Answer), answer);
        if (changedOutside)
            writeEntries(folder.path(1), lettered(entries + 1));
        const QByteArray before = fileBytes(folder.path(1));

        const LevelDocument::SaveResult asked = document.save();
        QCOMPARE(asked.question, question);
        if (question == Question::None) {
            QCOMPARE(asked.status, Status::Saved);
            return;
        }
        QCOMPARE(asked.status, Status::Question);
        QCOMPARE(fileBytes(folder.path(1)), before);
        QVERIFY(document.isModified());
        if (question == Question::Refused)
            QVERIFY2(asked.refusal.contains(u"Only 3 entries"_s), qPrintable(asked.refusal));
        if (question == Question::UnfitCharacters)
            QCOMPARE(asked.unfit, (QList<LevelText::Unfit>{{0, LevelTableModel::Answer, u"𠮷"_s}}));
        if (question == Question::DiskChanged)
            QCOMPARE(asked.disk, DiskState::Changed);

        LevelDocument::Answers answers;
        answers.overwriteDisk = true;
        answers.saveRefused = true;
        answers.saveAsUtf8 = true;
        QCOMPARE(document.save(answers).status, Status::Saved);
        QVERIFY(!document.isModified());
        const LevelEntries saved = document.model()->entries();
        const LevelFileEncoding encoding =
            question == Question::UnfitCharacters ? LevelFileEncoding::Utf8 : LevelFileEncoding::ShiftJis;
        QCOMPARE(fileBytes(folder.path(1)), LevelText::encode(saved, encoding).bytes);
    }

    // A change made by another program is noticed while the document is
    // open: with nothing to lose it is read again; otherwise it waits for
    // the teacher's choice, the changes kept.
    void aChangeOnDiskIsNoticed_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("edited");
        QTest::addRow("changed, nothing edited") << false << false;
        QTest::addRow("changed, edited") << false << true;
        QTest::addRow("removed, nothing edited") << true << false;
        QTest::addRow("removed, edited") << true << true;
    }
    void aChangeOnDiskIsNoticed()
    {
        QFETCH(bool, removed);
        QFETCH(bool, edited);
        OpenDocument open;
        LevelDocument &document = open.document;
        QSignalSpy reloaded(&document, &LevelDocument::reloadedFromDisk);
        QSignalSpy asks(&document, &LevelDocument::diskChanged);
        if (edited)
            open.edit();
        const LevelEntries own = document.model()->entries();
        open.changeOutside(removed);

        // Told by the file system's watch, with no one looking for it.
        QTRY_VERIFY(reloaded.size() + asks.size() > 0);
        if (!removed && !edited) {
            QCOMPARE(reloaded.size(), 1);
            QCOMPARE(document.model()->entries(), OpenDocument::onDisk());
            QVERIFY(!document.isModified());
            QCOMPARE(document.undoStack()->count(), 0);
            QVERIFY(!document.pendingDiskChange());
        } else {
            QCOMPARE(reloaded.size(), 0);
            QVERIFY(document.pendingDiskChange() == (removed ? DiskState::Removed : DiskState::Changed));
            QCOMPARE(document.model()->entries(), own);
        }
    }

    // The teacher's choice: the file on disk, or their own page over it.
    void theTeacherChooses_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("keepOwn");
        QTest::addRow("changed, use the disk's") << false << false;
        QTest::addRow("changed, keep my page") << false << true;
        QTest::addRow("removed, leave it removed") << true << false;
        QTest::addRow("removed, keep my page") << true << true;
    }
    void theTeacherChooses()
    {
        QFETCH(bool, removed);
        QFETCH(bool, keepOwn);
        OpenDocument open;
        LevelDocument &document = open.document;
        open.edit();
        const LevelEntries own = document.model()->entries();
        open.changeOutside(removed);
        document.lookAtDisk();
        QVERIFY(document.pendingDiskChange());

        if (keepOwn) {
            document.keepOwnOverDisk();
            QVERIFY(!document.pendingDiskChange());
            QVERIFY(document.isModified());
            // Asked and answered: saving writes over the file without asking again.
            QCOMPARE(document.save().status, Status::Saved);
            QCOMPARE(fileBytes(open.folder.path(1)), LevelText::encode(own, LevelFileEncoding::ShiftJis).bytes);
        } else {
            document.reload();
            QVERIFY(!document.isModified());
            QCOMPARE(document.model()->entries(), removed ? LevelEntries() : OpenDocument::onDisk());
            QCOMPARE(QFile::exists(open.folder.path(1)), !removed);
        }
    }

    // Two editors on one file: the second to save is told of the first's
    // save, even before the watch has told it; with nothing edited, it
    // follows the first.
    void twoDocumentsOnOneFile()
    {
        LevelFolder folder;
        writeEntries(folder.path(1), lettered(5));
        LevelDocument first(1);
        LevelDocument second(1);
        LevelDocument reader(1);
        first.open(folder.dir());
        second.open(folder.dir());
        reader.open(folder.dir());
        first.model()->setData(first.model()->index(0, LevelTableModel::Answer), u"first"_s);
        second.model()->setData(second.model()->index(1, LevelTableModel::Answer), u"second"_s);

        QCOMPARE(first.save().status, Status::Saved);
        const QByteArray firstSaved = fileBytes(folder.path(1));
        const LevelDocument::SaveResult asked = second.save();
        QCOMPARE(asked.status, Status::Question);
        QCOMPARE(asked.question, Question::DiskChanged);
        QCOMPARE(fileBytes(folder.path(1)), firstSaved);

        QTRY_COMPARE(reader.model()->index(0, LevelTableModel::Answer).data().toString(), u"first"_s);
        QVERIFY(!reader.isModified());
        QTRY_VERIFY(second.pendingDiskChange() == DiskState::Changed);
        QCOMPARE(second.model()->index(1, LevelTableModel::Answer).data().toString(), u"second"_s);
        // The first document's own save is no news to it.
        QVERIFY(!first.pendingDiskChange());
    }

    // A file of any size opens. One larger than a level file can sensibly
    // be, or with a field longer than the reading keeps (saving would cut
    // it short), is shown as the quiz reads it and never written.
    void aFileSavingWouldCutIsShownNotEdited_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("rows");
        QByteArray huge;
        for (int i = 0; huge.size() <= LevelDocument::EditableBytes; ++i)
            huge += "P" + QByteArray::number(i) + ",A" + QByteArray::number(i) + "\r\n";
        QTest::addRow("over 1 MiB") << huge << u"too large to edit here"_s << int(LevelFileLimits::MaxEntries);
        const QByteArray four = "a,1\r\nb,2\r\nc,3\r\nd,4\r\n";
        QTest::addRow("a field of 5000 bytes") << four + "e," + QByteArray(5000, 'x') + "\r\n"
                                               << u"a field is longer than the quiz reads (4096 bytes)"_s << 5;
    }
    void aFileSavingWouldCutIsShownNotEdited()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(int, rows);
        LevelFolder folder;
        folder.writeBytes(1, bytes);
        LevelDocument document(1);
        document.open(folder.dir());
        QVERIFY(!document.isEditable());
        QVERIFY2(document.readOnlyReason().contains(reason), qPrintable(document.readOnlyReason()));
        QCOMPARE(document.model()->rowCount(), rows);
        QVERIFY(document.check().playable);
        QCOMPARE(document.save().status, Status::Saved); // nothing to write
        QCOMPARE(fileBytes(folder.path(1)), bytes);
    }
};

QTEST_MAIN(TestLevelDocument)
#include "tst_leveldocument.moc"
