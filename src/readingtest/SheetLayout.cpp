/*
 * Lays out one level's sheets and draws them page by page: a heading, a line for class, name and
 * date on the test or the question order on the key, a grid of numbered questions and a footer
 * with the page count. The constructor works out once, in device units from the device's logical
 * dpi, how many rows and columns fit, how far apart rows stand and one prompt width for the whole
 * level. drawPage places a page's slice of the questions through cell(), and every string goes
 * through drawText, which shrinks it towards a floor and then cuts it short.
 */
#include "SheetLayout.h"

#include "Fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Every size in millimetres as printed. The kanji's em is chosen so that a
// kanji of full height (国, 書, 曜) leaves at least 20 mm of ink, readable
// from a child's desk; the answer box fits a child's handwriting.
constexpr double HeadingHeight = 8;
constexpr double HeadingEm = 5;
constexpr double HeaderHeight = 12;
constexpr double HeaderEm = 4.5;
constexpr double HeaderGap = 2;
constexpr double GridGap = 5;
constexpr double FooterHeight = 6;
constexpr double FooterEm = 3.5;

constexpr double RowHeight = 28;
constexpr double RowGap = 2;
constexpr double PromptEm = 25;
constexpr double PromptPadding = 1.25;
constexpr double NumberWidth = 9;
constexpr double NumberEm = 5;
constexpr double NumberGap = 3;
constexpr double AnswerGap = 4;
constexpr double AnswerHeight = 16;
constexpr double AnswerEm = 8;
constexpr double AnswerPadding = 2;
constexpr double MinAnswerWidth = 33;
constexpr double ColumnGap = 6;
constexpr double LineWidth = 0.35;
// Below this no text shrinks further: it is cut short instead.
constexpr double SmallestEm = 2.5;
// The heading and header shrink less before they are cut short.
constexpr double HeadingShrink = 0.8;

// The words on the paper are Japanese whatever the teacher's language:
// the test is for Japanese school children.
const QString TestTag = QStringLiteral("かんじの よみ");
const QString KeyTag = QStringLiteral("こたえ");
const QString ClassWord = QStringLiteral("くみ");
const QString NameWord = QStringLiteral("なまえ");
const QString DateWord = QStringLiteral("ひづけ");
const QString NoQuestions = QStringLiteral("もんだいは ありません");
const QColor KeyInk(0xb0, 0x10, 0x20);

QFont face(Fonts::Face face)
{
    Fonts::installSubstitutions();
    QFont font = Fonts::gothic(face, 12);
    font.setWeight(QFont::Normal);
    return font;
}

QFont sized(const QFont &face, double em)
{
    QFont font = face;
    // Pixel sizes are whole: 7.9 units become 7, and anything under 2 becomes 1.
    font.setPixelSize(std::max(1, int(std::floor(em))));
    return font;
}

} // namespace

SheetLayout::SheetLayout(QPainter &painter, const ReadingTest::Level &level, const ReadingTest::Options &options)
    : m_painter(painter)
    , m_title(options.title)
    , m_levelName(level.name)
    , m_order(options.shuffleSeed ? QStringLiteral("順番：シャッフル（シード %1）").arg(*options.shuffleSeed)
                                  : QStringLiteral("順番：ファイルの順"))
    , m_questions(ReadingTest::questions(level, options))
    , m_promptFace(face(Fonts::Face::Fixed))
    , m_textFace(face(Fonts::Face::Proportional))
    , m_dotsPerMm(painter.device()->logicalDpiY() / 25.4)
    , m_page(0, 0, painter.device()->width(), painter.device()->height())
{
    // The grid starts below heading, gap, header and another gap, 8 + 2 + 12 + 5 = 27 mm, and
    // stops 6 + 5 = 11 mm above the page's foot.
    const double top = mm(HeadingHeight + HeaderGap + HeaderHeight + GridGap);
    m_grid = m_page.adjusted(0, top, 0, -mm(FooterHeight + GridGap));

    const double rowHeight = mm(RowHeight);
    // N rows need only N - 1 gaps, hence the gap added above: a grid 239 mm high holds (239 + 2) /
    // (28 + 2) = 8 rows. There is at least one row even when the grid is smaller.
    m_rows = std::max(1, int((m_grid.height() + mm(RowGap)) / (rowHeight + mm(RowGap))));
    // The rows spread to fill the grid, the last one touching its foot: (239 - 28) / 7, about 30.1
    // mm apart. A single row needs no pitch.
    m_rowPitch = m_rows > 1 ? (m_grid.height() - rowHeight) / (m_rows - 1) : 0;

    const double fixedWidth = mm(NumberWidth + NumberGap + AnswerGap);
    const double narrowest = fixedWidth + rowHeight + mm(MinAnswerWidth);
    // The narrowest column is 9 + 3 + 4 mm of fixed parts, a square 28 mm prompt and a 33 mm
    // answer box, 77 mm in all; a 190 mm grid takes (190 + 6) / 83 = 2 columns of (190 - 6) / 2 =
    // 92 mm.
    m_columns = std::max(1, int((m_grid.width() + mm(ColumnGap)) / (narrowest + mm(ColumnGap))));
    m_columnWidth = (m_grid.width() - (m_columns - 1) * mm(ColumnGap)) / m_columns;

    // A word for a prompt widens every prompt's place, as far as the answer
    // boxes can give up room; a longer one is written smaller.
    const QFontMetricsF metrics(sized(m_promptFace, mm(PromptEm)), painter.device());
    double widest = 0;
    for (const ReadingTest::Entry &entry : m_questions)
        widest = std::max(widest, metrics.horizontalAdvance(entry.prompt) + 2 * mm(PromptPadding));
    const double roomiest = m_columnWidth - fixedWidth - mm(MinAnswerWidth);
    // Never narrower than a square row; with 92 mm columns the prompt grows to at most 92 - 16 -
    // 33 = 43 mm, and a wider word is left for drawText to shrink.
    m_promptWidth = std::max(rowHeight, std::min(widest, roomiest));
}

int SheetLayout::pageCount() const
{
    const auto perPage = qsizetype(m_rows) * m_columns;
    // Ceiling division: 17 questions at 16 a page make 2 pages, and none still make 1.
    return std::max(1, int((m_questions.size() + perPage - 1) / perPage));
}

SheetLayout::Cell SheetLayout::cell(int indexOnPage) const
{
    // Questions fill a column top to bottom before the next: with 8 rows, index 9 on the page goes
    // to column 1, row 1.
    const int column = indexOnPage / m_rows;
    const int row = indexOnPage % m_rows;
    const double left = m_grid.left() + column * (m_columnWidth + mm(ColumnGap));
    const double top = m_grid.top() + row * m_rowPitch;
    const double height = mm(RowHeight);

    Cell cell;
    cell.number = QRectF(left, top, mm(NumberWidth), height);
    cell.prompt = QRectF(cell.number.right() + mm(NumberGap), top, m_promptWidth, height);
    const double answerLeft = cell.prompt.right() + mm(AnswerGap);
    // The answer box takes what is left of the column and sits centred in the row, (28 - 16) / 2 =
    // 6 mm below its top.
    cell.answer =
        QRectF(answerLeft, top + (height - mm(AnswerHeight)) / 2, left + m_columnWidth - answerLeft, mm(AnswerHeight));
    return cell;
}

void SheetLayout::drawPage(Kind kind, int page) const
{
    drawHeading(kind);
    if (kind == Kind::Test)
        drawClassNameDate();
    else
        drawOrder();

    if (m_questions.isEmpty()) {
        // With no questions the notice takes the height of the grid's first row; the loop below
        // then draws nothing.
        drawText(NoQuestions, m_textFace, mm(HeaderEm), m_grid.adjusted(0, 0, 0, -(m_grid.height() - mm(RowHeight))),
                 Qt::AlignLeft);
    }
    const int perPage = m_rows * m_columns;
    const int first = page * perPage;
    const int last = std::min(int(m_questions.size()), first + perPage);
    for (int index = first; index < last; ++index)
        drawQuestion(kind, index + 1, m_questions.at(index), cell(index - first));

    drawFooter(kind, page);
}

void SheetLayout::drawHeading(Kind kind) const
{
    // The set's name gives way first: the level's name and whether this is
    // the test or the key always show.
    const QString &tag = kind == Kind::Test ? TestTag : KeyTag;
    const QRectF line(m_page.left(), m_page.top(), m_page.width(), mm(HeadingHeight));
    const double em = mm(HeadingEm);
    // The tag is drawn first, at the right, with its smallest size equal to its em, so it never
    // shrinks; its width decides what the rest may use.
    const double tagWidth = drawText(tag, m_textFace, em, line, Qt::AlignRight, em);
    QRectF rest = line.adjusted(0, 0, -(tagWidth + mm(ColumnGap)), 0);
    const QFontMetricsF metrics(sized(m_textFace, em), m_painter.device());
    // The level's name is kept at most a third of the room left; the title gets the rest less a
    // gap, and the name is then drawn from wherever the title actually ended.
    const double levelWidth = std::min(metrics.horizontalAdvance(m_levelName), rest.width() / 3);
    if (!m_title.isEmpty()) {
        const QRectF title = rest.adjusted(0, 0, -(levelWidth + mm(HeadingEm)), 0);
        rest.setLeft(rest.left() + drawText(m_title, m_textFace, em, title, Qt::AlignLeft, em * HeadingShrink)
                     + mm(HeadingEm));
    }
    drawText(m_levelName, m_textFace, em, rest, Qt::AlignLeft, em * HeadingShrink);
}

void SheetLayout::drawClassNameDate() const
{
    const QRectF box(m_page.left(), m_page.top() + mm(HeadingHeight + HeaderGap), m_page.width(), mm(HeaderHeight));
    drawBox(box);
    // Class, name and date, the name given half the line.
    const struct
    {
        const QString &word;
        double share;
    } fields[] = {{ClassWord, 0.22}, {NameWord, 0.50}, {DateWord, 0.28}};
    // The shares add up to 1, so the date's part ends at the box's right edge.
    double left = box.left();
    for (const auto &field : fields) {
        const QRectF part(left, box.top(), box.width() * field.share, box.height());
        if (part.left() > box.left())
            m_painter.drawLine(part.topLeft(), part.bottomLeft());
        // The labels never shrink, their smallest being their em; a label too wide is cut short.
        drawText(field.word, m_textFace, mm(HeaderEm), part.adjusted(mm(AnswerPadding), 0, 0, 0), Qt::AlignLeft,
                 mm(HeaderEm));
        left = part.right();
    }
}

void SheetLayout::drawOrder() const
{
    const QRectF box(m_page.left(), m_page.top() + mm(HeadingHeight + HeaderGap), m_page.width(), mm(HeaderHeight));
    drawBox(box);
    drawText(m_order, m_textFace, mm(HeaderEm), box.adjusted(mm(AnswerPadding), 0, -mm(AnswerPadding), 0),
             Qt::AlignLeft, mm(HeaderEm));
}

void SheetLayout::drawFooter(Kind kind, int page) const
{
    const QRectF line(m_page.left(), m_page.bottom() - mm(FooterHeight), m_page.width(), mm(FooterHeight));
    const QString text =
        QStringLiteral("%1　%2 / %3").arg(kind == Kind::Test ? TestTag : KeyTag).arg(page + 1).arg(pageCount());
    drawText(text, m_textFace, mm(FooterEm), line, Qt::AlignHCenter);
}

void SheetLayout::drawQuestion(Kind kind, int number, const ReadingTest::Entry &entry, const Cell &cell) const
{
    drawText(QString::number(number), m_textFace, mm(NumberEm), cell.number, Qt::AlignRight);
    drawText(entry.prompt, m_promptFace, mm(PromptEm),
             cell.prompt.adjusted(mm(PromptPadding), 0, -mm(PromptPadding), 0), Qt::AlignHCenter);
    drawBox(cell.answer);
    if (kind == Kind::Key) {
        // The key ink is set between save and restore, so the numbers drawn later go back to the
        // painter's own pen.
        m_painter.save();
        m_painter.setPen(KeyInk);
        drawText(entry.answer, m_textFace, mm(AnswerEm),
                 cell.answer.adjusted(mm(AnswerPadding), 0, -mm(AnswerPadding), 0), Qt::AlignLeft);
        m_painter.restore();
    }
}

void SheetLayout::drawBox(const QRectF &box) const
{
    m_painter.save();
    QPen pen(Qt::black, mm(LineWidth));
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    // The line stays inside the box's bounds.
    const double inset = mm(LineWidth) / 2;
    // A stroke lies half on each side of its path, so inset by half the line width its outer edge
    // falls on the box's bounds.
    m_painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
    m_painter.restore();
}

double SheetLayout::drawText(const QString &text, const QFont &face, double em, const QRectF &box,
                             Qt::Alignment horizontal, double smallest) const
{
    if (smallest <= 0)
        smallest = mm(SmallestEm);
    QFont font = sized(face, em);
    QFontMetricsF metrics(font, m_painter.device());
    QString shown = text;
    double width = metrics.horizontalAdvance(shown);
    // Advances are whole pixels, so a size scaled by the ratio of widths can
    // still be a little too wide: a step or two more makes up for it.
    double size = em;
    while (width > box.width() && size > smallest) {
        // Each step shrinks by the ratio of widths and by at least one unit, never below smallest:
        // em 100 with a width of 250 in a box of 200 gives 80, and if that measures 201, 79 next.
        size = std::max(smallest, std::min(size - 1, size * box.width() / width));
        font = sized(face, size);
        metrics = QFontMetricsF(font, m_painter.device());
        width = metrics.horizontalAdvance(shown);
    }
    if (width > box.width()) {
        // Still too wide at the smallest size: cut short with an ellipsis, then measured again for
        // the alignment.
        shown = metrics.elidedText(text, Qt::ElideRight, box.width());
        width = metrics.horizontalAdvance(shown);
    }

    double x = box.left();
    if (horizontal & Qt::AlignRight)
        x = box.right() - width;
    else if (horizontal & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    // Centres the span from ascent to descent on the box's middle, whatever line gap the font has.
    const double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    m_painter.setFont(font);
    m_painter.drawText(QPointF(x, baseline), shown);
    // The width actually drawn, which drawHeading uses to place what follows.
    return width;
}
