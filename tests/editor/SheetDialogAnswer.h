#pragma once

#include "SheetImportDialog.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the next sheet import dialog as soon as it shows: `look` sees it
// (and may change its choices), then it is accepted, or cancelled when
// `accept` is false.
class SheetDialogAnswer
{
public:
    explicit SheetDialogAnswer(bool accept = true, std::function<void(SheetImportDialog *)> look = {})
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, accept, look] {
            auto *dialog = qobject_cast<SheetImportDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_timer.stop();
            answered = true;
            if (look)
                look(dialog);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        m_timer.start();
    }

    bool answered = false;

private:
    QTimer m_timer;
};
