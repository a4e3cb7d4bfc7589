#pragma once

#include <QString>

#include <optional>

// What a program run from a build tree of these sources falls back to when
// nothing is installed beside it: the sources' level files and the quiz
// built there. CMake writes them into a file at the top of the build tree,
// so that no path of the build machine is compiled into the programs.
struct BuildTree
{
    QString setFolder;
    QString quiz;
};

// The build tree `programFolder` lies in, or nothing (as for an installed
// program).
[[nodiscard]] std::optional<BuildTree> buildTreeOf(const QString &programFolder);
