#pragma once

#include <QString>

#include <stdexcept>

// A level file the quiz cannot play from. Thrown from deep inside a level
// start (which may itself run inside a click or inside question selection)
// and caught where the window hands an event to the rules, so that the user
// gets one message.
class LevelFileError : public std::runtime_error
{
public:
    LevelFileError(QString fileName, QString reason)
        : std::runtime_error(fileName.toStdString() + ": " + reason.toStdString())
        , m_fileName(std::move(fileName))
        , m_reason(std::move(reason))
    {}

    [[nodiscard]] const QString &fileName() const { return m_fileName; }
    [[nodiscard]] const QString &reason() const { return m_reason; }

private:
    QString m_fileName;
    QString m_reason;
};
