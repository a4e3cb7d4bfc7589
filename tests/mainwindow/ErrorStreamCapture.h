#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Everything written to file descriptor 2 while it lives, the writes of
// libraries that bypass Qt's message handler included.
class ErrorStreamCapture
{
public:
    ErrorStreamCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~ErrorStreamCapture() { restore(); }
    ErrorStreamCapture(const ErrorStreamCapture &) = delete;
    ErrorStreamCapture &operator=(const ErrorStreamCapture &) = delete;

    // What was written; the error stream is the test's own again after this.
    QByteArray text()
    {
        restore();
        QFile written(m_file.fileName());
        written.open(QIODevice::ReadOnly);
        return written.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};
