// mojinomori-check FILE...: shows teachers how the quiz reads their level
// files, in Japanese and English, before they take them to class.
// Exit status: 0 usable, 1 usable with warnings, 2 refused by the program
// (the worst over all files).

#include "LevelFileCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

const char16_t Usage[] =
    u"使い方: mojinomori-check ファイル…\n"
    u"レベルファイルをクイズと同じように読み、問題の数・最初と最後の問題・気になる点を行番号つきで表示します。\n"
    u"終了コード: 0 使える、1 警告あり、2 クイズが受け付けない\n"
    u"\n"
    u"usage: mojinomori-check FILE...\n"
    u"Reads each level file as the quiz does and shows its entries, the first and last, and every problem with its line.\n"
    u"Exit status: 0 usable, 1 usable with warnings, 2 refused by the quiz\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);

    if (files.contains(QStringLiteral("--help")) || files.contains(QStringLiteral("-h"))) {
        out << QString::fromUtf16(Usage);
        return 0;
    }
    if (files.isEmpty()) {
        QTextStream(stderr) << QString::fromUtf16(Usage);
        return 2;
    }

    int status = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0)
            out << '\n';
        const LevelFileCheck::Report report = LevelFileCheck::checkFile(files[i]);
        out << LevelFileCheck::format(files[i], report);
        status = std::max(status, report.exitStatus());
    }
    return status;
}
