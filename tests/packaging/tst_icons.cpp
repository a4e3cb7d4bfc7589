// The desktop icons made by mojinomori_icons: the window icon's drawing,
// unchanged and centred on a square tile, at every theme size; the level
// editor's, the same with its badge over it; and what the tool refuses.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Both theme roots follow the hicolor layout the tests read: one scalable/apps SVG and one
// <n>x<n>/apps PNG per size. The macros fix the paths at build time.
const QString IconDir = QStringLiteral(MOJINOMORI_ICON_DIR "/hicolor");
const QString EditorIconDir = QStringLiteral(MOJINOMORI_EDITOR_ICON_DIR "/hicolor");

// Draws the SVG at `path` on a transparent canvas of `canvas` pixels, scaled into `target`, so a
// caller can place a drawing anywhere on a tile. If Qt cannot parse the file, the result is a null
// image; both callers check for that with isNull.
QImage renderSvg(const QString &path, QSize canvas, const QRectF &target)
{
    QSvgRenderer renderer(path);
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    painter.end();
    // The result is converted to ARGB32, the format the tests also convert the PNGs to, so pixel()
    // reads both sides of a comparison the same way.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one channel between the two images inside `area`.
int largestDifference(const QImage &a, const QImage &b, const QRect &area)
{
    int largest = 0;
    // QRect's right() and bottom() are the last column and row inside it, hence <=. A 1 x 1 rect
    // such as QRect(x, y, 1, 1) checks exactly one pixel. The area must lie inside both images.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Identical images give 0. A single pixel with alpha 255 in one image and 0 in the
            // other gives 255, whatever the other pixels hold.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// The outcome of one run of the tool: its exit code, and whatever it wrote to standard error. The
// exit code is -1 when the tool did not finish within 30 s or did not exit normally.
struct Run
{
    int exitCode = -1;
    QString errors;
};

// Runs the built tool with `arguments` and blocks until it ends. On a timeout it returns a default
// Run, with exitCode -1 and empty errors. Standard output is never read.
Run runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(MOJINOMORI_ICONS_EXE), arguments);
    if (!tool.waitForFinished(30000))
        return {};
    // exitCode() has a meaning only after a normal exit. A crash is therefore reported as -1,
    // which matches none of the 0, 1 or 2 the tests expect.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardError())};
}

// Writes `bytes` to `path`. A failing QVERIFY or QCOMPARE returns only from this helper, so the
// caller carries on, though the test is already marked failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write counts as a failure: the whole source must be on disk before the tool reads
    // it.
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    // The installed scalable icon must span a 32 x 32 square at the origin. pngIsTheWindowIcon
    // uses these coordinates to place the drawing at (1, 2).
    void scalableIconIsSquare()
    {
        QSvgRenderer renderer(IconDir + QStringLiteral("/scalable/apps/mojinomori.svg"));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 32, 32));
        QCOMPARE(renderer.defaultSize(), QSize(32, 32));
    }

    // Eight theme sizes, each a row named like "48x48". editorIconIsTheQuizIconWithItsBadge_data
    // reuses the same table.
    void pngIsTheWindowIcon_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }

    // The 30 x 28 window icon sits at (1, 2) on the 32 x 32 tile, so at any
    // size the PNG holds the window icon drawn there, scaled.
    void pngIsTheWindowIcon()
    {
        QFETCH(int, size);
        const QImage png(IconDir + QStringLiteral("/%1x%1/apps/mojinomori.png").arg(size));
        QVERIFY(!png.isNull());
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
        const QImage icon = png.convertToFormat(QImage::Format_ARGB32);

        // Pixels per tile unit. At size 48 it is 1.5, so the drawing rect is (1.5, 3, 45, 42).
        const qreal unit = size / 32.0;
        const QRectF drawing(1 * unit, 2 * unit, 30 * unit, 28 * unit);
        // The reference is the source drawing rendered straight into that rect, with no tile under
        // it.
        const QImage expected = renderSvg(QStringLiteral(MOJINOMORI_ICON_SOURCE), png.size(), drawing);
        QVERIFY(!expected.isNull());
        // Edge pixels blend with the tile below; compare the inside.
        const QRect inside = drawing.toAlignedRect().adjusted(1, 1, -1, -1);
        // At size 48, (1.5, 3, 45, 42) aligns to (1, 3, 46, 42) and shrinks to (2, 4, 44, 40). The
        // reference has a transparent canvas, so a bound of 2 per channel holds only where the
        // drawing fully hides the white tile.
        QCOMPARE_LE(largestDifference(icon, expected, inside), 2);

        // The kanji is there in red, not lost in the scaling.
        int red = 0;
        // A pixel counts as red when its red channel is above 200 and its green below 100. The
        // bool adds 0 or 1.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                red += qRed(icon.pixel(x, y)) > 200 && qGreen(icon.pixel(x, y)) < 100;
        // The bound is more than a tenth of the tile, by integer division: at size 16, more than
        // 25 of the 256 pixels.
        QVERIFY2(red > size * size / 10, qPrintable(QStringLiteral("%1 red pixels").arg(red)));

        // The tile is white up to its edges and rounded at its corners.
        QCOMPARE(icon.pixel(size / 2, 0), qRgba(255, 255, 255, 255));
        // The rounding leaves the top-left and bottom-right corner pixels mostly transparent,
        // while the middle of the top edge is opaque white.
        QCOMPARE_LT(qAlpha(icon.pixel(0, 0)), 128);
        QCOMPARE_LT(qAlpha(icon.pixel(size - 1, size - 1)), 128);
    }

    // Only the viewBox is checked here, not the default size as for the quiz icon.
    void editorIconIsSquare()
    {
        QSvgRenderer renderer(EditorIconDir + QStringLiteral("/scalable/apps/mojinomori-editor.svg"));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 32, 32));
    }

    // Calling the other data function adds the same column and the same eight size rows to this
    // test's table.
    void editorIconIsTheQuizIconWithItsBadge_data() { pngIsTheWindowIcon_data(); }

    // Where the badge is clear, the editor's icon is the quiz's; where the
    // badge is solid, it is the badge, drawn over the whole tile.
    void editorIconIsTheQuizIconWithItsBadge()
    {
        QFETCH(int, size);
        const QImage editor = QImage(EditorIconDir + QStringLiteral("/%1x%1/apps/mojinomori-editor.png").arg(size))
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage quiz = QImage(IconDir + QStringLiteral("/%1x%1/apps/mojinomori.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(editor.size(), QSize(size, size));
        QCOMPARE(quiz.size(), QSize(size, size));
        // Unlike the window drawing, the badge is rendered across the whole tile, from (0, 0) to
        // (size, size).
        const QImage badge =
            renderSvg(QStringLiteral(MOJINOMORI_EDITOR_BADGE), editor.size(), QRectF(0, 0, size, size));
        QVERIFY(!badge.isNull());

        int clear = 0;
        int solid = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Each pixel is judged by the badge's alpha alone. Pixels with alpha from 1 to
                // 254, the badge's blended edges, are checked against neither image.
                const int alpha = qAlpha(badge.pixel(x, y));
                const QRect pixel(x, y, 1, 1);
                if (alpha == 0) {
                    ++clear;
                    // The tolerance is the same 2 per channel used for the window icon.
                    QVERIFY2(largestDifference(editor, quiz, pixel) <= 2,
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                } else if (alpha == 255) {
                    ++solid;
                    QVERIFY2(largestDifference(editor, badge, pixel) <= 2,
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                }
            }
        }
        // The badge covers some of the icon and leaves most of the kanji.
        QCOMPARE_GT(solid, size * size / 10);
        // At size 16 this needs more than 25 solid pixels and more than 128 clear ones.
        QCOMPARE_GT(clear, size * size / 2);
    }

    // Any viewBox, also one not at the origin and taller than wide, ends up
    // centred on a square one unit wider than its longer side each way.
    void centresAnyDrawing()
    {
        // A fresh directory per run, removed when `dir` goes out of scope. Its out/ subdirectory
        // receives the theme tree.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The viewBox is 20 x 40 at (10, 5), and the rect fills it. The longer side is 40, so the
        // square is 40 + 1 + 1 = 42 units wide. Rendering at 42 px makes one unit one pixel.
        writeFile(dir.filePath(QStringLiteral("tall.svg")),
                  "<svg xmlns='http://www.w3.org/2000/svg' viewBox='10 5 20 40'>"
                  "<rect x='10' y='5' width='20' height='40' fill='#0000FF'/></svg>");
        // The arguments are source, output directory and sizes. With no --name, the files are
        // named mojinomori.
        const Run run = runTool(
            {dir.filePath(QStringLiteral("tall.svg")), dir.filePath(QStringLiteral("out")), QStringLiteral("42")});
        QCOMPARE(run.exitCode, 0);

        QSvgRenderer square(dir.filePath(QStringLiteral("out/hicolor/scalable/apps/mojinomori.svg")));
        QVERIFY(square.isValid());
        // The square sits at the origin, whatever the origin of the source viewBox was.
        QCOMPARE(square.viewBoxF(), QRectF(0, 0, 42, 42));

        const QImage png(dir.filePath(QStringLiteral("out/hicolor/42x42/apps/mojinomori.png")));
        QCOMPARE(png.size(), QSize(42, 42));
        // Centring 20 x 40 on 42 x 42 leaves (42 - 20) / 2 = 11 columns on the left and (42 - 40)
        // / 2 = 1 row above. Blue therefore covers x 11 to 30 and y 1 to 40.
        const QRect blue(11, 1, 20, 40);
        for (int y = 0; y < 42; ++y) {
            for (int x = 0; x < 42; ++x) {
                const QRgb expected = blue.contains(x, y) ? qRgba(0, 0, 255, 255) : qRgba(255, 255, 255, 255);
                // The two outer rings, which hold the tile's edge and rounded corners, are not
                // checked. Inside them every pixel must be exact, including the blue's left and
                // right edges at x 11 and 30.
                if (x >= 2 && x < 40 && y >= 2 && y < 40 && png.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(png.pixel(x, y), 8, 16)));
            }
        }
    }

    // As the rows show, exit code 1 marks an input the tool could not use, and 2 marks a bad
    // command line: sizes, name or option. Each message is a substring that must appear on
    // standard error.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("source"); // empty: no such file
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("options"); // "BADGE" stands for badge.svg
        QTest::addColumn<QByteArray>("badge");    // badge.svg, if not empty

        // A valid source with the window icon's 30 x 28 proportions. It is used in the rows where
        // the refusal is about something else.
        const QByteArray good =
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 28'><rect width='30' height='28'/></svg>";
        QTest::addRow("missing source") << QByteArray() << QStringList{"16"} << 1 << "cannot read" << QStringList{}
                                        << QByteArray();
        // A lone kanji is not XML. The error must name the file and line as "in.svg:1:".
        QTest::addRow("not XML") << QByteArray("漢") << QStringList{"16"} << 1 << "in.svg:1:" << QStringList{}
                                 << QByteArray();
        QTest::addRow("cut off") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 3 2'><rect")
                                 << QStringList{"16"} << 1 << "in.svg:1:" << QStringList{} << QByteArray();
        QTest::addRow("not SVG") << QByteArray("<html><body/></html>") << QStringList{"16"} << 1 << "not <svg>"
                                 << QStringList{} << QByteArray();
        QTest::addRow("no viewBox") << QByteArray(
            "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='28'><rect/></svg>")
                                    << QStringList{"16"} << 1 << "viewBox" << QStringList{} << QByteArray();
        // A zero width is refused, just as a missing viewBox is.
        QTest::addRow("empty viewBox") << QByteArray(
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 0 28'><rect/></svg>")
                                       << QStringList{"16"} << 1 << "viewBox" << QStringList{} << QByteArray();
        // A valid viewBox with no element inside is refused as having no drawing.
        QTest::addRow("empty drawing") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 28'/>")
                                       << QStringList{"16"} << 1 << "no drawing" << QStringList{} << QByteArray();
        // One bad size refuses the whole run, even after a good one. Here 0 and 1025 are refused
        // while 16 is taken.
        QTest::addRow("size 0") << good << QStringList{"16", "0"} << 2 << "not a size" << QStringList{} << QByteArray();
        QTest::addRow("size not a number")
            << good << QStringList{"big"} << 2 << "not a size" << QStringList{} << QByteArray();
        QTest::addRow("size too large") << good << QStringList{"1025"} << 2 << "not a size" << QStringList{}
                                        << QByteArray();
        // Given a source and an output but no size, the tool prints its usage.
        QTest::addRow("no sizes") << good << QStringList{} << 2 << "usage" << QStringList{} << QByteArray();
        // A 32 x 30 badge is refused: the badge must have a square viewBox.
        QTest::addRow("badge not square")
            << good << QStringList{"16"} << 1 << "square viewBox" << QStringList{"--overlay", "BADGE"}
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 30'><rect/></svg>");
        QTest::addRow("badge missing") << good << QStringList{"16"} << 1 << "cannot read"
                                       << QStringList{"--overlay", "BADGE"} << QByteArray();
        QTest::addRow("badge not SVG") << good << QStringList{"16"} << 1 << "not <svg>"
                                       << QStringList{"--overlay", "BADGE"} << QByteArray("<html/>");
        // A slash in --name is refused, and so is an empty name.
        QTest::addRow("name with a slash")
            << good << QStringList{"16"} << 2 << "not an icon name" << QStringList{"--name", "../x"} << QByteArray();
        QTest::addRow("empty name") << good << QStringList{"16"} << 2 << "not an icon name" << QStringList{"--name", ""}
                                    << QByteArray();
        // --size is not an option; sizes go as trailing arguments.
        QTest::addRow("unknown option") << good << QStringList{"16"} << 2 << "usage" << QStringList{"--size", "16"}
                                        << QByteArray();
    }

    // A refusal names its cause and leaves no icon behind.
    void refusals()
    {
        QFETCH(QByteArray, source);
        QFETCH(QStringList, sizes);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, badge);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath(QStringLiteral("in.svg"));
        // An empty source means no in.svg is written, so the tool meets a missing file.
        if (!source.isEmpty())
            writeFile(input, source);
        if (!badge.isEmpty())
            writeFile(dir.filePath(QStringLiteral("badge.svg")), badge);
        // "BADGE" becomes the badge path whether or not badge.svg was written. This is what gives
        // the "badge missing" row its missing file.
        options.replaceInStrings(QStringLiteral("BADGE"), dir.filePath(QStringLiteral("badge.svg")));
        const QString output = dir.filePath(QStringLiteral("out"));

        // Options come first, then source, output and sizes, the same positional order
        // centresAnyDrawing uses.
        const Run run = runTool(options + QStringList{input, output} + sizes);
        QCOMPARE(run.exitCode, exitCode);
        // On failure, the whole of standard error is printed.
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // out did not exist in the fresh directory, so its absence shows that the refused run
        // created nothing there.
        QVERIFY(!QDir(output).exists());
    }
};

// Runs the slots under a QCoreApplication. Rendering here only paints onto QImages.
QTEST_GUILESS_MAIN(TestIcons)
#include "tst_icons.moc"
