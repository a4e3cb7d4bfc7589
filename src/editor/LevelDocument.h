#pragma once

#include "LevelEntry.h"
#include "LevelText.h"
#include "PageReading.h"
#include "quiz/LevelFileEncoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class LevelTableModel;
class QFileSystemWatcher;
class QUndoStack;

// One level file as the editor holds it, without a widget: the bytes read
// and what is known of them, the entries in a table model with their undo
// stack, the check, and saving. Whatever needs a person's decision comes
// back from save() as a question; the page asks it and calls again with the
// answer. Watches its file, so that a change made outside is noticed while
// the editor is open, and checks it once more before writing.
class LevelDocument : public QObject
{
    Q_OBJECT

public:
    // How the file on disk stands to what was read.
    enum class DiskState {
        AsRead,
        Changed, // other bytes, or a file where there was none
        Removed,
    };

    // What saving needs a person to decide, in the order it asks.
    enum class Question {
        None,
        DiskChanged,     // the file changed or went since it was read: write over it?
        Refused,         // the quiz would refuse the page: save all the same?
        UnfitCharacters, // Shift-JIS cannot hold them: save as UTF-8?
    };

    // The answers given so far to save()'s questions.
    struct Answers
    {
        bool overwriteDisk = false;
        bool saveRefused = false;
        bool saveAsUtf8 = false;
    };

    struct SaveResult
    {
        enum class Status {
            Saved,    // written, or nothing to write
            Question, // nothing written: `question` needs an answer
            Failed,   // nothing written: `failure` says why
        };
        Status status = Status::Saved;
        Question question = Question::None;
        DiskState disk = DiskState::AsRead; // of DiskChanged
        QString refusal;                    // of Refused
        QList<LevelText::Unfit> unfit;      // of UnfitCharacters
        QString failure;                    // of Failed: why, in the user's language
    };

    // Files larger than this are shown, not edited: the quiz reads a few
    // kilobytes of a file, and the editor would hold all of it.
    static constexpr qint64 EditableBytes = qint64(1) << 20;

    explicit LevelDocument(int level, QObject *parent = nullptr);
    ~LevelDocument() override;

    [[nodiscard]] int level() const { return m_level; }
    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] QString fileName() const;

    // Reads the level's file from `folder`; a missing file makes an empty
    // document that saving turns into a new file.
    void open(const QDir &folder);
    // Reads the file again, forgetting every change.
    void reload();

    // The file could be read (or is still to be made) and saving would
    // write it whole: the entries can be edited.
    [[nodiscard]] bool isEditable() const { return m_failure.isEmpty() && m_readOnlyReason.isEmpty(); }
    // Why a file that was read is shown but not edited; empty when it is edited.
    [[nodiscard]] QString readOnlyReason() const { return m_readOnlyReason; }
    // Why the file cannot be read; empty when it could.
    [[nodiscard]] QString failure() const { return m_failure; }
    [[nodiscard]] bool exists() const { return m_exists; }
    [[nodiscard]] bool isModified() const;
    [[nodiscard]] LevelFileEncoding encoding() const { return m_encoding; }
    // The file's layout is not the one saving writes: a change lays it out anew.
    [[nodiscard]] bool layoutKept() const { return m_layoutKept; }
    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }
    [[nodiscard]] qint64 size() const { return m_size; }
    [[nodiscard]] QDateTime modified() const { return m_modified; }
    [[nodiscard]] QByteArray hash() const { return m_hash; }

    [[nodiscard]] LevelTableModel *model() const { return m_model; }
    [[nodiscard]] QUndoStack *undoStack() const { return m_undoStack; }

    // What the check says: of the file's own bytes while nothing is changed,
    // as mojinomori-check says it; of the entries as saving would write
    // them once something is.
    [[nodiscard]] const PageReading::Check &check() const { return m_check; }
    [[nodiscard]] bool checksTheFile() const { return m_checksFile; }
    // A cell's text being typed, checked as if it were in the cell.
    void setDraft(int row, int column, const QString &text);
    void clearDraft();

    // Writes the entries over the file unless nothing changed; the file on
    // disk is replaced whole or not at all.
    SaveResult save(const Answers &answers);
    SaveResult save() { return save(Answers()); }

    // Looks at the file on disk; `thorough` compares its bytes, not only
    // its size and time.
    [[nodiscard]] DiskState diskState(bool thorough = false) const;
    // A change outside that waits for the teacher's choice; none once the
    // file is back as it was.
    [[nodiscard]] std::optional<DiskState> pendingDiskChange() const { return m_pending; }
    // The teacher keeps the page over the file on disk: the page counts as
    // changed, and saving writes it over the file without asking again.
    void keepOwnOverDisk();
    // Looks for a change outside now, as the watch does; `thorough` as for
    // diskState().
    void lookAtDisk(bool thorough = false);

signals:
    // Checked afresh: check() may say something new.
    void checked();
    // The file on disk changed or went while there were changes here, and
    // the teacher chooses (pendingDiskChange()); or it came back as it was.
    void diskChanged();
    // The file was read again after a change outside, with nothing to lose.
    void reloadedFromDisk();
    // The page was opened or read again: new entries, no undo history.
    void opened();

private:
    void read();
    void recheck();
    // The curriculum's notes on the entries checked, beside the quiz's check.
    void addCurriculumNotes(const LevelEntries &entries);
    void watch();
    void rememberWritten(const QByteArray &bytes);

    int m_level;
    QString m_path;
    QString m_failure;
    bool m_exists = false; // there was a file, whose encoding saving keeps
    bool m_onDisk = false; // the file was there when last seen
    bool m_tooLarge = false;
    QString m_readOnlyReason;
    QByteArray m_bytes;
    qint64 m_size = 0;
    QDateTime m_modified;
    QByteArray m_hash;
    LevelFileEncoding m_encoding = LevelFileEncoding::ShiftJis;
    bool m_layoutKept = false;
    PageReading::Contents m_contents; // lines of the entries as read, for the file's check
    PageReading::Check m_check;
    bool m_checksFile = false;
    struct Draft
    {
        int row = -1;
        int column = 0;
        QString text;
    };
    Draft m_draft;
    std::optional<DiskState> m_pending;

    QUndoStack *m_undoStack;
    LevelTableModel *m_model;
    std::shared_ptr<QFileSystemWatcher> m_watcher;
};
