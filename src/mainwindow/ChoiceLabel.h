#pragma once

#include <QLabel>

// A label that reports a left click: press and release inside it. A disabled
// label gets no mouse events from Qt, so it reports nothing.
class ChoiceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ChoiceLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
