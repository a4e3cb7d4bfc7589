#pragma once

#include "PageReading.h"

#include <QIcon>
#include <QStyle>

#include <optional>

// The editor's icons: its own SVGs for the check's marks, so that they look
// alike on every desktop and stay sharp at any scale; the desktop's icon
// theme for the commands, with Qt's own pictures where the theme lacks one.
namespace EditorIcons {

// The mark of a severity: one icon for the whole program, so that what it
// has drawn is drawn once.
[[nodiscard]] const QIcon &severity(PageReading::Severity severity);

[[nodiscard]] QIcon command(const QString &themeName, std::optional<QStyle::StandardPixmap> fallback = {});

} // namespace EditorIcons
