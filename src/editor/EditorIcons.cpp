#include "EditorIcons.h"

#include <QApplication>

namespace EditorIcons {

QIcon severity(PageReading::Severity severity)
{
    switch (severity) {
    case PageReading::Severity::Note:
        return QIcon(QStringLiteral(":/mojinomori-editor/icons/note.svg"));
    case PageReading::Severity::Warning:
        return QIcon(QStringLiteral(":/mojinomori-editor/icons/warning.svg"));
    case PageReading::Severity::Refusal:
        return QIcon(QStringLiteral(":/mojinomori-editor/icons/refusal.svg"));
    }
    return {}; // GCOVR_EXCL_LINE: the switch names every severity
}

QIcon command(const QString &themeName, std::optional<QStyle::StandardPixmap> fallback)
{
    if (QIcon::hasThemeIcon(themeName) || !fallback)
        return QIcon::fromTheme(themeName);
    return QApplication::style()->standardIcon(*fallback);
}

} // namespace EditorIcons
