#include "MenuEntry.h"

#include "NativeFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Marks the entries this class writes, so that remove() never takes
// another program's file.
const QByteArray OwnMark = QByteArrayLiteral("X-Mojinomori-Set=true");

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// A value of type string or localestring escaped as desktop entry files
// write it: backslash, newline, tab and carriage return, and spaces at
// either end (which readers would otherwise trim). Nothing when it holds
// another control character, which no value may hold.
std::optional<QString> escapeValue(const QString &value)
{
    qsizetype lead = 0;
    while (lead < value.size() && value[lead] == QLatin1Char(' '))
        ++lead;
    qsizetype trail = value.size();
    while (trail > lead && value[trail - 1] == QLatin1Char(' '))
        --trail;

    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char(' ') && (i < lead || i >= trail))
            out += QLatin1String("\\s");
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (isControl(c))
            return std::nullopt;
        else
            out += c;
    }
    return out;
}

// A name to show in a menu: one line, whatever the folder is called.
QString displayName(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        if (isControl(c))
            c = QLatin1Char(' ');
    }
    return out;
}

// One argument of Exec=, in double quotes when it holds a character the
// key reserves. Nothing when it holds a percent sign: the format's own "%%"
// would do, but GLib looks for the program before undoing it, so desktops
// built on GLib would drop the entry.
std::optional<QString> execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (argument.contains(QLatin1Char('%')))
        return std::nullopt;
    if (std::none_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); }))
        return argument;
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

// The folder as one path, whatever path led to it: a set keeps one entry.
// In the system's bytes, which tell apart names that Qt would spell alike.
QByteArray canonicalFolder(const QString &folder)
{
    const QByteArray canonical = NativeFolder::canonicalPath(folder);
    return canonical.isEmpty() ? QFile::encodeName(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) : canonical;
}

} // namespace

MenuEntry::MenuEntry(const QString &quizProgram)
{
    // The bare name keeps the entry working when the quiz is updated or
    // moves within PATH; a quiz elsewhere is named by its full path.
    if (quizProgram.isEmpty() || !quizProgram.contains(QLatin1Char('/'))) {
        m_command = quizProgram.isEmpty() ? QuizLauncher::quizName() : quizProgram;
        return;
    }
    const QString canonical = QFileInfo(quizProgram).canonicalFilePath();
    const QString onPath = QStandardPaths::findExecutable(QuizLauncher::quizName());
    const bool isOnPath = !canonical.isEmpty() && QFileInfo(onPath).canonicalFilePath() == canonical;
    m_command = isOnPath ? QuizLauncher::quizName() : QFileInfo(quizProgram).absoluteFilePath();
}

QString MenuEntry::applicationsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QString MenuEntry::filePath(const QString &folder)
{
    const QByteArray hash = QCryptographicHash::hash(canonicalFolder(folder), QCryptographicHash::Sha256);
    return QDir(applicationsFolder())
        .filePath(QStringLiteral("mojinomori-set-%1.desktop").arg(QString::fromLatin1(hash.toHex().left(16))));
}

std::optional<QByteArray> MenuEntry::text(const QString &folder)
{
    m_errorString.clear();
    const QFileInfo info(folder);
    if (!info.isDir()) {
        m_errorString = tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    if (!NativeFolder::hasTextPath(folder)) {
        m_errorString = tr("A menu entry cannot start the quiz in %1: the folder's name is not written in UTF-8 (a "
                           "zip made on Windows often names folders so), and a menu entry can name no other. Give "
                           "the folder a new name, then add it again.")
                            .arg(NativeFolder::displayPath(folder));
        return std::nullopt;
    }
    const QString path = info.canonicalFilePath();
    const std::optional<QString> pathValue = escapeValue(path);
    if (!pathValue) {
        m_errorString = tr("A menu entry cannot start the quiz in %1: the path holds a control character.")
                            .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    const std::optional<QString> execArg = execArgument(m_command);
    const std::optional<QString> command = execArg ? escapeValue(*execArg) : std::nullopt;
    const std::optional<QString> tryCommand = escapeValue(m_command);
    if (!command || !tryCommand) {
        m_errorString = tr("A menu entry cannot start the quiz at %1: move it to a folder whose path has no "
                           "percent sign and no control character.")
                            .arg(QDir::toNativeSeparators(m_command));
        return std::nullopt;
    }
    // The root folder has no name of its own.
    const QString name = displayName(info.fileName().isEmpty() ? path : info.fileName());

    QString out;
    const auto line = [&out](const char *key, const QString &value) {
        out += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    out += QLatin1String("[Desktop Entry]\n");
    line("Type", QStringLiteral("Application"));
    line("Name", *escapeValue(QStringLiteral("Mojinomori (%1)").arg(name)));
    line("Name[ja]", *escapeValue(QStringLiteral("もじのもり（%1）").arg(name)));
    line("Comment",
         *escapeValue(QStringLiteral("Kanji reading quiz with the level files in %1").arg(displayName(path))));
    line("Comment[ja]", *escapeValue(QStringLiteral("%1 の問題で遊ぶ漢字の読みかたクイズ").arg(displayName(path))));
    line("Exec", *command);
    line("TryExec", *tryCommand);
    line("Path", *pathValue);
    line("Icon", QuizLauncher::quizName());
    line("Terminal", QStringLiteral("false"));
    line("Categories", QStringLiteral("Education;Languages;Game;"));
    out += QString::fromLatin1(OwnMark) + QLatin1Char('\n');
    return out.toUtf8();
}

bool MenuEntry::exists(const QString &folder)
{
    QFile file(filePath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Entries are small; a large file is not one of ours.
    const QByteArray contents = file.read(qint64{64} * 1024);
    return contents.split('\n').contains(OwnMark);
}

bool MenuEntry::add(const QString &folder)
{
    const std::optional<QByteArray> entry = text(folder);
    if (!entry)
        return false;
    const QString path = filePath(folder);
    if (!QDir().mkpath(applicationsFolder())) {
        m_errorString = tr("Cannot make the folder %1.").arg(QDir::toNativeSeparators(applicationsFolder()));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*entry) != entry->size() || !file.commit()) {
        m_errorString =
            tr("Cannot write the menu entry %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

bool MenuEntry::remove(const QString &folder)
{
    m_errorString.clear();
    const QString path = filePath(folder);
    if (!QFileInfo::exists(path))
        return true;
    if (!exists(folder)) {
        m_errorString = tr("%1 is not a menu entry of a set; it is left alone.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QFile file(path);
    if (!file.remove()) {
        m_errorString =
            tr("Cannot remove the menu entry %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
