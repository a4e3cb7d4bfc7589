// A program run from a build tree knows it by the file CMake writes at the
// tree's top, looked for from the program's folder upwards: the sources'
// level folder on its first line, the quiz built there on its second. A
// file cut short names nothing rather than something wrong.

#include "BuildTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestBuildTree : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFileAtTheTop_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("setFolder");
        QTest::addColumn<QString>("quiz");

        QTest::addRow("as CMake writes it")
            << QByteArray("/src/data\n/build/src/app/mojinomori\n") << true << "/src/data"
            << "/build/src/app/mojinomori";
        QTest::addRow("no line end after the quiz") << QByteArray("/src/data\n/build/mojinomori") << true << "/src/data"
                                                    << "/build/mojinomori";
        QTest::addRow("paths in UTF-8") << QByteArray("/home/先生/もり/data\n/b/mojinomori\n") << true
                                        << "/home/先生/もり/data"
                                        << "/b/mojinomori";
        QTest::addRow("cut short in the first line") << QByteArray("/src/da") << false << ""
                                                     << "";
        QTest::addRow("empty") << QByteArray() << false << ""
                               << "";
    }

    void readsTheFileAtTheTop()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, found);
        QFETCH(QString, setFolder);
        QFETCH(QString, quiz);

        QTemporaryDir build;
        QVERIFY(build.isValid());
        QFile file(build.filePath(QStringLiteral("mojinomori-build-tree.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        const QString program = build.filePath(QStringLiteral("src/editor"));
        QVERIFY(QDir().mkpath(program));

        const std::optional<BuildTree> tree = buildTreeOf(program);
        QCOMPARE(tree.has_value(), found);
        if (found) {
            QCOMPARE(tree->setFolder, setFolder);
            QCOMPARE(tree->quiz, quiz);
        }
    }

    void noTreeAbove()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QVERIFY(!buildTreeOf(elsewhere.path()).has_value());
        QVERIFY(!buildTreeOf(elsewhere.filePath(QStringLiteral("no such folder"))).has_value());
    }
};

QTEST_GUILESS_MAIN(TestBuildTree)
#include "tst_buildtree.moc"
