#pragma once

#include "QuizLauncher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// A set's own entry in the desktop's menu: a desktop entry in the user's
// applications folder that starts the quiz in the set's folder, named after
// the folder. Each set has one file of its own,
// mojinomori-set-<hash of the folder's canonical path>.desktop, so adding a
// set again replaces its entry and two sets never share one.
class MenuEntry
{
    Q_DECLARE_TR_FUNCTIONS(MenuEntry)

public:
    // Entries that start `quizProgram`, by default the quiz QuizLauncher
    // finds. They name it by its bare name when it is the one on PATH, else
    // by its full path; a bare name is kept as it is.
    explicit MenuEntry(const QString &quizProgram = QuizLauncher::findQuiz());

    // The user's applications folder ($XDG_DATA_HOME/applications).
    [[nodiscard]] static QString applicationsFolder();
    // Where the entry of the set in `folder` is, whether or not it exists.
    [[nodiscard]] static QString filePath(const QString &folder);

    // The command the entries start (their Exec=, unescaped).
    [[nodiscard]] const QString &command() const { return m_command; }

    // The text of the entry for `folder`, or nothing (with errorString())
    // when the folder does not exist or its path cannot be written in one.
    [[nodiscard]] std::optional<QByteArray> text(const QString &folder);

    // Whether the set in `folder` has an entry of ours.
    [[nodiscard]] static bool exists(const QString &folder);
    // Writes, or rewrites, the entry of the set in `folder`.
    bool add(const QString &folder);
    // Removes the entry of the set in `folder`, if it has one of ours;
    // leaves any other file alone. True when no entry is left.
    bool remove(const QString &folder);

    // Why the last text(), add() or remove() failed, for the user.
    [[nodiscard]] const QString &errorString() const { return m_errorString; }

private:
    QString m_command;
    QString m_errorString;
};
