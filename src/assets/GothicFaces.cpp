/*
 * Hands out the preferred Gothic faces for kanji as two fixed lists, built once on first call and
 * then shared by reference with every caller. A third call asks the font database for what is
 * installed, freshly each time.
 */
#include "GothicFaces.h"

#include <QFontDatabase>

namespace GothicFaces {

const QStringList &fixedPitch()
{
    static const QStringList faces{
        QStringLiteral("MS Gothic"),   QStringLiteral("IPAGothic"),        QStringLiteral("IPAゴシック"),
        QStringLiteral("TakaoGothic"), QStringLiteral("VL Gothic"),        QStringLiteral("Noto Sans Mono CJK JP"),
        QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
    };
    return faces;
}

const QStringList &proportional()
{
    static const QStringList faces{
        QStringLiteral("MS PGothic"),       QStringLiteral("IPAPGothic"),   QStringLiteral("IPA Pゴシック"),
        QStringLiteral("TakaoPGothic"),     QStringLiteral("VL PGothic"),   QStringLiteral("IPAexGothic"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"), QStringLiteral("Source Han Sans JP"),
        QStringLiteral("IPAGothic"),
    };
    return faces;
}

QStringList otherInstalled()
{
    QStringList found;
    // A family counts as Gothic when its name holds "Gothic" in any case, "ゴシック" or "Sans". The
    // result keeps the database's order and may repeat faces from the fixed lists.
    for (const QString &family : QFontDatabase::families(QFontDatabase::Japanese)) {
        const bool gothic = family.contains(QLatin1String("Gothic"), Qt::CaseInsensitive)
            || family.contains(QStringLiteral("ゴシック")) || family.contains(QLatin1String("Sans"));
        if (gothic)
            found.append(family);
    }
    return found;
}

} // namespace GothicFaces
