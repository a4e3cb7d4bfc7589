#pragma once

#include <QByteArray>
#include <QString>

// Writing a file so that it cannot be lost half way: the new bytes go to a
// file of their own beside it, reach the disk, and only then take the old
// file's name. A reader that opened the old file goes on reading the old
// bytes; on any failure the old file is left as it was.
namespace FileReplacement {

// Replaces the file at `path` by `bytes`, or makes it. Returns why it could
// not, in words a teacher understands ("the disk is full"); empty when the
// new bytes are on the disk under the file's name.
[[nodiscard]] QString replace(const QString &path, const QByteArray &bytes);

// Why a file could not be written at `path`, in the same words, from a
// look at its folder and disk; `systemText` is what the system said, for
// when the look finds nothing.
[[nodiscard]] QString reason(const QString &path, const QString &systemText);

} // namespace FileReplacement
