#pragma once

#include "PageReading.h"

#include <QIcon>
#include <QStyle>

#include <optional>

// The editor's icons: its own SVGs for the check's marks, so that they look
// alike on every desktop and stay sharp at any scale; the desktop's icon
// theme for the commands, with Qt's own pictures where the theme lacks one.
namespace EditorIcons {

// A new icon each call; keep it, since an icon keeps what it has drawn.
[[nodiscard]] QIcon severity(PageReading::Severity severity);

[[nodiscard]] QIcon command(const QString &themeName, std::optional<QStyle::StandardPixmap> fallback = {});

} // namespace EditorIcons
