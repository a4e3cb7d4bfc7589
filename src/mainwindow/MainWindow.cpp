#include "MainWindow.h"

#include "ChoiceLabel.h"
#include "Fonts.h"
#include "PictureBox.h"
#include "Sound.h"
#include "TextFit.h"
#include "Twips.h"

#include "quiz/ClockRandom.h"
#include "quiz/LevelFileError.h"
#include "quiz/TimerTable.h"
#include "title/TitleWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>

#include <optional>
#include <variant>

namespace {

using Fonts::Face;
using Twips::toPixels;

constexpr int ClientWidthTwips = 6204;
constexpr int ClientHeightTwips = 3168;

enum class Kind {
    Label,
    Choice,
    Picture,
    Line,
    Frame,
    Timer
};

// What the rules call a control, if they change it at all.
using Role = std::variant<std::monostate, Label, Image, Timer>;

struct ControlRow
{
    const char *name; // objectName: how tests and tools find the control
    Kind kind;
    Role role{};
    int left = 0; // twips
    int top = 0;
    int width = 0; // labels and the frame; pictures take their own size
    int height = 0;
    Face face = Face::Fixed;
    double points = 0;
    QRgb colour = 0x000000;
    bool centred = false;
    const char16_t *text = u"";
    bool shown = true;
    bool sunkenBox = false;
    std::optional<Pictures::Picture> picture{};
    // What a screen reader says: a picture's name; for a label, which reads
    // its own text, what the text is.
    const char16_t *accessibleName = u"";
    const char16_t *description = u"";
};

// The control table: every control of the window with the name it is known
// by outside the program, and its role for the rules. The widgets come front
// to back: an earlier row lies over a later one and takes the clicks where
// they overlap. The timers follow; they are created in the order of
// TimerTable.
constexpr ControlRow Controls[] = {
    {.name = "Label9",
     .kind = Kind::Label,
     .role = Label::LevelName,
     .left = 240,
     .top = 240,
     .width = 1335,
     .height = 495,
     .face = Face::Proportional,
     .points = 15.6,
     .colour = 0xFF8000,
     .text = u"レベル１",
     .description = u"レベル"},
    {.name = "Label8",
     .kind = Kind::Label,
     .role = Label::Score,
     .left = 1560,
     .top = 120,
     .width = 1215,
     .height = 495,
     .points = 18,
     .colour = 0x000000,
     .text = u"0",
     .sunkenBox = true,
     .description = u"とくてん"},
    {.name = "Label7",
     .kind = Kind::Label,
     .role = Label::BonusNumber,
     .left = 3120,
     .top = 120,
     .width = 372,
     .height = 372,
     .points = 18,
     .colour = 0xFF8000,
     .text = u"１",
     .shown = false,
     .description = u"ボーナス"},
    {.name = "Image2",
     .kind = Kind::Picture,
     .role = Image::Rocket,
     .left = 3120,
     .top = int(BonusDraw::RocketStartTop),
     .shown = false,
     .picture = Pictures::Picture::Rocket,
     .accessibleName = u"ロケット"},
    {.name = "Line1", .kind = Kind::Line, .left = 5040, .top = 0, .height = 840, .accessibleName = u"区切りの線"},
    {.name = "Image1(0)",
     .kind = Kind::Picture,
     .role = Image::CorrectMark,
     .left = 4440,
     .top = 960,
     .shown = false,
     .picture = Pictures::Picture::CorrectMark,
     .accessibleName = u"正解"},
    {.name = "Image1(1)",
     .kind = Kind::Picture,
     .role = Image::WrongMark,
     .left = 4440,
     .top = 960,
     .shown = false,
     .picture = Pictures::Picture::WrongMark,
     .accessibleName = u"まちがい"},
    {.name = "Label6(0)",
     .kind = Kind::Label,
     .role = Label::SolvedAnswer,
     .left = 2160,
     .top = 1800,
     .width = 2055,
     .height = 495,
     .points = 18,
     .colour = 0xFF0000,
     .centred = true,
     .description = u"正解のよみ"},
    {.name = "Label2(3)",
     .kind = Kind::Choice,
     .role = Label::Choice3,
     .left = 840,
     .top = 2400,
     .width = 2532,
     .height = 612,
     .points = 16.8,
     .colour = 0x000000,
     .description = u"こたえ３"},
    {.name = "Label2(2)",
     .kind = Kind::Choice,
     .role = Label::Choice2,
     .left = 840,
     .top = 1680,
     .width = 2532,
     .height = 612,
     .points = 16.8,
     .colour = 0x000000,
     .description = u"こたえ２"},
    {.name = "Label2(1)",
     .kind = Kind::Choice,
     .role = Label::Choice1,
     .left = 840,
     .top = 960,
     .width = 2532,
     .height = 612,
     .points = 16.8,
     .colour = 0x000000,
     .description = u"こたえ１"},
    {.name = "Label3(3)",
     .kind = Kind::Label,
     .left = 240,
     .top = 2400,
     .width = 492,
     .height = 492,
     .points = 14.4,
     .colour = 0x0000FF,
     .text = u"３"},
    {.name = "Label3(2)",
     .kind = Kind::Label,
     .left = 240,
     .top = 1680,
     .width = 492,
     .height = 492,
     .points = 14.4,
     .colour = 0x0000FF,
     .text = u"２"},
    {.name = "Label3(1)",
     .kind = Kind::Label,
     .left = 240,
     .top = 960,
     .width = 492,
     .height = 492,
     .points = 14.4,
     .colour = 0x0000FF,
     .text = u"１"},
    {.name = "Label1",
     .kind = Kind::Label,
     .role = Label::Prompt,
     .left = 2520,
     .top = 1080,
     .width = 1695,
     .height = 1695,
     .points = 72,
     .colour = 0xFF0000,
     .description = u"もんだい"},
    {.name = "Label6(1)",
     .kind = Kind::Label,
     .role = Label::SolvedPrompt,
     .left = 2160,
     .top = 960,
     .width = 2055,
     .height = 1095,
     .points = 27.6,
     .colour = 0xFF0000,
     .centred = true,
     .description = u"正解した漢字"},
    {.name = "Label5(1)",
     .kind = Kind::Label,
     .left = 5160,
     .top = 0,
     .width = 852,
     .height = 372,
     .points = 9,
     .colour = 0xFF0000,
     .text = u"まちがい"},
    {.name = "Label5(0)",
     .kind = Kind::Label,
     .left = 4200,
     .top = 0,
     .width = 612,
     .height = 372,
     .points = 9,
     .colour = 0x008000,
     .text = u"正解数"},
    {.name = "Label4(1)",
     .kind = Kind::Label,
     .role = Label::WrongCount,
     .left = 5400,
     .top = 240,
     .width = 852,
     .height = 732,
     .points = 18,
     .colour = 0xFF0000,
     .description = u"まちがいの数"},
    {.name = "Label4(0)",
     .kind = Kind::Label,
     .role = Label::RightCount,
     .left = 4320,
     .top = 240,
     .width = 852,
     .height = 732,
     .points = 18,
     .colour = 0x00C000,
     .description = u"正解数"},
    {.name = "Image3",
     .kind = Kind::Frame,
     .left = 3960,
     .top = 0,
     .width = 2172,
     .height = 852,
     .accessibleName = u"正解数とまちがいの数のわく"},
    {.name = "Timer1", .kind = Kind::Timer, .role = Timer::Feedback},
    {.name = "Timer2", .kind = Kind::Timer, .role = Timer::RocketRise},
    {.name = "Timer3", .kind = Kind::Timer, .role = Timer::BonusSpin},
    {.name = "Timer4", .kind = Kind::Timer, .role = Timer::Prompt},
};

// Each role of `Enum` names exactly one row of the table.
template <typename Enum>
constexpr bool eachRoleOnce(int roleCount)
{
    for (int value = 0; value < roleCount; ++value) {
        int rows = 0;
        for (const ControlRow &row : Controls) {
            const Enum *role = std::get_if<Enum>(&row.role);
            rows += role && int(*role) == value ? 1 : 0;
        }
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(eachRoleOnce<Label>(LabelCount), "every label of the rules is one control");
static_assert(eachRoleOnce<Image>(ImageCount), "every image of the rules is one control");
static_assert(eachRoleOnce<Timer>(TimerCount), "every timer of the rules is one control");

constexpr int choiceRows()
{
    int rows = 0;
    for (const ControlRow &row : Controls)
        rows += row.kind == Kind::Choice ? 1 : 0;
    return rows;
}
static_assert(choiceRows() == Question::ChoiceCount, "a clickable label for every choice of a question");

const ControlRow &rowOf(Timer timer)
{
    for (const ControlRow &row : Controls) {
        if (const Timer *role = std::get_if<Timer>(&row.role); role && *role == timer)
            return row;
    }
    Q_UNREACHABLE();
}

// A box in twips to pixels, edge by edge, so that boxes that meet in twips
// still meet on screen.
QRect pixelBox(int left, int top, int width, int height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return {x, y, toPixels(left + width) - x, toPixels(top + height) - y};
}

// Text colours go into the palette's active and inactive groups only: the
// disabled group keeps the style's grey, which is how a choice shows that it
// takes no clicks during a bonus draw.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : MainWindow(std::make_unique<ClockRandom>(), QDir(), parent)
{}

MainWindow::MainWindow(std::unique_ptr<RandomSource> random, const QDir &levelFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_random(std::move(random))
    , m_rules(*this, *m_random, levelFolder)
{
    Fonts::installSubstitutions();

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("もじのもり　ver.2.5"));
    // A screen reader names the window by the program, without the version.
    setAccessibleName(QStringLiteral("もじのもり"));
    setAccessibleDescription(QStringLiteral("漢字の読みをえらぶクイズ"));
    setWindowIcon(Pictures::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, Qt::white);

    buildTimers();
    buildControls();
    buildMenus();

    // The client area keeps its size; the window follows it and the menu
    // bar, which may take a second row.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTimers()
{
    for (const TimerSetting &setting : TimerTable) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(rowOf(setting.timer).name));
        timer->setInterval(setting.intervalMs);
        timer->setTimerType(Qt::PreciseTimer);
        m_timers[std::size_t(setting.timer)] = timer;
        const Timer which = setting.timer;
        connect(timer, &QTimer::timeout, this, [this, which] { dispatch([this, which] { m_rules.onTick(which); }); });
        if (setting.runningAtStart)
            timer->start();
    }
}

void MainWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(toPixels(ClientWidthTwips), toPixels(ClientHeightTwips));
    setBackground(client, Qt::white);
    setCentralWidget(client);

    // The form's background picture: under every control, and no control
    // itself, so it takes no clicks.
    auto *corner = new PictureBox(Pictures::Picture::Corner, client);
    corner->setObjectName(QStringLiteral("corner"));
    corner->setAttribute(Qt::WA_TransparentForMouseEvents);
    corner->setAccessibleName(QStringLiteral("背景"));

    m_textFits.reserve(LabelCount);
    std::vector<QWidget *> created;
    for (const ControlRow &row : Controls) {
        QWidget *widget = nullptr;
        switch (row.kind) {
        case Kind::Label:
        case Kind::Choice: {
            QLabel *label = nullptr;
            if (row.kind == Kind::Choice) {
                auto *choice = new ChoiceLabel(client);
                const int k = int(std::get<Label>(row.role)) - int(Label::Choice1) + 1;
                connect(choice, &ChoiceLabel::clicked, this, [this, k] { answer(k); });
                label = choice;
            } else {
                label = new QLabel(client);
            }
            // Fixed, as labels never size themselves to their text; Qt then
            // has no layout to recompute when the text changes, which the
            // bonus number does every 30 ms during a draw.
            const QRect box = pixelBox(row.left, row.top, row.width, row.height);
            label->setFixedSize(box.size());
            label->move(box.topLeft());
            label->setFont(Fonts::gothic(row.face, row.points));
            setTextColour(label, QColor::fromRgb(row.colour));
            label->setAlignment(Qt::AlignTop | (row.centred ? Qt::AlignHCenter : Qt::AlignLeft));
            // Texts come from level files: never read them as markup.
            label->setTextFormat(Qt::PlainText);
            label->setText(QString::fromUtf16(row.text));
            if (row.sunkenBox) {
                label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
                label->setIndent(1);
                setBackground(label, Qt::white);
            }
            if (const Label *role = std::get_if<Label>(&row.role))
                m_labels[std::size_t(*role)] = label;
            widget = label;
            break;
        }
        case Kind::Picture: {
            auto *box = new PictureBox(*row.picture, client);
            box->move(toPixels(row.left), toPixels(row.top));
            if (const Image *role = std::get_if<Image>(&row.role))
                m_images[std::size_t(*role)] = box;
            widget = box;
            break;
        }
        case Kind::Line: {
            // One pixel wide; a click on it lands on whatever lies behind.
            auto *line = new QWidget(client);
            line->setGeometry(pixelBox(row.left, row.top, 0, row.height).adjusted(0, 0, 1, 0));
            setBackground(line, Qt::black);
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget = line;
            break;
        }
        case Kind::Frame: {
            auto *frame = new QFrame(client);
            frame->setGeometry(pixelBox(row.left, row.top, row.width, row.height));
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(1);
            setTextColour(frame, Qt::black);
            widget = frame;
            break;
        }
        case Kind::Timer:
            continue;
        }
        widget->setObjectName(QLatin1String(row.name));
        if (*row.accessibleName)
            widget->setAccessibleName(QString::fromUtf16(row.accessibleName));
        if (*row.description)
            widget->setAccessibleDescription(QString::fromUtf16(row.description));
        if (!row.shown)
            widget->hide();
        created.push_back(widget);
    }

    // Later siblings lie in front; raise from the back so the first row ends
    // up frontmost.
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        (*it)->raise();

    for (QLabel *label : m_labels)
        m_textFits.emplace_back(label);
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    // Keep the bar in the window even where the desktop offers a global one:
    // the level items belong on the quiz window.
    bar->setNativeMenuBar(false);
    // The menus speak Japanese too: the proportional Gothic at the size of a
    // system menu, so the half-width katakana of the level items read well.
    QFont menuFont = Fonts::gothic(Face::Proportional, 9);
    menuFont.setWeight(QFont::Normal);
    bar->setFont(menuFont);

    auto addItem = [](QWidget *owner, const char *name, const QString &caption) {
        QAction *action = owner->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto addMenu = [bar](const char *name, const QString &caption) {
        QMenu *menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        menu->setFont(bar->font()); // a popup is a window of its own: no font reaches it from the bar
        return menu;
    };

    QMenu *menu = addMenu("menu", QStringLiteral("メニュー"));
    connect(addItem(menu, "tit", QStringLiteral("タイトル")), &QAction::triggered, this, &MainWindow::openTitle);
    connect(addItem(menu, "owaru", QStringLiteral("終了")), &QAction::triggered, this, &MainWindow::quit);

    const struct
    {
        const char *name;
        const char16_t *caption;
    } levelItems[] = {
        {"one", u"ﾚﾍﾞﾙ１"},  {"two", u"ﾚﾍﾞﾙ２"},  {"three", u"ﾚﾍﾞﾙ３"},
        {"four", u"ﾚﾍﾞﾙ４"}, {"five", u"ﾚﾍﾞﾙ５"}, {"six", u"ﾚﾍﾞﾙ６"},
    };
    static_assert(std::size(levelItems) == LevelBank::HighestLevel);
    for (std::size_t i = 0; i < m_levelItems.size(); ++i) {
        m_levelItems[i] = addItem(bar, levelItems[i].name, QString::fromUtf16(levelItems[i].caption));
        const int level = int(i) + 1;
        connect(m_levelItems[i], &QAction::triggered, this, [this, level] { startLevel(level); });
    }

    // The help items only show the rules; picking one does nothing.
    QMenu *help = addMenu("herupu", QStringLiteral("ヘルプ"));
    addItem(help, "kotokuri", QStringLiteral("言葉の上をクリックします"));
    addItem(help, "setumei", QStringLiteral("60問正解で新たな学年の問題にちょうせんできます"));
    addItem(help, "jk", QStringLiteral("10問ごとにボーナス得点があります"));
    addItem(help, "huj", QStringLiteral("２回つづけてまちがえるとﾚﾍﾞﾙが下がります"));
    addItem(help, "kiy", QString(44, QLatin1Char('-')));
    addItem(help, "sakusha", QStringLiteral("作者への連絡：もじのもり開発チーム（プロジェクトの課題ページまで）"));
}

bool MainWindow::startQuiz()
{
    dispatch([this] { m_rules.startUp(); });
    return !m_failed;
}

void MainWindow::openTitle()
{
    TitleWindow::open();
}

void MainWindow::quit()
{
    // Ends everything at once, the title window included: no window is asked
    // to close, no further event of either window is handled.
    stopTimers();
    QCoreApplication::exit(0);
}

void MainWindow::startLevel(int level)
{
    dispatch([this, level] { m_rules.startLevel(level); });
}

void MainWindow::answer(int choice)
{
    dispatch([this, choice] { m_rules.answer(choice); });
}

// Every event reaches the rules through here. A level start deep inside the
// handler (a restart, a level change after an answer) may find its file
// unusable; the quiz cannot go on from a half-loaded bank, so the window
// stops, reports once and hands nothing more to the rules.
template <typename Handler>
void MainWindow::dispatch(Handler &&handler)
{
    if (m_failed)
        return;
    try {
        handler();
    } catch (const LevelFileError &error) {
        m_failed = true;
        stopTimers();
        emit levelFileFailed(levelFileMessage(error));
    }
}

void MainWindow::stopTimers()
{
    for (QTimer *timer : m_timers)
        timer->stop();
}

QString MainWindow::levelFileMessage(const LevelFileError &error)
{
    return tr("The level file \"%1\" cannot be used.\n%2\nもじのもり will close.")
        .arg(error.fileName(), error.reason());
}

QLabel *MainWindow::label(Label label) const
{
    return m_labels[std::size_t(label)];
}

QWidget *MainWindow::image(Image image) const
{
    return m_images[std::size_t(image)];
}

QTimer *MainWindow::timer(Timer timer) const
{
    return m_timers[std::size_t(timer)];
}

void MainWindow::setLabelText(Label which, const QString &text)
{
    label(which)->setText(text);
    m_textFits[std::size_t(which)].apply();
}

void MainWindow::setLabelColor(Label which, Rgb color)
{
    setTextColour(label(which), QColor(color.red, color.green, color.blue));
}

void MainWindow::setLabelVisible(Label which, bool visible)
{
    label(which)->setVisible(visible);
}

void MainWindow::setLabelEnabled(Label which, bool enabled)
{
    label(which)->setEnabled(enabled);
}

void MainWindow::setImageVisible(Image which, bool visible)
{
    image(which)->setVisible(visible);
}

void MainWindow::setImageTop(Image which, double twips)
{
    QWidget *box = image(which);
    box->move(box->x(), toPixels(twips));
}

void MainWindow::setTimerEnabled(Timer which, bool enabled)
{
    QTimer *t = timer(which);
    // An enabled timer keeps its rhythm: enabling it again must not restart
    // the interval.
    if (enabled && !t->isActive())
        t->start();
    else if (!enabled)
        t->stop();
}

bool MainWindow::isLevelItemShown(int level) const
{
    return m_levelItems[std::size_t(level - 1)]->isVisible();
}

void MainWindow::setLevelItemShown(int level, bool shown)
{
    m_levelItems[std::size_t(level - 1)]->setVisible(shown);
}

void MainWindow::beep()
{
    Sound::beep();
}
