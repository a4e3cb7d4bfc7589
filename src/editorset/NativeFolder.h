#pragma once

#include <QByteArray>
#include <QString>

// A folder by the bytes the system names it with. Linux names files in
// bytes, and a folder unpacked from a zip made on Windows is often named in
// Shift-JIS. Qt reads every file name as UTF-8 and puts U+FFFD for each byte
// it cannot read, and writes the name back as those U+FFFD, so Qt cannot
// reach such a folder by the name it gives it. Here such a folder is held
// open for the rest of the program and reached by a path through that open
// folder (/proc/self/fd/N), which Qt's file functions and the programs
// started there follow to the folder itself. A folder whose name Qt reads
// right keeps its own path.
namespace NativeFolder {

// A path Qt reaches the folder `nativePath` by (the system's bytes, as a
// program's arguments give them, relative to the working folder or
// absolute). Empty when it is no folder.
[[nodiscard]] QString reach(const QByteArray &nativePath);

// The folder `path` names as Qt spells it, as a file dialog answers: a path
// Qt reaches it by. Each name holding U+FFFD stands for the one entry of the
// folder above that Qt spells so. Empty when there is no such folder, or
// more than one.
[[nodiscard]] QString find(const QString &path);

// The file's own path in the system's bytes, links and the paths of reach()
// followed; empty when it does not exist.
[[nodiscard]] QByteArray canonicalPath(const QString &path);

// Whether the folder's own path can be written as text (UTF-8) and read
// back as the same folder, as a desktop entry needs.
[[nodiscard]] bool hasTextPath(const QString &path);

// The path of a folder or file for people: each name of the folders held
// open read as UTF-8, or as Shift-JIS (code page 932) where it is that, else
// with U+FFFD; in the system's separators.
[[nodiscard]] QString displayPath(const QString &path);

// The nearest folder at or above `path` whose own path Qt reads right:
// where a file dialog can start.
[[nodiscard]] QString nearestTextFolder(const QString &path);

} // namespace NativeFolder
