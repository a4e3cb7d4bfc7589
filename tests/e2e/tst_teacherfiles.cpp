// The real program started in a teacher's folder of level files, as the
// menu entry for it does: the same entries saved in each encoding today's
// editors write play alike, and a file it cannot play from ends it with one
// message in the user's language, whatever the encoding.

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

const QString FileName = QStringLiteral("1gkanji.dat");
constexpr int RightAnswers = 30;

using Pair = std::pair<QString, QString>;

// Twelve entries with what a teacher's file holds beyond plain kana: a
// quoted comma, half-width katakana, a full-width tilde, NEC and IBM
// characters of code page 932.
const QList<Pair> &entries()
{
    static const QList<Pair> list{
        {u"一"_qs, u"イチ・ひとつ"_qs},   {u"二"_qs, u"ニ・ふたつ"_qs},    {u"三"_qs, u"サン, みっつ"_qs},
        {u"四"_qs, u"ｼ・ﾖﾝ"_qs},         {u"五"_qs, u"ゴ～いつつ"_qs},    {u"六"_qs, u"ロク①"_qs},
        {u"七"_qs, u"シチ・ななつ"_qs},   {u"八"_qs, u"ハチ・やっつ"_qs},  {u"九"_qs, u"キュウ"_qs},
        {u"十"_qs, u"ジュウ・とお"_qs},   {u"髙"_qs, u"コウ・たかい"_qs},  {u"﨑"_qs, u"キ・さき"_qs},
    };
    return list;
}

QString levelFileText()
{
    QString text;
    for (const auto &[prompt, answer] : entries())
        text += prompt + u',' + (answer.contains(u',') ? u'"' + answer + u'"' : answer) + u"\r\n"_qs;
    return text;
}

QByteArray encoded(const QString &text, const char *encoding, bool bom)
{
    QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    QByteArray bytes = encoder.encode(text);
    Q_ASSERT(!encoder.hasError());
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What the program showed in a game played by the probe.
struct Seen
{
    int exitCode = -1;
    QString errors;
    QSet<QString> prompts;
    QSet<QString> choices;
    QSet<Pair> pairs;
    int right = -1;
};

} // namespace

class TestTeacherFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEncodingPlaysAlike_data();
    void everyEncodingPlaysAlike();
    void refusedInEveryEncodingAndLanguage_data();
    void refusedInEveryEncodingAndLanguage();

private:
    QProcessEnvironment environment(const QString &locale = QStringLiteral("C")) const;
    // Runs the program in `workingFolder` with the probe playing.
    Seen play(const QString &workingFolder);
    void verifyPlaysTheEntries(const Seen &seen);

    QTemporaryDir m_runtimeDir;
};

void TestTeacherFiles::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(MOJINOMORI_PROGRAM)));
    QVERIFY(m_runtimeDir.isValid());
    QVERIFY(QFile::setPermissions(m_runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QProcessEnvironment TestTeacherFiles::environment(const QString &locale) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    return env;
}

Seen TestTeacherFiles::play(const QString &workingFolder)
{
    QTemporaryDir outDir;
    const QString out = outDir.filePath(QStringLiteral("seen.txt"));
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(MOJINOMORI_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("mojinomoriprobe"));
    env.insert(QStringLiteral("MOJINOMORI_PROBE_OUT"), out);
    env.insert(QStringLiteral("MOJINOMORI_PROBE_RIGHT"), QString::number(RightAnswers));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(workingFolder);
    program.start(QStringLiteral(MOJINOMORI_PROGRAM));
    Seen seen;
    if (!program.waitForFinished(180000)) {
        program.kill();
        program.waitForFinished();
        return seen;
    }
    seen.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    seen.errors = QString::fromUtf8(program.readAllStandardError());

    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return seen;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        if (parts[0] == QLatin1String("prompt"))
            seen.prompts.insert(parts.value(1));
        else if (parts[0] == QLatin1String("choice"))
            seen.choices.insert(parts.value(1));
        else if (parts[0] == QLatin1String("pair"))
            seen.pairs.insert({parts.value(1), parts.value(2)});
        else if (parts[0] == QLatin1String("right"))
            seen.right = parts.value(1).toInt();
    }
    return seen;
}

// Every prompt, choice and solved pair the window showed is one of the
// file's entries as the teacher wrote it, and most entries came up.
void TestTeacherFiles::verifyPlaysTheEntries(const Seen &seen)
{
    QCOMPARE(seen.exitCode, 0);
    QCOMPARE(seen.right, RightAnswers);
    QSet<QString> prompts;
    QSet<QString> answers;
    for (const auto &[prompt, answer] : entries()) {
        prompts.insert(prompt);
        answers.insert(answer);
    }
    QSet<Pair> all(entries().cbegin(), entries().cend());
    QVERIFY2(!seen.prompts.isEmpty() && prompts.contains(seen.prompts),
             qPrintable(QStringList(seen.prompts.cbegin(), seen.prompts.cend()).join(u' ')));
    QVERIFY2(answers.contains(seen.choices),
             qPrintable(QStringList(seen.choices.cbegin(), seen.choices.cend()).join(u' ')));
    QVERIFY(all.contains(seen.pairs));
    // Thirty right answers over twelve entries leave few unseen.
    QVERIFY2(seen.pairs.size() >= 8, qPrintable(QString::number(seen.pairs.size())));
}

void TestTeacherFiles::everyEncodingPlaysAlike_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QString text = levelFileText();
    QTest::addRow("Shift-JIS") << encoded(text, "CP932", false);
    QTest::addRow("UTF-8 without BOM") << encoded(text, "UTF-8", false);
    QTest::addRow("UTF-8 with BOM") << encoded(text, "UTF-8", true);
    QTest::addRow("UTF-16LE") << encoded(text, "UTF-16LE", true);
    QTest::addRow("UTF-16BE") << encoded(text, "UTF-16BE", true);
}

void TestTeacherFiles::everyEncodingPlaysAlike()
{
    QFETCH(QByteArray, bytes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFile(folder.filePath(FileName), bytes);
    if (QTest::currentTestFailed())
        return;
    verifyPlaysTheEntries(play(folder.path()));
}

void TestTeacherFiles::refusedInEveryEncodingAndLanguage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");

    const QString three = u"一,イチ\r\n二,ニ\r\n三,サン\r\n"_qs;
    const QString japanese = u"問題のファイル「1gkanji.dat」が使えません。\n"
                             u"出題できる問題が 3 個しかありません。4 個以上必要です。\n"
                             u"もじのもりを終わります。\n"_qs;
    const QString english = u"The level file \"1gkanji.dat\" cannot be used.\n"
                            u"Only 3 entries can be asked; a level needs at least 4.\n"
                            u"もじのもり will close.\n"_qs;
    const std::pair<const char *, QByteArray> files[] = {
        {"Shift-JIS", encoded(three, "CP932", false)},
        {"UTF-8", encoded(three, "UTF-8", false)},
        {"UTF-8 with BOM", encoded(three, "UTF-8", true)},
        {"UTF-16LE", encoded(three, "UTF-16LE", true)},
        {"UTF-16BE", encoded(three, "UTF-16BE", true)},
    };
    for (const auto &[name, bytes] : files) {
        // Whether or not the C library has the Japanese locale installed.
        QTest::addRow("%s, Japanese", name) << bytes << "ja_JP.UTF-8" << japanese;
        QTest::addRow("%s, English", name) << bytes << "C" << english;
    }
    QTest::addRow("missing, Japanese")
        << QByteArray() << "ja_JP.UTF-8"
        << u"問題のファイル「1gkanji.dat」が使えません。\nファイルが見つかりません。\nもじのもりを終わります。\n"_qs;
    QTest::addRow("missing, English")
        << QByteArray() << "en_GB.UTF-8"
        << u"The level file \"1gkanji.dat\" cannot be used.\nThe file does not exist.\nもじのもり will close.\n"_qs;
}

void TestTeacherFiles::refusedInEveryEncodingAndLanguage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, locale);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!bytes.isEmpty())
        writeFile(folder.filePath(FileName), bytes);

    QProcess program;
    program.setProcessEnvironment(environment(locale));
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(MOJINOMORI_PROGRAM));
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // Qt may warn about a locale the machine lacks; the message is whole.
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(errors.count(FileName), 1);
}

QTEST_GUILESS_MAIN(TestTeacherFiles)
#include "tst_teacherfiles.moc"
