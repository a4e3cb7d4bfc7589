#pragma once

// What the probe (cwd_probe.cpp), standing in for the quiz, wrote down
// when it was started in a folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <optional>

struct ProbeStart
{
    QByteArray argumentCount;
    QString folder;
};

// Waits for the probe to have started in `folder`; nothing if it did not.
inline std::optional<ProbeStart> waitForProbe(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("started.txt")));
    if (!QTest::qWaitFor([&file] { return file.exists(); }, 10000) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    const qsizetype lineEnd = text.indexOf('\n');
    return ProbeStart{text.left(lineEnd), QFile::decodeName(text.mid(lineEnd + 1))};
}
