// A set's menu entry: a desktop entry that desktop-file-validate accepts
// and that starts the quiz in exactly the set's folder, whatever the folder
// is called, as GLib's launcher reads it; one file per set; and removing
// only what it wrote. The user's applications folder is a temporary one
// throughout.

#include "CwdProbe.h"
#include "MenuEntry.h"
#include "NativeFolder.h"
#include "NativeNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

struct Parsed
{
    QStringList groups;
    QMap<QString, QString> values; // unescaped
    QStringList keys;              // in file order, repeats kept
};

// The escapes that desktop entry files use in string values.
QString unescape(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else
            out += next;
    }
    return out;
}

// Reads a desktop entry as desktops do: groups, then
// key=value lines, spaces around "=" ignored.
Parsed parse(const QByteArray &bytes)
{
    Parsed parsed;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            parsed.groups << line;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals).trimmed();
        parsed.keys << key;
        parsed.values[key] = unescape(line.mid(equals + 1).trimmed());
    }
    return parsed;
}

// The program of an Exec= value: one argument, perhaps quoted.
QString execProgram(const QString &exec)
{
    if (!exec.startsWith(QLatin1Char('"')))
        return exec;
    QString out;
    for (qsizetype i = 1; i < exec.size() && exec[i] != QLatin1Char('"'); ++i) {
        if (exec[i] == QLatin1Char('\\'))
            ++i;
        out += exec[i];
    }
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Found before any test changes PATH.
const QString Validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
const QString Gio = QStandardPaths::findExecutable(QStringLiteral("gio"));

// desktop-file-validate's complaints; hints are advice and are left out.
QStringList validate(const QString &path)
{
    QProcess validator;
    validator.start(Validator, {path});
    if (!validator.waitForFinished(30000))
        return {QStringLiteral("desktop-file-validate did not run: ") + validator.errorString()};
    QStringList complaints;
    for (const QString &line : QString::fromUtf8(validator.readAllStandardOutput() + validator.readAllStandardError())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.contains(QLatin1String(": hint: ")))
            complaints << line;
    }
    if (validator.exitCode() != 0)
        complaints << QStringLiteral("exit code %1").arg(validator.exitCode());
    return complaints;
}

const QStringList EntryKeys{"Type",    "Name", "Name[ja]", "Comment",  "Comment[ja]", "Exec",
                            "TryExec", "Path", "Icon",     "Terminal", "Categories",  "X-Mojinomori-Set"};

} // namespace

class TestMenuEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;

    QString makeFolder(const QString &name) const
    {
        const QString folder = m_home->filePath(QStringLiteral("sets/") + name);
        return QDir().mkpath(folder) ? folder : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!Validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is needed");
        QVERIFY2(!Gio.isEmpty(), "gio (libglib2.0-bin) is needed");
    }

    // A fresh user's data folder for every test: nothing reaches the real menu.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
        QCOMPARE(MenuEntry::applicationsFolder(), m_home->filePath(QStringLiteral("data/applications")));
    }

    void cleanup()
    {
        NativeNames::clearFolder(m_home->path());
        m_home.reset();
    }

    void anyFolderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown"); // in the entry's names
        QTest::addRow("plain") << "kanji"
                               << "kanji";
        QTest::addRow("spaces") << "my own set"
                                << "my own set";
        QTest::addRow("spaces at the ends") << "  set  "
                                            << "  set  ";
        QTest::addRow("newline") << "two\nlines"
                                 << "two lines";
        QTest::addRow("tab and return") << "a\tb\rc"
                                        << "a b c";
        QTest::addRow("backslashes") << "back\\slash\\n\\"
                                     << "back\\slash\\n\\";
        QTest::addRow("equals sign") << "Exec=rm"
                                     << "Exec=rm";
        QTest::addRow("group header") << "[Desktop Action x]"
                                      << "[Desktop Action x]";
        QTest::addRow("Japanese") << "１年２組　かん字"
                                  << "１年２組　かん字";
        QTest::addRow("leading dash") << "-x"
                                      << "-x";
        QTest::addRow("quotes and shell") << "\"a\" 'b' $HOME `c` ; | &"
                                          << "\"a\" 'b' $HOME `c` ; | &";
        QTest::addRow("percent") << "100% %f %u"
                                 << "100% %f %u";
        QTest::addRow("comment sign") << "#1"
                                      << "#1";
        QTest::addRow("semicolons") << "a;b;"
                                    << "a;b;";
    }

    // Whatever the folder's name, the entry is valid, has exactly its keys,
    // and its Path= is the folder.
    void anyFolderName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString folder = makeFolder(name);
        QVERIFY(!folder.isEmpty());

        MenuEntry entries(QStringLiteral("mojinomori"));
        QVERIFY2(entries.add(folder), qPrintable(entries.errorString()));
        const QString path = MenuEntry::filePath(folder);
        QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("mojinomori-set-")));
        QCOMPARE(QFileInfo(path).path(), MenuEntry::applicationsFolder());
        QVERIFY(entries.exists(folder));

        const QStringList complaints = validate(path);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n')) + "\n" + readFile(path)));

        const Parsed entry = parse(readFile(path));
        QCOMPARE(entry.groups, QStringList{QStringLiteral("[Desktop Entry]")});
        QCOMPARE(entry.keys, EntryKeys);
        QCOMPARE(entry.values["Path"], QFileInfo(folder).canonicalFilePath());
        QCOMPARE(entry.values["Name"], QStringLiteral("Mojinomori (%1)").arg(shown));
        QCOMPARE(entry.values["Name[ja]"], QStringLiteral("もじのもり（%1）").arg(shown));
        QCOMPARE(entry.values["Exec"], QStringLiteral("mojinomori"));
        QCOMPARE(entry.values["Icon"], QStringLiteral("mojinomori"));
    }

    void startsTheQuizInTheFolder_data() { anyFolderName_data(); }

    // GLib's launcher, as GNOME and others use it, starts the quiz from the
    // entry in the set's folder, also when Exec= has to quote its path.
    void startsTheQuizInTheFolder()
    {
        QFETCH(QString, name);
        const QString folder = makeFolder(name);
        QVERIFY(!folder.isEmpty());
        const QString quiz = m_home->filePath(QStringLiteral("my quiz $HOME \"x\" `y` \\/mojinomori"));
        QVERIFY(QDir().mkpath(QFileInfo(quiz).path()));
        QVERIFY(QFile::copy(QStringLiteral(MOJINOMORI_CWD_PROBE), quiz));

        MenuEntry entries(quiz);
        QVERIFY2(entries.add(folder), qPrintable(entries.errorString()));
        QProcess gio;
        gio.start(Gio, {QStringLiteral("launch"), MenuEntry::filePath(folder)});
        QVERIFY(gio.waitForFinished(30000));
        QVERIFY2(gio.exitCode() == 0, gio.readAllStandardError().constData());

        const std::optional<ProbeStart> start = waitForProbe(folder);
        QVERIFY(start);
        QCOMPARE(start->argumentCount, QByteArray("0"));
        QCOMPARE(start->folder, QFileInfo(folder).canonicalFilePath());
    }

    void refusedFolderName_data()
    {
        QTest::addColumn<QByteArray>("name"); // as the system names it
        QTest::addColumn<QString>("reason");
        // A desktop entry cannot hold a control character other than
        // newline, tab and return.
        QTest::addRow("a control character") << QByteArray("bell\a") << "control character";
        // A desktop entry is UTF-8 throughout.
        QTest::addRow("Shift-JIS") << NativeNames::ShiftJisName << "written in UTF-8";
    }

    // Such a folder gets no entry, and the teacher is told why.
    void refusedFolderName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, reason);
        const QByteArray native = NativeNames::child(m_home->path(), "sets/" + name);
        QVERIFY(NativeNames::makeFolder(native));
        const QString folder = NativeFolder::reach(native);
        QVERIFY(!folder.isEmpty());
        MenuEntry entries(QStringLiteral("mojinomori"));
        QVERIFY(!entries.add(folder));
        QVERIFY2(entries.errorString().contains(reason), qPrintable(entries.errorString()));
        QVERIFY(!QFileInfo::exists(MenuEntry::filePath(folder)));
        QVERIFY(QDir(MenuEntry::applicationsFolder()).entryList(QDir::Files).isEmpty());
        QVERIFY(!MenuEntry::exists(folder));
    }

    // GLib takes a "%%" in Exec= for part of the program's path, and drops
    // the entry; so a quiz whose path holds "%" gets no entry.
    void quizPathWithPercentIsRefused()
    {
        const QString folder = makeFolder(QStringLiteral("set"));
        MenuEntry entries(m_home->filePath(QStringLiteral("100%/mojinomori")));
        QVERIFY(!entries.add(folder));
        QVERIFY2(entries.errorString().contains(QLatin1String("percent sign")), qPrintable(entries.errorString()));
        QVERIFY(!QFileInfo::exists(MenuEntry::filePath(folder)));
    }

    void command_data()
    {
        QTest::addColumn<QString>("quizFolder"); // relative to the temporary home
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<bool>("bareName");
        QTest::addRow("the quiz on PATH") << "bin" << true << true;
        QTest::addRow("another quiz") << "build/src/app" << false << false;
        QTest::addRow("a path to quote") << "my build $HOME \"x\" `y` (z)/src/app" << false << false;
    }

    // The quiz on PATH is named by its bare name, any other by its path,
    // quoted as Exec= wants.
    void command()
    {
        QFETCH(QString, quizFolder);
        QFETCH(bool, onPath);
        QFETCH(bool, bareName);
        const QString bin = m_home->filePath(QStringLiteral("bin"));
        const QString folder = m_home->filePath(quizFolder);
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(folder));
        const QString quiz = QDir(folder).filePath(QStringLiteral("mojinomori"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/true"), quiz));
        if (!onPath)
            QVERIFY(QFile::copy(QStringLiteral("/bin/true"), QDir(bin).filePath(QStringLiteral("mojinomori"))));
        const QByteArray savedPath = qgetenv("PATH");
        const auto restore = qScopeGuard([savedPath] { qputenv("PATH", savedPath); });
        qputenv("PATH", QFile::encodeName(bin));

        MenuEntry entries(quiz);
        QCOMPARE(entries.command(), bareName ? QStringLiteral("mojinomori") : quiz);
        const QString set = makeFolder(QStringLiteral("set"));
        QVERIFY(entries.add(set));
        const QString path = MenuEntry::filePath(set);
        const QStringList complaints = validate(path);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n')) + "\n" + readFile(path)));
        const Parsed entry = parse(readFile(path));
        QCOMPARE(execProgram(entry.values["Exec"]), entries.command());
        QCOMPARE(entry.values["TryExec"], entries.command());
    }

    // One set, one file: the same folder by another path shares it, adding
    // again replaces it, and two folders of the same name do not collide.
    void oneFilePerSet()
    {
        const QString folder = makeFolder(QStringLiteral("a/set"));
        const QString other = makeFolder(QStringLiteral("b/set"));
        const QString link = m_home->filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(QFileInfo(folder).path(), link));
        QCOMPARE(MenuEntry::filePath(link + QStringLiteral("/set")), MenuEntry::filePath(folder));
        QCOMPARE(MenuEntry::filePath(folder + QStringLiteral("/../set/")), MenuEntry::filePath(folder));
        QVERIFY(MenuEntry::filePath(other) != MenuEntry::filePath(folder));

        MenuEntry entries(QStringLiteral("mojinomori"));
        QVERIFY(entries.add(folder));
        QVERIFY(entries.add(link + QStringLiteral("/set")));
        QVERIFY(entries.add(other));
        QCOMPARE(QDir(MenuEntry::applicationsFolder()).entryList(QDir::Files).size(), 2);
        QVERIFY(entries.exists(folder));
        QVERIFY(entries.exists(other));
        QCOMPARE(parse(readFile(MenuEntry::filePath(folder))).values["Path"], QFileInfo(folder).canonicalFilePath());
    }

    void remove()
    {
        const QString folder = makeFolder(QStringLiteral("set"));
        const QString other = makeFolder(QStringLiteral("other"));
        MenuEntry entries(QStringLiteral("mojinomori"));
        QVERIFY(entries.add(folder));
        QVERIFY(entries.add(other));
        QVERIFY(entries.remove(folder));
        QVERIFY(!entries.exists(folder));
        QVERIFY(!QFileInfo::exists(MenuEntry::filePath(folder)));
        QVERIFY(entries.exists(other));
        // Nothing left to remove is no failure.
        QVERIFY(entries.remove(folder));
        QCOMPARE(entries.errorString(), QString());
    }

    // The entry of a folder that is gone can still be removed.
    void removeAfterTheFolderIsGone()
    {
        const QString folder = makeFolder(QStringLiteral("set"));
        MenuEntry entries(QStringLiteral("mojinomori"));
        QVERIFY(entries.add(folder));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(entries.exists(folder));
        QVERIFY(entries.remove(folder));
        QVERIFY(!QFileInfo::exists(MenuEntry::filePath(folder)));
    }

    // A file of that name that this class did not write stays.
    void removeLeavesOtherFilesAlone()
    {
        const QString folder = makeFolder(QStringLiteral("set"));
        const QString path = MenuEntry::filePath(folder);
        QVERIFY(QDir().mkpath(MenuEntry::applicationsFolder()));
        QFile foreign(path);
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("[Desktop Entry]\nType=Application\nName=Someone else's\nExec=true\n");
        foreign.close();

        MenuEntry entries(QStringLiteral("mojinomori"));
        QVERIFY(!entries.exists(folder));
        QVERIFY(!entries.remove(folder));
        QVERIFY2(entries.errorString().contains(QLatin1String("left alone")), qPrintable(entries.errorString()));
        QVERIFY(QFileInfo::exists(path));
    }

    void addFailures_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("dataHomeIsAFile");
        QTest::addColumn<QString>("message");
        QTest::addRow("no such folder") << false << false << "The folder ";
        QTest::addRow("no applications folder") << true << true << "Cannot make the folder ";
    }

    void addFailures()
    {
        QFETCH(bool, folderExists);
        QFETCH(bool, dataHomeIsAFile);
        QFETCH(QString, message);
        const QString folder =
            folderExists ? makeFolder(QStringLiteral("set")) : m_home->filePath(QStringLiteral("gone"));
        if (dataHomeIsAFile) {
            QFile file(m_home->filePath(QStringLiteral("data")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MenuEntry entries(QStringLiteral("mojinomori"));
        QVERIFY(!entries.add(folder));
        QVERIFY2(entries.errorString().startsWith(message), qPrintable(entries.errorString()));
        QVERIFY(!entries.exists(folder));
    }
};

QTEST_GUILESS_MAIN(TestMenuEntry)
#include "tst_menuentry.moc"
