#include "LevelDocument.h"

#include "Curriculum.h"
#include "FileReplacement.h"
#include "LevelTableModel.h"
#include "quiz/LevelFileLimits.h"
#include "quiz/LevelFiles.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QUndoStack>

#include <memory>

namespace {

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// One watch for every document of the program: each costs the system a
// handle, of which a user has few, and six pages share one folder.
std::shared_ptr<QFileSystemWatcher> sharedWatcher()
{
    static std::weak_ptr<QFileSystemWatcher> shared;
    std::shared_ptr<QFileSystemWatcher> watcher = shared.lock();
    if (!watcher) {
        watcher = std::make_shared<QFileSystemWatcher>();
        shared = watcher;
    }
    return watcher;
}

} // namespace

LevelDocument::LevelDocument(int level, QObject *parent)
    : QObject(parent)
    , m_level(level)
    , m_undoStack(new QUndoStack(this))
    , m_model(new LevelTableModel(*m_undoStack, this))
    , m_watcher(sharedWatcher())
{
    connect(m_undoStack, &QUndoStack::indexChanged, this, &LevelDocument::recheck);
    // The file's own event compares its bytes: a change within the same
    // millisecond that keeps the size leaves its size and time alone.
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        if (path == m_path)
            lookAtDisk(true);
    });
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        if (!m_path.isEmpty() && path == QFileInfo(m_path).absolutePath())
            lookAtDisk();
    });
}

LevelDocument::~LevelDocument()
{
    // The stack tells of its last changes as it goes: no news to a document
    // that goes too.
    m_undoStack->disconnect(this);
}

QString LevelDocument::fileName() const
{
    return QFileInfo(m_path).fileName();
}

void LevelDocument::open(const QDir &folder)
{
    m_path = folder.filePath(levelFileName(m_level));
    read();
}

void LevelDocument::reload()
{
    read();
}

void LevelDocument::read()
{
    const PageReading::FileBytes file = PageReading::load(m_path);
    m_exists = file.exists;
    m_onDisk = file.exists;
    m_failure = m_exists ? file.failure : QString(); // a missing file is a new one
    m_bytes = file.bytes;
    m_size = file.bytes.size();
    m_modified = file.modified;
    m_hash = m_exists && m_failure.isEmpty() ? hashOf(m_bytes) : QByteArray();
    m_tooLarge = m_size > EditableBytes;
    m_contents = {};
    if (m_exists && m_failure.isEmpty())
        m_contents = m_tooLarge ? PageReading::readKept(m_bytes) : PageReading::read(m_bytes);
    m_readOnlyReason.clear();
    if (m_tooLarge) {
        m_readOnlyReason = tr("too large to edit here");
    } else if (m_contents.truncated) {
        // Saving writes the fields as read, and a field is read only so far.
        m_readOnlyReason = tr("not editable here: a field is longer than the quiz reads (%1 bytes)")
                               .arg(LevelFileLimits::MaxFieldBytes);
    }
    m_encoding = m_contents.encoding;
    m_layoutKept = m_exists && isEditable() && LevelText::encode(m_contents.entries, m_encoding).bytes != m_bytes;
    m_checksFile = false;
    m_pending.reset();
    m_draft = {};
    m_undoStack->clear();
    m_model->setEntries(m_contents.entries);
    watch();
    recheck();
    if (m_tooLarge)
        m_bytes.clear(); // the hash tells whether it changed, and the check is made
    emit opened();
}

bool LevelDocument::isModified() const
{
    return !m_undoStack->isClean();
}

void LevelDocument::setDraft(int row, int column, const QString &text)
{
    m_draft = Draft{row, column, text};
    recheck();
}

void LevelDocument::clearDraft()
{
    m_draft = {};
    recheck();
}

void LevelDocument::recheck()
{
    // The file's own check, made when it was read, holds while the entries
    // are the file's: with no change, and no text being typed.
    const bool fileUnchanged = m_exists && m_failure.isEmpty() && m_undoStack->isClean() && m_draft.row < 0;
    if (!m_failure.isEmpty()) {
        m_check = {};
        m_check.refusal = m_failure;
    } else if (!isEditable() || fileUnchanged) {
        if (!m_checksFile) {
            m_check = PageReading::checkFile(m_bytes, m_contents);
            addCurriculumNotes(m_contents.entries);
        }
    } else {
        LevelEntries entries = m_model->entries();
        if (m_draft.row >= 0 && m_draft.row < entries.size()) {
            LevelEntry &entry = entries[m_draft.row];
            (m_draft.column == LevelTableModel::Prompt ? entry.prompt : entry.answer) =
                LevelText::cleanCell(m_draft.text);
        }
        m_check = PageReading::check(entries);
        addCurriculumNotes(entries);
    }
    m_checksFile = m_failure.isEmpty() && (!isEditable() || fileUnchanged);
    emit checked();
}

void LevelDocument::addCurriculumNotes(const LevelEntries &entries)
{
    // After the quiz's check, in its own order: what the quiz does comes
    // first, the curriculum's advice after it.
    m_check.problems += Curriculum::notes(m_level, entries);
}

LevelDocument::SaveResult LevelDocument::save(const Answers &answers)
{
    using Status = SaveResult::Status;
    SaveResult result;
    if (!isEditable() || !isModified())
        return result;

    const DiskState disk = diskState(true);
    if (disk != DiskState::AsRead && !answers.overwriteDisk) {
        result.status = Status::Question;
        result.question = Question::DiskChanged;
        result.disk = disk;
        return result;
    }

    const LevelEntries &entries = m_model->entries();
    if (const PageReading::Check check = PageReading::check(entries); !check.playable && !answers.saveRefused) {
        result.status = Status::Question;
        result.question = Question::Refused;
        result.refusal = check.refusal;
        return result;
    }

    LevelFileEncoding encoding = m_exists ? m_encoding : LevelText::encodingForNewFile(entries);
    LevelText::Encoded encoded = LevelText::encode(entries, encoding);
    if (!encoded.unfit.isEmpty()) {
        if (!answers.saveAsUtf8) {
            result.status = Status::Question;
            result.question = Question::UnfitCharacters;
            result.unfit = encoded.unfit;
            return result;
        }
        encoding = LevelFileEncoding::Utf8;
        encoded = LevelText::encode(entries, encoding);
    }

    if (const QString failure = FileReplacement::replace(m_path, encoded.bytes); !failure.isEmpty()) {
        result.status = Status::Failed;
        result.failure = failure;
        return result;
    }
    m_encoding = encoding;
    m_exists = true;
    m_onDisk = true;
    m_layoutKept = false;
    rememberWritten(encoded.bytes);
    m_pending.reset();
    m_undoStack->setClean();
    recheck();
    return result;
}

void LevelDocument::rememberWritten(const QByteArray &bytes)
{
    m_bytes = bytes;
    m_size = bytes.size();
    m_hash = hashOf(bytes);
    m_modified = QFileInfo(m_path).lastModified();
    m_contents = PageReading::read(bytes);
    m_checksFile = false;
    watch();
}

LevelDocument::DiskState LevelDocument::diskState(bool thorough) const
{
    if (m_path.isEmpty())
        return DiskState::AsRead;
    const QFileInfo info(m_path);
    if (!info.exists())
        return m_onDisk ? DiskState::Removed : DiskState::AsRead;
    if (!m_onDisk)
        return DiskState::Changed;
    if (!thorough && info.size() == m_size && info.lastModified() == m_modified)
        return DiskState::AsRead;
    const PageReading::FileBytes now = PageReading::load(m_path);
    if (!now.failure.isEmpty() || !m_failure.isEmpty())
        return now.failure == m_failure ? DiskState::AsRead : DiskState::Changed;
    return hashOf(now.bytes) == m_hash ? DiskState::AsRead : DiskState::Changed;
}

void LevelDocument::keepOwnOverDisk()
{
    if (!m_pending)
        return;
    m_pending.reset();
    // Saving now writes the page over whatever is on disk, and the page
    // counts as changed until it does.
    const PageReading::FileBytes now = PageReading::load(m_path);
    m_onDisk = now.exists;
    m_size = now.bytes.size();
    m_modified = now.modified;
    m_hash = hashOf(now.bytes);
    m_undoStack->resetClean();
    recheck();
}

void LevelDocument::lookAtDisk(bool thorough)
{
    if (m_path.isEmpty())
        return;
    // A file replaced by a rename is a new file to the system, which the
    // watch on its name no longer sees: watch the name afresh.
    m_watcher->removePath(m_path);
    watch();
    const DiskState state = diskState(thorough);
    if (state == DiskState::AsRead) {
        // Touched, not changed: remember the new time, so that the next look
        // compares times again rather than bytes.
        if (const QFileInfo info(m_path); info.exists() && m_onDisk && m_failure.isEmpty())
            m_modified = info.lastModified();
        if (m_pending) { // back as it was
            m_pending.reset();
            emit diskChanged();
        }
        return;
    }
    if (m_pending == state) {
        // Changed again: what the teacher is told of the file on disk is new.
        if (state == DiskState::Changed)
            emit diskChanged();
        return;
    }
    if (state == DiskState::Changed && !isModified() && !m_pending) {
        reload();
        emit reloadedFromDisk();
        return;
    }
    m_pending = state;
    emit diskChanged();
}

void LevelDocument::watch()
{
    if (m_path.isEmpty())
        return;
    // The file, and its folder for a file that comes, goes or is replaced.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher->directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    if (!m_watcher->files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
}
