#pragma once

// Folders and files named by bytes that are not UTF-8, as a zip made on
// Windows leaves them, made and read through the system's own calls: Qt
// cannot spell such names, so the fixtures must not go through it.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace NativeNames {

// "３年１組のかん字" as Shift-JIS (code page 932) writes it.
inline const QByteArray ShiftJisName("\x82\x52\x94\x4e\x82\x50\x91\x67\x82\xcc\x82\xa9\x82\xf1\x8e\x9a");
inline const QString ShiftJisText = QStringLiteral("３年１組のかん字");

// `name` inside the folder Qt spells `folder`.
inline QByteArray child(const QString &folder, const QByteArray &name)
{
    return QFile::encodeName(folder) + '/' + name;
}

inline bool makeFolder(const QByteArray &path)
{
    std::error_code error;
    std::filesystem::create_directories(path.toStdString(), error);
    return !error;
}

inline bool writeFile(const QByteArray &path, const QByteArray &bytes)
{
    std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
    file.write(bytes.constData(), std::streamsize(bytes.size()));
    return bool(file.flush());
}

inline QByteArray readFile(const QByteArray &path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return QByteArray::fromStdString({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}

// The folder's own path, links followed.
inline QByteArray canonical(const QByteArray &path)
{
    std::error_code error;
    return QByteArray::fromStdString(std::filesystem::canonical(path.toStdString(), error).native());
}

// Removes everything in the folder Qt spells `folder`, which QDir cannot
// where names are not UTF-8.
inline void clearFolder(const QString &folder)
{
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), error))
        std::filesystem::remove_all(entry.path(), error);
}

} // namespace NativeNames
