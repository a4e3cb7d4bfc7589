#pragma once

class QCoreApplication;

namespace Translation {

// The programs' messages are written in English; this puts them into the
// user's language when a translation of it is built in (Japanese).
void install(QCoreApplication &app);

} // namespace Translation
