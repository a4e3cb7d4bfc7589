#pragma once

#include <QCoreApplication>
#include <QString>

// Starts the quiz on a set: the quiz reads the level files of the folder it
// is started in and takes no arguments.
class QuizLauncher
{
    Q_DECLARE_TR_FUNCTIONS(QuizLauncher)

public:
    // The name the quiz is installed under.
    [[nodiscard]] static QString quizName() { return QStringLiteral("mojinomori"); }

    // The quiz's program: `mojinomori` in `programFolder` (the folder of the
    // running program) first; for a program run from the build tree, the
    // quiz built there; else the first on PATH. Empty when there is none.
    [[nodiscard]] static QString findQuiz(const QString &programFolder = QCoreApplication::applicationDirPath());

    // A launcher of `program`, by default the quiz found as above.
    explicit QuizLauncher(QString program = findQuiz());

    [[nodiscard]] const QString &program() const { return m_program; }

    // Starts the program with `folder` as its working folder, detached: it
    // goes on when this program ends. False, with errorString() telling
    // why, when it could not be started.
    bool play(const QString &folder);

    // The process started by the last successful play().
    [[nodiscard]] qint64 processId() const { return m_processId; }
    // Why the last play() failed, for the user.
    [[nodiscard]] const QString &errorString() const { return m_errorString; }

private:
    QString m_program;
    qint64 m_processId = 0;
    QString m_errorString;
};
