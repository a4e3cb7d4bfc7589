#include "ChoiceLabel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// A plain QLabel is static text to a screen reader, with no action. A choice
// is what the child presses: a button that reads its answer and can be
// pressed from the keyboard of a screen reader or a switch device.
class ChoiceAccessible : public QAccessibleWidget
{
public:
    explicit ChoiceAccessible(ChoiceLabel *choice)
        : QAccessibleWidget(choice, QAccessible::Button)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return choice()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            choice()->click();
    }

private:
    ChoiceLabel *choice() const { return static_cast<ChoiceLabel *>(widget()); }
};

QAccessibleInterface *choiceAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ChoiceLabel") && object->isWidgetType())
        return new ChoiceAccessible(static_cast<ChoiceLabel *>(object));
    return nullptr;
}

} // namespace

ChoiceLabel::ChoiceLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&choiceAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
}

void ChoiceLabel::click()
{
    if (isEnabled())
        emit clicked();
}

void ChoiceLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ChoiceLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

// The second press of a double click is no new answer: by then the first
// click has already set the next question, which the child has not seen.
void ChoiceLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}
