#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The editor as if installed in a folder of its own: the program in bin/,
// the shipped set in share/mojinomori/, and a quiz beside the program only
// when the test puts one there.
class Installation
{
public:
    // The programs in `bin` (a name of the root's folders).
    explicit Installation(QString bin = QStringLiteral("bin"))
        : m_bin(std::move(bin))
    {
        QDir root(m_root.path());
        root.mkpath(m_bin);
        root.mkpath(QStringLiteral("share/mojinomori"));
    }

    [[nodiscard]] QString programFolder() const { return m_root.filePath(m_bin); }
    [[nodiscard]] QString shippedFile(int level) const
    {
        return m_root.filePath(QStringLiteral("share/mojinomori/%1gkanji.dat").arg(level));
    }

    // Six level files, `marker` as the first prompt of each.
    void shipSet(const QByteArray &marker = "shipped") const
    {
        for (int level = 1; level <= 6; ++level)
            write(shippedFile(level), marker + ",1\r\nb,2\r\nc,3\r\nd,4\r\n");
    }

    // A quiz beside the program: an executable file with these contents.
    void installQuiz(const QByteArray &contents) const
    {
        const QString path = QDir(programFolder()).filePath(QStringLiteral("mojinomori"));
        write(path, contents);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private:
    QTemporaryDir m_root;
    QString m_bin;
};
