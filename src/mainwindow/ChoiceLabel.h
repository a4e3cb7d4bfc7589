#pragma once

#include <QLabel>

// A label that reports a left click: press and release inside it. A disabled
// label gets no mouse events from Qt, so it reports nothing.
//
// To assistive technology a choice is a button named by its text, whose
// press action answers as a click does.
class ChoiceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ChoiceLabel(QWidget *parent = nullptr);

    // A click that comes from elsewhere than the mouse; nothing while the
    // label is disabled, like a mouse click.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
