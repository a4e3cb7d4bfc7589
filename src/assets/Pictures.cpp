#include "Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QtGlobal>

#include <cmath>

namespace Pictures {

namespace {

struct Entry
{
    const char *file;
    QSize size;
};

// Sizes are those of the boxes that show the pictures; every SVG's viewBox
// matches its entry here (checked by the tests).
Entry entry(Picture picture)
{
    switch (picture) {
    case Picture::WindowIcon:
        return {"icon.svg", {30, 28}};
    case Picture::Corner:
        return {"corner.svg", {34, 49}};
    case Picture::Rocket:
        return {"rocket.svg", {26, 71}};
    case Picture::CorrectMark:
        return {"correct.svg", {103, 105}};
    case Picture::WrongMark:
        return {"wrong.svg", {106, 108}};
    case Picture::Banner:
        return {"banner.svg", {402, 218}};
    case Picture::Ball:
        return {"ball.svg", {64, 63}};
    case Picture::Globe:
        return {"globe.svg", {64, 64}};
    }
    return {nullptr, {}};
}

} // namespace

QSize logicalSize(Picture picture)
{
    return entry(picture).size;
}

QString resourcePath(Picture picture)
{
    const Entry e = entry(picture);
    if (!e.file)
        return {};
    return QStringLiteral(":/mojinomori/pictures/") + QLatin1String(e.file);
}

QImage image(Picture picture, qreal devicePixelRatio)
{
    const QSize size = logicalSize(picture);
    if (!size.isValid() || !std::isfinite(devicePixelRatio) || devicePixelRatio <= 0)
        return {};

    QSvgRenderer renderer(resourcePath(picture));
    if (!renderer.isValid()) {
        qWarning("Pictures: cannot render %s", qPrintable(resourcePath(picture)));
        return {};
    }

    const QSize pixels(qMax(1, qRound(size.width() * devicePixelRatio)),
                       qMax(1, qRound(size.height() * devicePixelRatio)));
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // Qt's raster engine fills large areas on threads of the global pool,
    // which then idle for half a minute. Qt 6.4 never joins its threads: the
    // pool's wait at the very end of ~QCoreApplication returns while they
    // are still freeing their per-thread data, and a process ending in that
    // moment leaves the data behind (valgrind found it lost). Pictures are
    // drawn rarely, so the threads go as soon as one is done, long before
    // the program ends.
    if (QThreadPool *pool = QThreadPool::globalInstance())
        pool->waitForDone();
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

QPixmap pixmap(Picture picture, qreal devicePixelRatio)
{
    return QPixmap::fromImage(image(picture, devicePixelRatio));
}

QIcon windowIcon()
{
    // Title bars and task bars want 16 to 64 pixels: two renderings cover
    // them, and each one more would cost start-up time for nothing.
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(pixmap(Picture::WindowIcon, ratio));
    return icon;
}

} // namespace Pictures
