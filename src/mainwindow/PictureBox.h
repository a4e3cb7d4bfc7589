#pragma once

#include "Pictures.h"

#include <QPixmap>
#include <QWidget>

// An image box: one built-in picture at its own logical size, drawn from the
// box's top-left corner. Transparent parts show whatever lies behind, and the
// box has no click action of its own, so a click on it goes nowhere.
// Assistive technology sees a graphic with the box's accessible name.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(Pictures::Picture picture, QWidget *parent = nullptr);

    [[nodiscard]] Pictures::Picture picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Pictures::Picture m_picture;
    QPixmap m_rendered; // for the device pixel ratio it was drawn at
};
