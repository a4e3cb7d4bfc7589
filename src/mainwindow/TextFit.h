#pragma once

#include <QFont>
#include <QHash>
#include <QString>

class QLabel;

// Keeps a label's text on one line at the full height of its font: a text
// wider than the label is drawn narrower rather than broken onto a second
// line that the box would cut through, so the child sees all of it.
//
// The stretch that fits is remembered per text. During a bonus draw the
// bonus number runs through the same 21 texts every 30 ms, and measuring a
// text shapes it anew each time.
class TextFit
{
public:
    // The label's font, apart from the stretch that this sets, stays as it is.
    explicit TextFit(QLabel *label);

    // Gives the label the font for the text it shows now.
    void apply();

private:
    [[nodiscard]] int stretchFor(const QString &text, int room) const;

    QLabel *m_label;
    QFont m_font;    // unstretched
    int m_room = -1; // pixels the text may take; the remembered stretches are for this
    QHash<QString, int> m_stretches;
};
