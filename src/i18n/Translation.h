#pragma once

#include <QLocale>

class QCoreApplication;

namespace Translation {

// The programs' messages are written in English; this puts them into the
// user's language when a translation of it is built in (Japanese). Qt's own
// words (the buttons of questions, file dialogs, the menus of text fields)
// follow in the same language from the translations the system's Qt
// brings, so that a window never mixes two languages. Installing again
// replaces what an earlier call installed.
void install(QCoreApplication &app, const QLocale &locale = QLocale());

// The language the programs' own messages are shown in ("ja" …), empty
// while they are shown as written.
[[nodiscard]] QString language(const QCoreApplication &app);

} // namespace Translation
