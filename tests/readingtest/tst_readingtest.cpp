// The reading test on paper, as a teacher gets it: each case is saved as a
// PDF, then read back as words with their places (pdftotext -bbox) and as
// pictures (pdftoppm), the way a reader of the paper would see it.
#include "Fonts.h"
#include "LevelFileReader.h"
#include "ReadingTest.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <optional>

using ReadingTest::Entry;
using ReadingTest::Level;
using ReadingTest::Options;
using ReadingTest::Paper;

namespace {

constexpr double PointsPerMm = 72 / 25.4;
// Pictures are rendered at 150 dpi, so one pixel is 72/150 = 0.48 pt, about 0.17 mm; toPoints,
// toPixels and the millimetre heights all rest on this value.
constexpr int PictureDpi = 150;

// Most cases use this name; readsBackInOrder expects its first six characters at the start of each
// page's text.
const QString SetName = QStringLiteral("3年2組 かんじ");

// ---- Levels to lay out --------------------------------------------------

Level shippedLevel(int number)
{
    // Reads the shipped file <number>gkanji.dat from the folder given by MOJINOMORI_DATA_DIR and
    // names the level after the number, so 3 reads 3gkanji.dat into a level named 3ねんせい.
    const LevelFileReading reading = readLevelFile(QStringLiteral(MOJINOMORI_DATA_DIR "/%1gkanji.dat").arg(number));
    Level level{QStringLiteral("%1ねんせい").arg(number), {}};
    for (const LevelFileEntry &entry : reading.entries)
        level.entries.append({entry.prompt, entry.answer});
    return level;
}

// Kanji whose ink fills the height of their em: what the promised size is
// measured on.
Level tallKanji()
{
    return {QStringLiteral("たかい かんじ"),
            {{QStringLiteral("国"), QStringLiteral("コク・くに")},
             {QStringLiteral("書"), QStringLiteral("ショ・かく")},
             {QStringLiteral("曜"), QStringLiteral("ヨウ")},
             {QStringLiteral("語"), QStringLiteral("ゴ・かたる")},
             {QStringLiteral("間"), QStringLiteral("カン・あいだ")},
             {QStringLiteral("題"), QStringLiteral("ダイ")},
             {QStringLiteral("画"), QStringLiteral("ガ・カク")},
             {QStringLiteral("黄"), QStringLiteral("オウ・きいろ")},
             {QStringLiteral("園"), QStringLiteral("エン・その")},
             {QStringLiteral("雪"), QStringLiteral("セツ・ゆき")}}};
}

// The most a level file may hold: 201 entries, kanji of the shipped files.
Level fullLevel()
{
    // Level 6's entries come first and level 5's after; resize then keeps the first 201 of them.
    Level level{QStringLiteral("いっぱい"), shippedLevel(6).entries + shippedLevel(5).entries};
    level.entries.resize(201);
    return level;
}

Level words()
{
    // Prompts of several kanji, up to the seven of 東京特許許可局, check that a word prompt keeps a place
    // of its own on the line.
    return {QStringLiteral("ことば"),
            {{QStringLiteral("学校"), QStringLiteral("がっこう")},
             {QStringLiteral("図書館"), QStringLiteral("としょかん")},
             {QStringLiteral("山"), QStringLiteral("サン・やま")},
             {QStringLiteral("日曜日"), QStringLiteral("にちようび")},
             {QStringLiteral("東京特許許可局"), QStringLiteral("とっきょきょかきょく")},
             {QStringLiteral("森"), QStringLiteral("シン・もり")}}};
}

Level longAnswers()
{
    // Answers run up to ショウ・うけたまわる, ten characters with the separator.
    return {QStringLiteral("ながい よみ"),
            {{QStringLiteral("大"), QStringLiteral("ダイ・おおきい")},
             {QStringLiteral("入"), QStringLiteral("ニュウ・はいる")},
             {QStringLiteral("明"), QStringLiteral("メイ・あかるい")},
             {QStringLiteral("冷"), QStringLiteral("レイ・つめたい")},
             {QStringLiteral("承"), QStringLiteral("ショウ・うけたまわる")}}};
}

Level withoutPrompts()
{
    // A null prompt and a prompt made only of an ideographic space: asked() drops both, so only 火,
    // 水 and 木 are numbered, as 1 to 3.
    return {QStringLiteral("ぬけ"),
            {{QStringLiteral("火"), QStringLiteral("カ・ひ")},
             {QString(), QStringLiteral("なし")},
             {QStringLiteral("水"), QStringLiteral("スイ・みず")},
             {QStringLiteral("　"), QStringLiteral("から")},
             {QStringLiteral("木"), QStringLiteral("モク・き")}}};
}

Level emptyLevel()
{
    return {QStringLiteral("からっぽ"), {}};
}

// The entries a test asks, in the file's order: those with a prompt.
QList<Entry> asked(const Level &level)
{
    QList<Entry> entries;
    for (const Entry &entry : level.entries) {
        if (!entry.prompt.trimmed().isEmpty())
            entries.append(entry);
    }
    return entries;
}

Options options(Paper paper = Paper::A4, std::optional<quint32> seed = {})
{
    // Fields in order: set name, paper, seed; no seed keeps the file's order, while a seed
    // shuffles, as shuffledOrderIsTheKeysOrder checks.
    return {SetName, paper, seed};
}

// ---- The PDF read back --------------------------------------------------

QByteArray run(const QString &program, const QStringList &arguments)
{
    // A failure to start, a run past 60 s, a crash or a non-zero exit logs the tool's standard
    // error and returns an empty array, which callers then read as no output.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// One word as pdftotext -bbox reports it: its text and its bounding box.
struct Word
{
    QString text;
    QRectF box; // in points, from the page's top left
};

struct Question
{
    int number = 0;
    QString prompt;
    QString answer; // on the key only

    // The defaulted == compares number, prompt and answer, so QCOMPARE on lists of questions
    // checks all three, in order.
    friend bool operator==(const Question &, const Question &) = default;
};

struct Page
{
    QSizeF size; // in points
    QList<Word> words;

    // Only a whole word matches; for a phrase that spans several words, use text() and contains().
    [[nodiscard]] bool has(const QString &text) const
    {
        return std::any_of(words.cbegin(), words.cend(), [&](const Word &word) { return word.text == text; });
    }
    [[nodiscard]] QString text() const
    {
        QStringList texts;
        for (const Word &word : words)
            texts.append(word.text);
        return texts.join(u' ');
    }
    // A test has the line for the child's name; its key does not.
    [[nodiscard]] bool isKey() const { return !has(QStringLiteral("なまえ")); }

    // The numbered questions: a number, the prompt written right of it on
    // the same line, and what is written right of that.
    [[nodiscard]] QList<Question> questions() const
    {
        // A question's number is a word of digits only; the pattern is static, so it is built once
        // for every call.
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        QList<Question> found;
        for (const Word &number : words) {
            if (!digits.match(number.text).hasMatch())
                continue;
            QList<Word> right;
            for (const Word &word : words) {
                // A word is on the number's line when it starts at or right of the number's right
                // edge and spans the number's vertical middle; for a number from y 100 to 110, the
                // middle is 105, so a word from 98 to 120 counts and one from 106 to 120 does not.
                const double middle = number.box.center().y();
                if (word.box.left() >= number.box.right() && word.box.top() < middle && word.box.bottom() > middle)
                    right.append(word);
            }
            std::sort(right.begin(), right.end(),
                      [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
            // The page's number in the footer is followed by a slash.
            if (right.isEmpty() || right.first().text == u'/')
                continue;
            Question question{number.text.toInt(), right.first().text, {}};
            // A second word made only of digits is the number of a question in a column further
            // right, not an answer, so test pages keep an empty answer.
            if (right.size() > 1 && !digits.match(right.at(1).text).hasMatch())
                question.answer = right.at(1).text;
            found.append(question);
        }
        // The numbers are gathered in pdftotext's word order; sorting by number makes the result
        // independent of the page's columns.
        std::sort(found.begin(), found.end(), [](const Question &a, const Question &b) { return a.number < b.number; });
        return found;
    }
};

// Saves the levels to a PDF in its own temporary folder when constructed, then reads pdftotext's
// boxes into pages of words; info() and pictures() run further poppler tools on the same file,
// which lasts as long as the object.
class Pdf
{
public:
    Pdf(const QList<Level> &levels, const Options &options)
        : m_path(m_dir.filePath(QStringLiteral("test.pdf")))
    {
        // savePdf returns a message on failure and nothing on success; on failure no pages are
        // read, so pages() stays empty.
        m_error = ReadingTest::savePdf(m_path, levels, options);
        if (m_error)
            return;
        // "-" sends the XHTML to standard output, which run captures and the XML reader consumes
        // directly.
        QXmlStreamReader xml(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), m_path, QStringLiteral("-")}));
        // readNextStartElement returns false at the end tag of the current element; testing atEnd
        // as well keeps the walk going into later elements, so every page and word in the document
        // is reached.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            // Reads a numeric attribute of the current element; a missing one reads as 0.
            const auto attribute = [&](const char *name) {
                return xml.attributes().value(QLatin1String(name)).toDouble();
            };
            if (xml.name() == u"page") {
                // A page element opens a new Page, and each word element after it is added to the
                // last one, so a word must come after its page.
                m_pages.append({QSizeF(attribute("width"), attribute("height")), {}});
            } else if (xml.name() == u"word") {
                const QRectF box(QPointF(attribute("xMin"), attribute("yMin")),
                                 QPointF(attribute("xMax"), attribute("yMax")));
                m_pages.last().words.append({xml.readElementText(), box});
            }
        }
    }

    [[nodiscard]] const std::optional<QString> &error() const { return m_error; }
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] const QList<Page> &pages() const { return m_pages; }

    [[nodiscard]] QList<Page> pagesOfKind(bool key) const
    {
        QList<Page> chosen;
        for (const Page &page : m_pages) {
            if (page.isKey() == key)
                chosen.append(page);
        }
        return chosen;
    }
    // Questions are joined page by page; the numbers are sorted only within each page.
    [[nodiscard]] static QList<Question> questions(const QList<Page> &pages)
    {
        QList<Question> all;
        for (const Page &page : pages)
            all.append(page.questions());
        return all;
    }

    // What `pdfinfo` says after "<field>:".
    [[nodiscard]] QString info(const QString &field) const
    {
        // pdfinfo runs again on each call; -enc UTF-8 makes it print the Japanese title in UTF-8,
        // which fromUtf8 decodes.
        const QString text = QString::fromUtf8(
            run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), m_path}));
        // With the multiline option, ^ and $ match at each line, so "Page size:      595 x 842 pts
        // (A4)" yields "595 x 842 pts (A4)"; a field that is not found gives an empty string.
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
        return line.match(text).captured(1).trimmed();
    }

    // Every page as printed, grey (pdftoppm's PGM, which is quick to write).
    [[nodiscard]] QList<QImage> pictures() const
    {
        const QString folder = m_dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        // pdftoppm names its files page-N.pgm, padding N with zeros to the width of the last
        // page's number, so sorting by name gives page order.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(PictureDpi), QStringLiteral("-gray"), m_path,
             folder + QStringLiteral("/page")});
        QList<QImage> pictures;
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name))
            pictures.append(QImage(dir.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
        return pictures;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::optional<QString> m_error;
    QList<Page> m_pages;
};

// ---- Ink on a page's picture --------------------------------------------

// The picture's dark pixels, grouped into pieces that touch (eight
// neighbours). A drawn box is one piece: its four sides.
class Ink
{
public:
    // m_label holds a piece index for each pixel, or -1 for light pixels and pixels not yet
    // reached; scanning rows from the top starts a fill at each unlabelled dark pixel, so pieces
    // are numbered in order of their first pixel in reading order.
    explicit Ink(const QImage &picture)
        : m_width(picture.width())
        , m_height(picture.height())
        , m_label(qsizetype(m_width) * m_height, -1)
    {
        for (int y = 0; y < m_height; ++y) {
            const uchar *line = picture.constScanLine(y);
            for (int x = 0; x < m_width; ++x) {
                // Grey below 160 out of 255 is ink; the lighter pixels at the edges of antialiased
                // strokes are left out.
                if (line[x] < 160 && label(x, y) < 0)
                    fill(picture, x, y);
            }
        }
    }

    [[nodiscard]] const QList<QRect> &pieces() const { return m_pieces; }

    // A box: a piece that is a rectangle's outline, every point of its sides inked.
    [[nodiscard]] bool isBox(int piece) const
    {
        // A piece under 20 pixels wide or tall, about 9.6 pt at 150 dpi, is never a box, so small
        // strokes of text are not taken for one.
        const QRect r = m_pieces.at(piece);
        if (r.width() < 20 || r.height() < 20)
            return false;
        int inked = 0;
        int total = 0;
        // Checks one point on the bounding rectangle's edge and up to two pixels inward; the point
        // counts as inked when any of them belongs to this piece.
        const auto side = [&](int x, int y) {
            ++total;
            // The line is two pixels wide or so: either of them will do.
            for (int d = 0; d < 3; ++d) {
                // On the left edge x moves right and on the right edge left, while points between
                // keep their x; a corner moves inward on both axes, and the clamp keeps every
                // probe inside the picture.
                const int px = std::clamp(x == r.left() ? x + d : x == r.right() ? x - d : x, 0, m_width - 1);
                const int py = std::clamp(y == r.top() ? y + d : y == r.bottom() ? y - d : y, 0, m_height - 1);
                if (label(px, py) == piece) {
                    ++inked;
                    return;
                }
            }
        };
        for (int x = r.left(); x <= r.right(); ++x) {
            side(x, r.top());
            side(x, r.bottom());
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            side(r.left(), y);
            side(r.right(), y);
        }
        // Every checked point of all four sides must be inked, so an outline with a gap, or a
        // glyph that does not trace its whole bounding rectangle, fails.
        return inked == total;
    }

    // The height of the ink inside `area`, in pixels.
    [[nodiscard]] int inkHeight(const QRect &area) const
    {
        // The first row of the area that holds any ink gives the top and the last such row gives
        // the bottom, both counted; ink on rows 10 to 139 gives 130 pixels, about 22 mm at 150
        // dpi.
        int top = -1;
        int bottom = -1;
        for (int y = std::max(0, area.top()); y <= std::min(m_height - 1, area.bottom()); ++y) {
            for (int x = std::max(0, area.left()); x <= std::min(m_width - 1, area.right()); ++x) {
                // Any labelled pixel counts, so ink of a neighbouring word that reaches into the
                // area adds to the height.
                if (label(x, y) >= 0) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
            }
        }
        return top < 0 ? 0 : bottom - top + 1;
    }

private:
    // Pixels are stored row by row; computing the index in qsizetype keeps the product from
    // overflowing int on large pictures.
    [[nodiscard]] int label(int x, int y) const { return m_label.at(qsizetype(y) * m_width + x); }

    // The fill uses its own list of points instead of recursion, so a large piece cannot exhaust
    // the call stack; pixels are labelled as they are queued, so none is queued twice.
    void fill(const QImage &picture, int x0, int y0)
    {
        // The new piece's index is the count so far, so each label is the position of its
        // rectangle in m_pieces.
        const int piece = int(m_pieces.size());
        QRect bounds(x0, y0, 1, 1);
        QList<QPoint> todo{{x0, y0}};
        m_label[qsizetype(y0) * m_width + x0] = piece;
        while (!todo.isEmpty()) {
            const QPoint p = todo.takeLast();
            bounds = bounds.united(QRect(p, QSize(1, 1)));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p.x() + dx;
                    const int y = p.y() + dy;
                    if (x < 0 || y < 0 || x >= m_width || y >= m_height || label(x, y) >= 0)
                        continue;
                    if (picture.constScanLine(y)[x] < 160) {
                        m_label[qsizetype(y) * m_width + x] = piece;
                        todo.append({x, y});
                    }
                }
            }
        }
        m_pieces.append(bounds);
    }

    int m_width;
    int m_height;
    QList<int> m_label;
    QList<QRect> m_pieces;
};

QRectF toPoints(const QRect &pixels)
{
    // At 72/150 = 0.48 pt per pixel, a piece 100 pixels wide becomes 48 pt; QRect's width() counts
    // whole pixels.
    const double scale = 72.0 / PictureDpi;
    return QRectF(pixels.left() * scale, pixels.top() * scale, (pixels.width()) * scale, (pixels.height()) * scale);
}

QRect toPixels(const QRectF &points)
{
    // toAlignedRect rounds outward to whole pixels, so the area covers the word's whole box; a box
    // 48 pt wide becomes 100 pixels.
    const double scale = PictureDpi / 72.0;
    return QRectF(points.left() * scale, points.top() * scale, points.width() * scale, points.height() * scale)
        .toAlignedRect();
}

// Overlap beyond a rounding's worth.
bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF shared = a.intersected(b);
    // Edges that touch, and slivers from rounding, do not count: the shared part must be wider and
    // taller than 0.5 pt.
    return shared.width() > 0.5 && shared.height() > 0.5;
}

QString describe(const QRectF &r)
{
    // One decimal for failure messages, e.g. "(56.7, 120.0 48.0×48.0 pt)".
    return QStringLiteral("(%1, %2 %3×%4 pt)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

} // namespace

// Registering Level and Paper with the meta-type system lets them serve as columns of QTest data
// tables.
Q_DECLARE_METATYPE(Level)
Q_DECLARE_METATYPE(Paper)

class TestReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readsBackInOrder_data();
    void readsBackInOrder();
    void shuffledOrderIsTheKeysOrder();
    void eachLevelHasItsTestThenItsKey();
    void emptyLevelSaysSo();
    void documentProperties_data();
    void documentProperties();

    void nothingOverlapsOrLeavesThePage_data();
    void nothingOverlapsOrLeavesThePage();
    void kanjiAreAtLeastTwentyMillimetresTall_data();
    void kanjiAreAtLeastTwentyMillimetresTall();

    void unwritablePathSaysWhy_data();
    void unwritablePathSaysWhy();
    void deviceThatCannotBePaintedOnSaysSo();
};

void TestReadingTest::initTestCase()
{
    // Stops the whole run early when a poppler tool is not on the path, rather than letting each
    // case fail on empty output.
    for (const char *tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("%1 is missing: scripts/install-deps installs poppler-utils").arg(QLatin1String(tool))));
    }
}

// ---- What the paper says ------------------------------------------------

void TestReadingTest::readsBackInOrder_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<QString>("title");

    QTest::addRow("shipped level 1, A4") << shippedLevel(1) << Paper::A4 << SetName;
    QTest::addRow("shipped level 6, B5") << shippedLevel(6) << Paper::B5 << SetName;
    QTest::addRow("201 entries") << fullLevel() << Paper::A4 << SetName;
    QTest::addRow("words for prompts") << words() << Paper::A4 << SetName;
    QTest::addRow("words for prompts, B5") << words() << Paper::B5 << SetName;
    QTest::addRow("answers of seven characters and more") << longAnswers() << Paper::B5 << SetName;
    QTest::addRow("entries without a prompt") << withoutPrompts() << Paper::A4 << SetName;
    QTest::addRow("a set without a name") << tallKanji() << Paper::A4 << QString();
    QTest::addRow("a set's name longer than the line")
        << shippedLevel(2) << Paper::B5 << QStringLiteral("とても ながい なまえの セット").repeated(6);
}

// Every prompt on the test, numbered from 1 in the file's order; the key
// with the same numbers, prompts and their answers; no answer on the test;
// the words of the header, the set's name (cut short if need be) and the
// level's on every page.
void TestReadingTest::readsBackInOrder()
{
    QFETCH(Level, level);
    QFETCH(Paper, paper);
    QFETCH(QString, title);

    // The title is passed as it stands rather than through options(), so the empty and the
    // overlong names can be tried.
    const Pdf pdf({level}, {title, paper, {}});
    QVERIFY2(!pdf.error(), qPrintable(pdf.error().value_or(QString())));

    QList<Question> expectedTest;
    QList<Question> expectedKey;
    // The expected numbers cover asked entries only, from 1 in file order, with the same numbers
    // on the key.
    const QList<Entry> entries = asked(level);
    for (qsizetype index = 0; index < entries.size(); ++index) {
        expectedTest.append({int(index + 1), entries.at(index).prompt, {}});
        expectedKey.append({int(index + 1), entries.at(index).prompt, entries.at(index).answer});
    }

    const QList<Page> tests = pdf.pagesOfKind(false);
    const QList<Page> keys = pdf.pagesOfKind(true);
    QVERIFY(!tests.isEmpty());
    // Each test page has its key page, so the counts must match.
    QCOMPARE(keys.size(), tests.size());
    QCOMPARE(Pdf::questions(tests), expectedTest);
    QCOMPARE(Pdf::questions(keys), expectedKey);

    for (const Page &page : tests) {
        for (const QString &word : {QStringLiteral("くみ"), QStringLiteral("なまえ"), QStringLiteral("ひづけ")})
            QVERIFY2(page.has(word), qPrintable(word + QStringLiteral(" missing from: ") + page.text()));
        QVERIFY(page.text().contains(level.name));
        // Only the first six characters are required, so a name cut short still passes, and an
        // empty title always matches.
        QVERIFY(page.text().startsWith(title.left(6)));
        for (const Entry &entry : level.entries)
            QVERIFY2(!page.text().contains(entry.answer), qPrintable(entry.answer + QStringLiteral(" on the test")));
    }
    for (const Page &page : keys) {
        QVERIFY(page.text().contains(level.name));
        QVERIFY(page.has(QStringLiteral("こたえ")));
        QVERIFY(page.text().startsWith(title.left(6)));
        // No seed was given, so the key must state the file's order.
        QVERIFY(page.text().contains(QStringLiteral("順番：ファイルの順")));
        QVERIFY(!page.has(QStringLiteral("なまえ")));
    }
}

// Shuffled, the test and the key list the same order, which the seed alone
// decides and the key names.
void TestReadingTest::shuffledOrderIsTheKeysOrder()
{
    const Level level = shippedLevel(2);
    const auto prompts = [](const QList<Question> &questions) {
        QStringList list;
        for (const Question &question : questions)
            list.append(question.prompt);
        return list;
    };
    QStringList fileOrder;
    for (const Entry &entry : level.entries)
        fileOrder.append(entry.prompt);

    // Two papers with seed 42 must agree and one with seed 7 must differ; the shuffle must differ
    // from the file's order yet hold the same prompts once sorted.
    const Pdf first({level}, options(Paper::A4, 42));
    const Pdf again({level}, options(Paper::A4, 42));
    const Pdf other({level}, options(Paper::A4, 7));
    const QStringList order = prompts(Pdf::questions(first.pagesOfKind(false)));

    QCOMPARE(prompts(Pdf::questions(first.pagesOfKind(true))), order);
    QVERIFY(order != fileOrder);
    QStringList sorted = order;
    QStringList sortedFile = fileOrder;
    sorted.sort();
    sortedFile.sort();
    QCOMPARE(sorted, sortedFile);

    QCOMPARE(prompts(Pdf::questions(again.pagesOfKind(false))), order);
    QVERIFY(prompts(Pdf::questions(other.pagesOfKind(false))) != order);

    // Answers are matched to entries by prompt, not by position, since the shuffle has moved them.
    for (const Question &question : Pdf::questions(first.pagesOfKind(true))) {
        const auto entry = std::find_if(level.entries.cbegin(), level.entries.cend(),
                                        [&](const Entry &e) { return e.prompt == question.prompt; });
        QCOMPARE(question.answer, entry->answer);
    }
    for (const Page &page : first.pagesOfKind(true))
        QVERIFY2(page.text().contains(QStringLiteral("シャッフル（シード 42）")), qPrintable(page.text()));
    for (const Page &page : first.pagesOfKind(false))
        QVERIFY(!page.text().contains(QStringLiteral("シード")));
}

void TestReadingTest::eachLevelHasItsTestThenItsKey()
{
    // Each page is assigned to the first level whose name it shows, and runs of the same step
    // collapse into one, so the sequence gives the order of the blocks.
    const QList<Level> levels{tallKanji(), shippedLevel(1), longAnswers()};
    const Pdf pdf(levels, options());
    QVERIFY(!pdf.error());

    QStringList sequence;
    for (const Page &page : pdf.pages()) {
        const auto level = std::find_if(levels.cbegin(), levels.cend(), [&](const Level &l) {
            // has() needs a whole word; contains() on text() also finds a name split into words,
            // such as たかい かんじ.
            return page.has(l.name) || page.text().contains(l.name);
        });
        QVERIFY(level != levels.cend());
        const QString step = level->name + (page.isKey() ? QStringLiteral(" key") : QStringLiteral(" test"));
        if (sequence.isEmpty() || sequence.last() != step)
            sequence.append(step);
    }
    QCOMPARE(sequence,
             (QStringList{QStringLiteral("たかい かんじ test"), QStringLiteral("たかい かんじ key"),
                          QStringLiteral("1ねんせい test"), QStringLiteral("1ねんせい key"),
                          QStringLiteral("ながい よみ test"), QStringLiteral("ながい よみ key")}));
}

void TestReadingTest::emptyLevelSaysSo()
{
    const Pdf pdf({emptyLevel()}, options());
    QVERIFY(!pdf.error());
    // Even with no entries, the paper has exactly one test page and one key page.
    QCOMPARE(pdf.pages().size(), 2);
    for (const Page &page : pdf.pages()) {
        QVERIFY(page.text().contains(QStringLiteral("もんだいは ありません")));
        QVERIFY(page.questions().isEmpty());
    }
    QVERIFY(pdf.pages().at(0).has(QStringLiteral("なまえ")));
    QVERIFY(pdf.pages().at(1).isKey());
}

void TestReadingTest::documentProperties_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<QString>("pageSize");

    QTest::addRow("A4") << Paper::A4 << QStringLiteral("595 x 842 pts (A4)");
    // JIS B5 is 182 × 257 mm, which rounds to 516 × 729 pt; pdfinfo prints no name for it.
    QTest::addRow("B5, as Japanese schools know it") << Paper::B5 << QStringLiteral("516 x 729 pts");
}

// The set's name as the title, the paper's size, and the fonts inside the
// file: the quiz's own face for the kanji.
void TestReadingTest::documentProperties()
{
    QFETCH(Paper, paper);
    QFETCH(QString, pageSize);

    const Pdf pdf({tallKanji()}, options(paper));
    QVERIFY(!pdf.error());
    QCOMPARE(pdf.info(QStringLiteral("Title")), SetName);
    QCOMPARE(pdf.info(QStringLiteral("Page size")), pageSize);

    const QStringList fonts =
        QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf.path()})).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &line : fonts) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        // name, type (two words), encoding, emb, sub, uni, object, generation
        QVERIFY2(columns.size() >= 6 && columns.at(columns.size() - 5) == u"yes", qPrintable(line));
    }
    Fonts::installSubstitutions();
    // Spaces are removed from the family because pdffonts prints each font name as one column
    // without spaces.
    const QString quizFace = QFontInfo(Fonts::gothic(Fonts::Face::Fixed, 12)).family().remove(u' ');
    QVERIFY2(fonts.join(u'\n').contains(quizFace), qPrintable(quizFace + u'\n' + fonts.join(u'\n')));
}

// ---- What the paper looks like ------------------------------------------

void TestReadingTest::nothingOverlapsOrLeavesThePage_data()
{
    QTest::addColumn<QList<Level>>("levels");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<QString>("title");

    QTest::addRow("shipped level 1, A4") << QList<Level>{shippedLevel(1)} << Paper::A4 << SetName;
    QTest::addRow("shipped level 3, B5") << QList<Level>{shippedLevel(3)} << Paper::B5 << SetName;
    QTest::addRow("201 entries") << QList<Level>{fullLevel()} << Paper::A4 << SetName;
    QTest::addRow("words for prompts") << QList<Level>{words()} << Paper::A4 << SetName;
    QTest::addRow("words for prompts, B5") << QList<Level>{words()} << Paper::B5 << SetName;
    QTest::addRow("answers of seven characters and more") << QList<Level>{longAnswers()} << Paper::B5 << SetName;
    QTest::addRow("the longest fields a file holds")
        << QList<Level>{{QStringLiteral("ながい"),
                         {{QStringLiteral("森"), QStringLiteral("シン・もり").repeated(273)},
                          {QStringLiteral("林").repeated(1365), QStringLiteral("リン・はやし")}}}}
        << Paper::A4 << SetName;
    QTest::addRow("empty level") << QList<Level>{emptyLevel()} << Paper::A4 << SetName;
    QTest::addRow("a set's name longer than the line")
        << QList<Level>{tallKanji()} << Paper::B5 << QStringLiteral("とても ながい なまえの セット").repeated(6);
}

// Every word of the paper has a place of its own: no two words share any
// of it, none crosses a box, none leaves the page; boxes do not touch; and
// no ink lies outside the words and boxes, so nothing was drawn that the
// words do not account for.
void TestReadingTest::nothingOverlapsOrLeavesThePage()
{
    QFETCH(QList<Level>, levels);
    QFETCH(Paper, paper);
    QFETCH(QString, title);

    const Pdf pdf(levels, {title, paper, {}});
    QVERIFY(!pdf.error());
    // One picture per page, in the same order, so picture i is read against page i's words.
    const QList<QImage> pictures = pdf.pictures();
    QCOMPARE(pictures.size(), pdf.pages().size());
    for (qsizetype index = 0; index < pdf.pages().size(); ++index) {
        const Page &page = pdf.pages().at(index);
        const Ink ink(pictures.at(index));
        const QString where = QStringLiteral("page %1: ").arg(index + 1);

        QList<QRectF> boxes;
        QList<QRectF> marks;
        for (int piece = 0; piece < ink.pieces().size(); ++piece) {
            const QRectF place = toPoints(ink.pieces().at(piece));
            // A kanji such as 口 is an outline too, but within its word.
            const bool drawn = std::none_of(page.words.cbegin(), page.words.cend(), [&](const Word &word) {
                return word.box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(place);
            });
            (drawn && ink.isBox(piece) ? boxes : marks).append(place);
        }
        // The line for class, name and date (or the key's order), and one box a question.
        QCOMPARE(boxes.size(), page.questions().size() + 1);

        for (qsizetype a = 0; a < boxes.size(); ++a) {
            for (qsizetype b = a + 1; b < boxes.size(); ++b)
                QVERIFY2(!overlap(boxes.at(a), boxes.at(b)), qPrintable(where + describe(boxes.at(a))));
        }
        const QRectF sheet(QPointF(0, 0), page.size);
        for (qsizetype a = 0; a < page.words.size(); ++a) {
            const Word &word = page.words.at(a);
            QVERIFY2(sheet.contains(word.box), qPrintable(where + word.text));
            for (qsizetype b = a + 1; b < page.words.size(); ++b) {
                QVERIFY2(!overlap(word.box, page.words.at(b).box),
                         qPrintable(where + word.text + QStringLiteral(" / ") + page.words.at(b).text));
            }
            for (const QRectF &box : boxes) {
                // A word may overlap a box only by lying wholly inside it, with at least half a
                // point to spare on each side.
                const bool inside = box.adjusted(0.5, 0.5, -0.5, -0.5).contains(word.box);
                QVERIFY2(inside || !overlap(box, word.box), qPrintable(where + word.text + describe(box)));
            }
        }
        for (const QRectF &mark : marks) {
            // A mark is accounted for when it lies within 1.5 pt of a word's box or wholly inside
            // a drawn box.
            const bool accounted =
                std::any_of(page.words.cbegin(), page.words.cend(),
                            [&](const Word &word) { return word.box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(mark); })
                || std::any_of(boxes.cbegin(), boxes.cend(), [&](const QRectF &box) { return box.contains(mark); });
            QVERIFY2(accounted, qPrintable(where + QStringLiteral("ink outside every word ") + describe(mark)));
        }
    }
}

void TestReadingTest::kanjiAreAtLeastTwentyMillimetresTall_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addRow("A4") << Paper::A4;
    QTest::addRow("B5") << Paper::B5;
}

// The ink of each kanji, measured on the picture of the page as printed.
void TestReadingTest::kanjiAreAtLeastTwentyMillimetresTall()
{
    QFETCH(Paper, paper);

    const Pdf pdf({tallKanji()}, options(paper));
    QVERIFY(!pdf.error());
    const QList<QImage> pictures = pdf.pictures();
    QCOMPARE(pictures.size(), pdf.pages().size());
    int measured = 0;
    for (qsizetype index = 0; index < pdf.pages().size(); ++index) {
        const Ink ink(pictures.at(index));
        const Page &page = pdf.pages().at(index);
        for (const Question &question : page.questions()) {
            const auto word = std::find_if(page.words.cbegin(), page.words.cend(),
                                           [&](const Word &w) { return w.text == question.prompt; });
            QVERIFY(word != page.words.cend());
            // Pixels over 150 dpi times 25.4 give millimetres: 118 pixels make 19.98 mm and fail,
            // 119 make 20.15 mm and pass.
            const double millimetres = ink.inkHeight(toPixels(word->box)) * 25.4 / PictureDpi;
            QVERIFY2(millimetres >= 20.0, qPrintable(question.prompt + QStringLiteral(": %1 mm").arg(millimetres)));
            ++measured;
        }
    }
    // Each kanji appears on the test and on the key, so ten entries are measured twice.
    QCOMPARE(measured, 2 * tallKanji().entries.size());
}

// ---- Where the file cannot go -------------------------------------------

void TestReadingTest::unwritablePathSaysWhy_data()
{
    QTest::addColumn<QString>("place");
    QTest::addRow("folder that does not exist") << QStringLiteral("missing");
    QTest::addRow("a folder in the file's place") << QStringLiteral("folder");
    QTest::addRow("read-only file system") << QStringLiteral("read-only");
    QTest::addRow("file system full") << QStringLiteral("full");
}

// The reason comes back, nothing new is left in the folder, and a file
// already there keeps its bytes.
void TestReadingTest::unwritablePathSaysWhy()
{
    QFETCH(QString, place);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    QString path = dir.filePath(QStringLiteral("test.pdf"));
    // Written into the tmpfs cases before the save; those cases check that these bytes survive the
    // failed save.
    const QByteArray before = "a test printed last week";
    QString mountPoint; // once mounted
    // The guard unmounts when the case leaves the function, including when a QVERIFY returns
    // early, so a failed case leaves no tmpfs mounted.
    const auto unmount = qScopeGuard([&] {
        if (!mountPoint.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {mountPoint});
    });
    const auto mount = [&](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("mount"), arguments);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    const auto writeOld = [&] {
        QFile old(path);
        return old.open(QIODevice::WriteOnly) && old.write(before) == before.size();
    };

    if (place == u"missing") {
        path = dir.filePath(QStringLiteral("missing/test.pdf"));
    } else if (place == u"folder") {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("test.pdf")));
    } else {
        // The last two cases mount a 64 KiB tmpfs, which needs root, and write the old file onto
        // it first.
        folder = dir.filePath(QStringLiteral("mnt"));
        QVERIFY(QDir().mkdir(folder));
        if (!mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"),
                    QStringLiteral("tmpfs"), folder}))
            QSKIP("mounting a small tmpfs needs root and a system that allows it");
        mountPoint = folder;
        path = mountPoint + QStringLiteral("/test.pdf");
        QVERIFY(writeOld());
        if (place == u"read-only") {
            // Remounted read-only only after the old file is written, so a file is already in the
            // place the save aims at.
            QVERIFY(mount({QStringLiteral("-o"), QStringLiteral("remount,ro"), mountPoint}));
        } else {
            QFile filler(mountPoint + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            // Writes 4096-byte blocks until a write or a flush fails, leaving no room for the
            // save.
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
    }
    // Hidden entries are listed too, so a leftover file whose name starts with a dot would show
    // up.
    const QStringList entriesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const std::optional<QString> error = ReadingTest::savePdf(path, {shippedLevel(1)}, options());

    const QStringList entriesAfter = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QByteArray after;
    if (QFileInfo(path).isFile()) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        after = old.readAll();
    }

    QVERIFY2(error.has_value(), "no error reported");
    QVERIFY(!error->isEmpty());
    qInfo().noquote() << "error:" << *error;
    QCOMPARE(entriesAfter, entriesBefore);
    // The old file's bytes are compared only in the mounted cases, the only ones that wrote it.
    if (!mountPoint.isEmpty())
        QCOMPARE(after, before);
}

// A printer or writer that cannot start: paint() says so rather than
// pretending the pages went out.
void TestReadingTest::deviceThatCannotBePaintedOnSaysSo()
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("missing/test.pdf")));
    // The writer's folder does not exist, so QPainter::begin fails and warns; ignoreMessage
    // expects that warning, and the case fails if it never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
    QVERIFY(!ReadingTest::paint(writer, {tallKanji()}, options()));
    // paint must not create the missing folder when it fails.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

QTEST_MAIN(TestReadingTest)
#include "tst_readingtest.moc"
