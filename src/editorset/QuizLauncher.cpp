/*
 * Finds the quiz program and starts it, detached, with a set's folder as its working folder.
 * findQuiz() tries three places in turn: the program beside the running one, then the quiz of a
 * build tree found by buildTreeOf(), then the first on PATH. The constructor takes that result by
 * default. play() fills processId() on success or errorString() on failure, and clears both first,
 * so they always describe the latest call.
 */
#include "QuizLauncher.h"

#include "BuildTree.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <utility>

namespace {

bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString QuizLauncher::findQuiz(const QString &programFolder)
{
    const QString beside = QDir(programFolder).filePath(quizName());
    // The program beside this one wins even when a build tree or PATH offers another, so an
    // installed pair stays together.
    if (isProgram(beside))
        return QFileInfo(beside).absoluteFilePath();
    const std::optional<BuildTree> build = buildTreeOf(programFolder);
    if (build && isProgram(build->quiz))
        return build->quiz;
    return QStandardPaths::findExecutable(quizName());
}

QuizLauncher::QuizLauncher(QString program)
    : m_program(std::move(program))
{}

bool QuizLauncher::play(const QString &folder)
{
    // Reset before any check, so a failed play() never leaves the id of an earlier run behind.
    m_processId = 0;
    m_errorString.clear();
    if (m_program.isEmpty()) {
        m_errorString = tr("The quiz (%1) is not installed.").arg(quizName());
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        m_errorString = tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QProcess quiz;
    quiz.setProgram(m_program);
    quiz.setWorkingDirectory(folder);
    if (!quiz.startDetached(&m_processId)) {
        // Qt names the system call before the system's own words ("execv:
        // Exec format error"): a word for programmers, left out.
        QString why = quiz.errorString();
        // Only a leading lowercase word and colon is taken: "execv: Exec format error" becomes
        // "Exec format error"; a message without that prefix stays whole.
        why.remove(QRegularExpression(QStringLiteral("^[a-z_]+: ")));
        m_errorString = tr("Cannot start %1: %2").arg(QDir::toNativeSeparators(m_program), why);
        m_processId = 0;
        return false;
    }
    return true;
}
