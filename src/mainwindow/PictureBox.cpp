#include "PictureBox.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

QAccessibleInterface *pictureAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureBox") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PictureBox::PictureBox(Pictures::Picture picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&pictureAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    setFixedSize(Pictures::logicalSize(picture));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // Drawn again whenever the window moves to a screen of another ratio, so
    // the picture stays sharp instead of being scaled.
    const qreal ratio = devicePixelRatioF();
    if (m_rendered.isNull() || !qFuzzyCompare(m_rendered.devicePixelRatio(), ratio))
        m_rendered = Pictures::pixmap(m_picture, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_rendered);
}
