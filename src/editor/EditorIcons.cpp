#include "EditorIcons.h"

#include <QApplication>

#include <array>

namespace EditorIcons {

const QIcon &severity(PageReading::Severity severity)
{
    // Made on first use, once the application is there, and kept to the
    // end: an icon must not outlive the application that draws it, so it is
    // never destroyed.
    static const auto *const icons = new std::array<QIcon, 3>{
        QIcon(QStringLiteral(":/mojinomori-editor/icons/note.svg")),
        QIcon(QStringLiteral(":/mojinomori-editor/icons/warning.svg")),
        QIcon(QStringLiteral(":/mojinomori-editor/icons/refusal.svg")),
    };
    return icons->at(std::size_t(severity));
}

QIcon command(const QString &themeName, std::optional<QStyle::StandardPixmap> fallback)
{
    if (QIcon::hasThemeIcon(themeName) || !fallback)
        return QIcon::fromTheme(themeName);
    return QApplication::style()->standardIcon(*fallback);
}

} // namespace EditorIcons
