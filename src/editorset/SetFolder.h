#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A set is a folder of the six level files, 1gkanji.dat … 6gkanji.dat: the
// quiz plays the set of the folder it is started in.
class SetFolder
{
    Q_DECLARE_TR_FUNCTIONS(SetFolder)

public:
    // What copying a set into a folder did, file by file.
    struct CopyReport
    {
        QStringList copied; // names of the files copied
        QStringList kept;   // names of the files that were there already, left untouched
        QStringList errors; // one message each, naming the file or folder and the reason
        [[nodiscard]] bool ok() const { return errors.isEmpty(); }
    };

    // The names of the six level files, level 1 first.
    [[nodiscard]] static QStringList levelFileNames();

    // The set installed with the quiz: <prefix>/share/mojinomori, found from
    // the folder the running program is in (<prefix>/bin). A program run
    // from the build tree falls back to the sources' data/ folder. Empty
    // when neither holds a set.
    [[nodiscard]] static QString shippedFolder(const QString &programFolder = QCoreApplication::applicationDirPath());

    // The level files missing from `folder`, by name; all six when it does
    // not exist.
    [[nodiscard]] static QStringList missingLevelFiles(const QString &folder);
    // Whether `folder` holds all six level files.
    [[nodiscard]] static bool holdsSet(const QString &folder);

    // The names of the entries of `folder` that belong to no set: all but
    // the level files and the licence that goes with them.
    [[nodiscard]] static QStringList otherEntries(const QString &folder);

    // Makes the level files missing from `to` as empty files, making the
    // folder if need be; never writes over a file that is already there.
    [[nodiscard]] static CopyReport makeEmptySet(const QString &to);

    // Copies the six level files of the set in `from`, with the licence
    // that goes with them when there is one, into `to`, making the folder
    // if need be. Never writes over a file that is already there.
    [[nodiscard]] static CopyReport copySet(const QString &from, const QString &to);
    // The same from the shipped set; an error when there is none.
    [[nodiscard]] static CopyReport copyShippedSet(
        const QString &to, const QString &programFolder = QCoreApplication::applicationDirPath());
};
