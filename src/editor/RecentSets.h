#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QSettings;

// The sets the teacher opened last, most recent first, kept in the editor's
// own settings file from one run to the next. Each is kept by its folder's
// own path in the system's bytes, so that a folder whose name Qt cannot
// spell (see NativeFolder) is found again.
class RecentSets
{
public:
    // How many sets are kept.
    static constexpr int Kept = 8;

    struct Set
    {
        QByteArray nativePath; // the folder's own path, in the system's bytes
        QString name;          // the folder's own name, as a teacher reads it
        QString shownPath;     // the whole path, as a teacher reads it
        bool present = false;  // the folder still holds level files
    };

    // Kept in the settings file `settingsFile`; nothing is kept when empty.
    explicit RecentSets(const QString &settingsFile);
    ~RecentSets();
    RecentSets(const RecentSets &) = delete;
    RecentSets &operator=(const RecentSets &) = delete;

    // The editor's settings file in the user's configuration folder.
    [[nodiscard]] static QString defaultFile();

    [[nodiscard]] bool isKept() const { return m_settings != nullptr; }
    [[nodiscard]] QList<Set> sets() const;
    // Puts the set in `folder` (a path Qt reaches it by) first.
    void remember(const QString &folder);
    void forget(const QByteArray &nativePath);

    // A path Qt reaches the set by; empty when its folder is gone.
    [[nodiscard]] static QString reach(const Set &set);

private:
    [[nodiscard]] QList<QByteArray> paths() const;
    void store(const QList<QByteArray> &paths);

    // Read once; a change is written from the event loop, after the window
    // is up, or when the editor ends: the write waits for the disk twice.
    std::unique_ptr<QSettings> m_settings;
};
