#include "ChoiceLabel.h"

#include <QMouseEvent>

ChoiceLabel::ChoiceLabel(QWidget *parent)
    : QLabel(parent)
{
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
