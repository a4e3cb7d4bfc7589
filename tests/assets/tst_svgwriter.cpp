// What the picture generators write: coordinates to two decimals, path data
// with every subpath closed, and files that either are written or say why
// not.

#include "SvgWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Drives SvgWriter's static helpers through Qt Test. Number formatting and path data are
// table-driven: each `_data` slot adds rows that QFETCH hands to the slot of the same name.
// pathElement and writeFile are checked directly. The expected strings fix the exact output:
// two-decimal rounding with trailing zeros and minus zero dropped, SVG path commands with commas
// inside a point and spaces between cubic points, a Z after every subpath, `fill-rule="evenodd"`
// for a default path, and stroke attributes in the fill colour when a width is given.
class TestSvgWriter : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("written");

        QTest::addRow("whole") << 3.0 << "3";
        QTest::addRow("whole with zeros") << 100.0 << "100";
        QTest::addRow("one decimal") << 12.5 << "12.5";
        QTest::addRow("rounded to two decimals") << 3.456 << "3.46";
        QTest::addRow("trailing zero dropped") << 10.10 << "10.1";
        QTest::addRow("negative") << -2.5 << "-2.5";
        QTest::addRow("rounds to nothing") << 0.004 << "0";
        // -0.004 rounds to minus zero, which must be written "0", never "-0".
        QTest::addRow("rounds to nothing from below") << -0.004 << "0";
    }

    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, written);
        QCOMPARE(SvgWriter::number(value), written);
    }

    void pathData_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<QString>("data");

        QPainterPath line;
        line.moveTo(0, 0);
        line.lineTo(10, 0.5);
        // The open line still ends in Z, because every subpath is closed.
        QTest::addRow("an open line is closed") << line << "M0,0L10,0.5Z";

        // The copy keeps the closed line as its first subpath, and moveTo starts a second one. So
        // the data repeats "M0,0L10,0.5Z" before the curve.
        QPainterPath two = line;
        two.moveTo(20, 20);
        two.cubicTo(21, 22, 23, 24, 25.25, 26);
        QTest::addRow("two subpaths, a curve") << two << "M0,0L10,0.5ZM20,20C21,22 23,24 25.25,26Z";

        // An empty path gives an empty string, not a lone "Z".
        QTest::addRow("nothing") << QPainterPath() << "";
    }

    void pathData()
    {
        QFETCH(QPainterPath, path);
        QFETCH(QString, data);
        QCOMPARE(SvgWriter::pathData(path), data);
    }

    void pathElement()
    {
        QPainterPath path;
        path.moveTo(1, 2);
        path.lineTo(3, 4);
        QCOMPARE(SvgWriter::pathElement(path, QStringLiteral("#000000")),
                 QStringLiteral("  <path fill=\"#000000\" fill-rule=\"evenodd\" d=\"M1,2L3,4Z\"/>\n"));
        // With winding fill and a width of 1.25, the element carries stroke attributes in the fill
        // colour and no evenodd rule.
        path.setFillRule(Qt::WindingFill);
        QCOMPARE(SvgWriter::pathElement(path, QStringLiteral("#FF0000"), 1.25),
                 QStringLiteral("  <path fill=\"#FF0000\" stroke=\"#FF0000\" stroke-width=\"1.25\" "
                                "stroke-linejoin=\"round\" d=\"M1,2L3,4Z\"/>\n"));
    }

    void writesAFileOrSaysItCannot()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString written = dir.filePath(QStringLiteral("ring.svg"));
        // Japanese content checks that the file's bytes decode back as UTF-8 to the same string.
        QVERIFY(SvgWriter::writeFile(written, QStringLiteral("<svg>まる</svg>\n")));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("<svg>まる</svg>\n"));

        // A file inside a folder that does not exist cannot be created. writeFile must return
        // false and leave nothing behind.
        const QString nowhere = dir.filePath(QStringLiteral("no such folder/ring.svg"));
        QVERIFY(!SvgWriter::writeFile(nowhere, QStringLiteral("<svg/>")));
        QVERIFY(!QFile::exists(nowhere));
    }
};

QTEST_GUILESS_MAIN(TestSvgWriter)
#include "tst_svgwriter.moc"
