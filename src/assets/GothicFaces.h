#pragma once

#include <QStringList>

// The Japanese Gothic faces that both programs draw kanji with, so that every
// kanji has its Japanese form whatever the user's language. First the faces
// of Windows that the quiz's layout was drawn for, "ＭＳ ゴシック" (fixed pitch)
// and "ＭＳ Ｐゴシック" (proportional), then the IPA faces that share their
// metrics, then other faces that write Japanese.
namespace GothicFaces {

// Fixed-pitch faces, in order of preference.
[[nodiscard]] const QStringList &fixedPitch();
// Proportional faces, in order of preference.
[[nodiscard]] const QStringList &proportional();
// Last resort: the installed families that write Japanese and call
// themselves Gothic (sans-serif) faces, those of the lists above among them.
[[nodiscard]] QStringList otherInstalled();

} // namespace GothicFaces
