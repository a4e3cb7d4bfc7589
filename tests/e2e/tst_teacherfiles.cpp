// The real program started in a teacher's folder of level files, as the
// menu entry for it does: the same entries saved in each encoding today's
// editors write play alike, a file of kanji that share readings never shows
// a wrong choice that is right, and a file it cannot play from ends it with
// one message in the user's language, whatever the encoding.

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

const QString FileName = QStringLiteral("1gkanji.dat");
constexpr int RightAnswers = 30;
// Two passes of a file of shared readings, ends of passes included, short
// of the 61 right answers that open the next level.
constexpr int SharedReadingRightAnswers = 55;

using Pair = std::pair<QString, QString>;

// Twelve entries with what a teacher's file holds beyond plain kana: a
// quoted comma, half-width katakana, a full-width tilde, NEC and IBM
// characters of code page 932.
const QList<Pair> &entries()
{
    static const QList<Pair> list{
        {u"一"_qs, u"イチ・ひとつ"_qs}, {u"二"_qs, u"ニ・ふたつ"_qs},   {u"三"_qs, u"サン, みっつ"_qs},
        {u"四"_qs, u"ｼ・ﾖﾝ"_qs},        {u"五"_qs, u"ゴ～いつつ"_qs},   {u"六"_qs, u"ロク①"_qs},
        {u"七"_qs, u"シチ・ななつ"_qs}, {u"八"_qs, u"ハチ・やっつ"_qs}, {u"九"_qs, u"キュウ"_qs},
        {u"十"_qs, u"ジュウ・とお"_qs}, {u"髙"_qs, u"コウ・たかい"_qs}, {u"﨑"_qs, u"キ・さき"_qs},
    };
    return list;
}

// Kanji that share readings, in both scripts and in half-width katakana, and
// for each answer the others that are readings of it too: offered beside it,
// they would be wrong choices that are right.
struct SharedReading
{
    QString prompt;
    QString answer;
    QStringList alsoRight;
};

// Kanji whose answers are words with the kanji's own reading in katakana, or
// leave out readings taught for them in primary school which other kanji of
// the file take, with the answers that are therefore right too. チョウ and
// ちょう say the same.
const QList<SharedReading> &taughtReadings()
{
    static const QList<SharedReading> list{
        {u"院"_qs, u"にゅうイン"_qs, {u"イン"_qs}},
        {u"員"_qs, u"イン"_qs, {}},
        {u"館"_qs, u"としょカン"_qs, {u"カン"_qs}},
        {u"漢"_qs, u"カン"_qs, {}},
        {u"研"_qs, u"ケンきゅう"_qs, {u"ケン"_qs}},
        {u"県"_qs, u"ケン"_qs, {}},
        {u"俳"_qs, u"ハイく"_qs, {u"ハイ"_qs}},
        {u"肺"_qs, u"ハイ"_qs, {}},
        {u"感"_qs, u"カンじる"_qs, {u"カン"_qs}},
        {u"教"_qs, u"おしえる"_qs, {u"キョウ"_qs}},
        {u"京"_qs, u"キョウ"_qs, {}},
        {u"集"_qs, u"あつまる"_qs, {u"シュウ"_qs}},
        {u"州"_qs, u"シュウ"_qs, {}},
        {u"兄"_qs, u"あに"_qs, {u"キョウ"_qs}},
        {u"弟"_qs, u"おとうと"_qs, {u"ダイ"_qs}},
        {u"台"_qs, u"ダイ"_qs, {u"タイ"_qs}},
        {u"正"_qs, u"セイ・ただしい"_qs, {u"ショウ"_qs}},
        {u"小"_qs, u"ショウ"_qs, {}},
        {u"頂"_qs, u"いただく"_qs, {u"チョウ"_qs, u"ちょう"_qs}},
        {u"庁"_qs, u"チョウ"_qs, {u"ちょう"_qs}},
        {u"調"_qs, u"しらべる"_qs, {u"チョウ"_qs, u"ちょう"_qs}},
        {u"帳"_qs, u"ちょう"_qs, {u"チョウ"_qs}},
        {u"代"_qs, u"ダイ・かわる"_qs, {u"ダイ"_qs, u"タイ"_qs}},
        {u"対"_qs, u"タイ"_qs, {}},
        {u"久"_qs, u"ひさしい"_qs, {u"キュウ"_qs}},
        {u"旧"_qs, u"キュウ"_qs, {}},
        {u"以"_qs, u"イ"_qs, {u"い"_qs}},
        {u"井"_qs, u"い"_qs, {u"イ"_qs}},
    };
    return list;
}

const QList<SharedReading> &sharedReadings()
{
    static const QList<SharedReading> list{
        {u"使"_qs, u"シ・つかう"_qs, {u"シ"_qs, u"し"_qs, u"ｼ"_qs}},
        {u"詩"_qs, u"シ"_qs, {u"し"_qs, u"ｼ"_qs}},
        {u"市"_qs, u"し"_qs, {u"シ"_qs, u"ｼ"_qs}},
        {u"紙"_qs, u"シ・かみ"_qs, {u"シ"_qs, u"し"_qs, u"ｼ"_qs}},
        {u"死"_qs, u"ｼ"_qs, {u"シ"_qs, u"し"_qs}},
        {u"見"_qs, u"ケン・みる"_qs, {u"ケン"_qs}},
        {u"県"_qs, u"ケン"_qs, {}},
        {u"犬"_qs, u"けん・いぬ"_qs, {u"ケン"_qs}},
        {u"夜"_qs, u"ヤ・よる"_qs, {u"や"_qs}},
        {u"矢"_qs, u"や"_qs, {}},
        {u"野"_qs, u"ヤ・の"_qs, {u"や"_qs}},
        {u"以"_qs, u"イ"_qs, {u"い"_qs}},
        {u"井"_qs, u"い"_qs, {u"イ"_qs}},
        {u"位"_qs, u"イ・くらい"_qs, {u"イ"_qs, u"い"_qs}},
        {u"納"_qs, u"ノウ・おさめる"_qs, {u"おさめる"_qs}},
        {u"収"_qs, u"おさめる"_qs, {}},
        {u"治"_qs, u"ジ・おさめる"_qs, {u"おさめる"_qs}},
        {u"木"_qs, u"モク・き"_qs, {u"キ"_qs}},
        {u"気"_qs, u"キ"_qs, {}},
        {u"生"_qs, u"セイ・いきる"_qs, {u"セイ"_qs}},
        {u"正"_qs, u"セイ・ただしい"_qs, {u"セイ"_qs}},
        {u"星"_qs, u"セイ・ほし"_qs, {u"セイ"_qs}},
        {u"西"_qs, u"セイ"_qs, {}},
    };
    return list;
}

QString levelFileText(const QList<Pair> &pairs)
{
    QString text;
    for (const auto &[prompt, answer] : pairs)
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
    QList<QStringList> questions; // answered right: the choice clicked, then the other two
    QList<QStringList> screens;   // every screen of those: the right answer, then the three choices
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
    void noWrongChoiceIsAReadingOfTheKanjiAsked();
    void noWrongChoiceIsTaughtForTheKanjiAsked();
    void refusedInEveryEncodingAndLanguage_data();
    void refusedInEveryEncodingAndLanguage();

private:
    QProcessEnvironment environment(const QString &locale = QStringLiteral("C")) const;
    // Runs the program in `workingFolder` with the probe playing to `right`
    // right answers.
    Seen play(const QString &workingFolder, int right = RightAnswers);
    void verifyPlaysTheEntries(const Seen &seen);
    // Plays a level file of `list`'s entries.
    Seen playEntriesOf(const QList<SharedReading> &list);
    // No wrong choice among those `shown` is right too for the kanji asked,
    // and many kanji, many with readings to leave out, were asked.
    void verifyLeavesOutWhatIsAlsoRight(const QList<SharedReading> &list, const QList<QStringList> &shown,
                                        int askedAtLeast, int askedWithReadingsAtLeast);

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

Seen TestTeacherFiles::play(const QString &workingFolder, int right)
{
    QTemporaryDir outDir;
    const QString out = outDir.filePath(QStringLiteral("seen.txt"));
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(MOJINOMORI_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("mojinomoriprobe"));
    env.insert(QStringLiteral("MOJINOMORI_PROBE_OUT"), out);
    env.insert(QStringLiteral("MOJINOMORI_PROBE_RIGHT"), QString::number(right));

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
        else if (parts[0] == QLatin1String("question"))
            seen.questions.append(parts.mid(1));
        else if (parts[0] == QLatin1String("screen"))
            seen.screens.append(parts.mid(1));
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

    const QString text = levelFileText(entries());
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

Seen TestTeacherFiles::playEntriesOf(const QList<SharedReading> &list)
{
    QList<Pair> pairs;
    for (const SharedReading &entry : list)
        pairs.append({entry.prompt, entry.answer});
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    writeFile(folder.filePath(FileName), encoded(levelFileText(pairs), "CP932", false));
    if (QTest::currentTestFailed())
        return {};
    return play(folder.path(), SharedReadingRightAnswers);
}

void TestTeacherFiles::verifyLeavesOutWhatIsAlsoRight(const QList<SharedReading> &list, const QList<QStringList> &shown,
                                                      int askedAtLeast, int askedWithReadingsAtLeast)
{
    // The answers are all different, so the right choice names the kanji
    // asked.
    QHash<QString, QStringList> alsoRight;
    for (const SharedReading &entry : list)
        alsoRight.insert(entry.answer, entry.alsoRight);
    QCOMPARE(alsoRight.size(), list.size());
    QSet<QString> asked;
    QSet<QString> askedWithReadings;
    for (const QStringList &choices : shown) {
        const QString &right = choices[0];
        QVERIFY2(alsoRight.contains(right), qPrintable(right));
        asked.insert(right);
        if (!alsoRight[right].isEmpty())
            askedWithReadings.insert(right);
        QStringList wrong = choices.mid(1);
        // A screen lists the right answer among the three it shows.
        if (wrong.size() == 3)
            QVERIFY2(wrong.removeOne(right), qPrintable(choices.join(u' ')));
        QCOMPARE(wrong.size(), 2);
        for (const QString &other : std::as_const(wrong)) {
            QVERIFY2(alsoRight.contains(other), qPrintable(other));
            QVERIFY2(!alsoRight[right].contains(other), qPrintable(choices.join(u' ')));
        }
        QVERIFY2(!(wrong.contains(u"チョウ"_qs) && wrong.contains(u"ちょう"_qs)), qPrintable(choices.join(u' ')));
    }
    // Most kanji came up, and most of them with readings to leave out.
    QVERIFY2(asked.size() >= askedAtLeast, qPrintable(QString::number(asked.size())));
    QVERIFY2(askedWithReadings.size() >= askedWithReadingsAtLeast,
             qPrintable(QString::number(askedWithReadings.size())));
}

// Each question as first asked: its right answer and its two wrong choices.
void TestTeacherFiles::noWrongChoiceIsAReadingOfTheKanjiAsked()
{
    const Seen seen = playEntriesOf(sharedReadings());
    QCOMPARE(seen.exitCode, 0);
    QCOMPARE(seen.right, SharedReadingRightAnswers);
    verifyLeavesOutWhatIsAlsoRight(sharedReadings(), seen.questions, 15, 10);
}

// Every screen of every question, misses included, through two passes of
// the file and the ends of passes where few entries are left: no wrong
// choice is a reading of the kanji asked, and チョウ and ちょう never stand
// side by side.
void TestTeacherFiles::noWrongChoiceIsTaughtForTheKanjiAsked()
{
    const Seen seen = playEntriesOf(taughtReadings());
    QCOMPARE(seen.exitCode, 0);
    QCOMPARE(seen.right, SharedReadingRightAnswers);
    verifyLeavesOutWhatIsAlsoRight(taughtReadings(), seen.screens, 22, 12);
}

void TestTeacherFiles::refusedInEveryEncodingAndLanguage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");

    const QString three = u"一,イチ\r\n二,ニ\r\n三,サン\r\n"_qs;
    const QString japanese = u"問題のファイル「1gkanji.dat」が使えません。\n"
                             u"出題できる問題は 3 問です。1 つのレベルには 4 問以上必要です。\n"
                             u"もじのもりを終わります。\n"_qs;
    const QString english = u"The level file \"1gkanji.dat\" cannot be used.\n"
                            u"Only 3 entries can be asked; a level needs at least 4.\n"
                            u"もじのもり will close.\n"_qs;
    const std::pair<const char *, QByteArray> files[] = {
        {"Shift-JIS", encoded(three, "CP932", false)},     {"UTF-8", encoded(three, "UTF-8", false)},
        {"UTF-8 with BOM", encoded(three, "UTF-8", true)}, {"UTF-16LE", encoded(three, "UTF-16LE", true)},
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
