#pragma once

#include "ReadingTest.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The pages of one level's test and key on one device: where the heading,
// the line for class, name and date, and each numbered question go, and
// their drawing. Questions run down the first column, then the next; the
// key is the test's pages again with the readings written in.
class SheetLayout
{
public:
    enum class Kind {
        Test,
        Key
    };

    // `painter` is active on the device the pages are for.
    SheetLayout(QPainter &painter, const ReadingTest::Level &level, const ReadingTest::Options &options);

    // The pages of the test, and as many of the key.
    [[nodiscard]] int pageCount() const;
    void drawPage(Kind kind, int page) const;

private:
    struct Cell
    {
        QRectF number;
        QRectF prompt;
        QRectF answer;
    };

    [[nodiscard]] double mm(double millimetres) const { return millimetres * m_dotsPerMm; }
    [[nodiscard]] Cell cell(int indexOnPage) const;
    void drawHeading(Kind kind) const;
    void drawClassNameDate() const;
    void drawOrder() const;
    void drawFooter(Kind kind, int page) const;
    void drawQuestion(Kind kind, int number, const ReadingTest::Entry &entry, const Cell &cell) const;
    void drawBox(const QRectF &box) const;
    // Writes `text` on one line in `box`, `em` high at most: smaller where it
    // would be too wide, down to `smallest` (by default the smallest size
    // that still reads), then cut short with an ellipsis. Returns the width
    // written.
    double drawText(const QString &text, const QFont &face, double em, const QRectF &box, Qt::Alignment horizontal,
                    double smallest = 0) const;

    QPainter &m_painter;
    QString m_title;
    QString m_levelName;
    QString m_order;
    QList<ReadingTest::Entry> m_questions;
    QFont m_promptFace;
    QFont m_textFace;
    double m_dotsPerMm;
    QRectF m_page;
    QRectF m_grid;
    int m_rows = 1;
    int m_columns = 1;
    double m_rowPitch = 0;
    double m_columnWidth = 0;
    double m_promptWidth = 0;
};
