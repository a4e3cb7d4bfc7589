#include "BuildTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Written by src/editorset/CMakeLists.txt: the set folder on the first
// line, the quiz on the second.
const QString FileName = QStringLiteral("mojinomori-build-tree.txt");

} // namespace

std::optional<BuildTree> buildTreeOf(const QString &programFolder)
{
    const QString start = QFileInfo(programFolder).canonicalFilePath();
    if (start.isEmpty())
        return std::nullopt;
    for (QDir dir(start);;) {
        QFile file(dir.filePath(FileName));
        if (file.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            if (lines.size() < 2)
                return std::nullopt;
            return BuildTree{lines[0], lines[1]};
        }
        if (!dir.cdUp())
            return std::nullopt;
    }
}
