#include "TitleWindow.h"

#include "BallFrames.h"
#include "Pictures.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

// To a screen reader the title card is a window like the main one, not a
// pane of some other window.
QAccessibleInterface *titleFormAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TitleForm") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

// The top-level window "cright". It only tells its owner when it is closed;
// everything else it shows is built and driven by TitleWindow.
class TitleForm final : public QWidget
{
    Q_OBJECT
public:
    explicit TitleForm(std::function<void()> onClose)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
        , m_onClose(std::move(onClose))
    {
        static const bool factoryInstalled = (QAccessible::installFactory(&titleFormAccessibleFactory), true);
        Q_UNUSED(factoryInstalled);
    }

    // Unloading lets go of the window before it is deleted; a close event
    // arriving after that must not unload the object again.
    void forgetOwner() { m_onClose = nullptr; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        if (m_onClose)
            m_onClose();
    }

private:
    std::function<void()> m_onClose;
};

namespace {

TitleWindow *theTitleWindow = nullptr;

// The window was laid out in twips at 12 twips a logical pixel.
constexpr int pixels(int twips)
{
    return twips >= 0 ? (twips + 6) / 12 : -((-twips + 6) / 12);
}

constexpr int ClientWidth = 5964;
constexpr int ClientHeight = 3384;
constexpr int ClientLeftOnScreen = 2052;
constexpr int ClientTopOnScreen = 2400;
constexpr int Picture7Width = 6375;
constexpr int Picture7Height = 3375;
constexpr int FrameBoxSize = 975;
constexpr int TickMilliseconds = 100;

// Frames 0 to 10 are the ball in its eleven colours, frame 11 the globe.
static_assert(BallFrames::Count == TitleWindow::FrameCount - 1);

struct FramePlace {
    int left;
    int top;
};

// Where each frame's box lies inside Picture7: the ball enters at the left
// (frame 0 sticks out past Picture7's edge), falls to frame 4, bounces up in
// an arc and lands on the right, where frame 11 is the globe.
constexpr std::array<FramePlace, TitleWindow::FrameCount> FramePlaces{{
    {-120, 840}, {360, 1080}, {720, 1440}, {1200, 1920}, {1560, 2520}, {1920, 1920},
    {2280, 1440}, {2640, 960}, {3240, 720}, {3960, 720}, {4560, 960}, {5040, 1560},
}};

QLabel *pictureBox(QWidget *parent, const QString &name, const QColor &background)
{
    auto *box = new QLabel(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, background);
    box->setPalette(palette);
    return box;
}

} // namespace

TitleWindow &TitleWindow::open()
{
    if (!theTitleWindow) {
        theTitleWindow = new TitleWindow;
        // Widgets must go before QApplication does; post routines run at
        // the start of its destructor.
        qAddPostRoutine(&TitleWindow::destroyInstance);
    }
    theTitleWindow->makeVisible();
    return *theTitleWindow;
}

TitleWindow *TitleWindow::instance()
{
    return theTitleWindow;
}

void TitleWindow::destroyInstance()
{
    delete theTitleWindow;
    theTitleWindow = nullptr;
}

TitleWindow::TitleWindow() = default;

TitleWindow::~TitleWindow()
{
    if (m_form) {
        m_form->forgetOwner();
        delete m_form;
    }
}

QWidget *TitleWindow::window() const
{
    return m_form;
}

void TitleWindow::makeVisible()
{
    if (isLoaded()) {
        m_form->raise();
        return;
    }
    load();
    m_form->show();
}

void TitleWindow::load()
{
    preparePictures();

    m_form = new TitleForm([this] { unload(); });
    m_form->setObjectName(QStringLiteral("cright"));
    m_form->setWindowTitle(QStringLiteral("著作権"));
    m_form->setAccessibleName(QStringLiteral("著作権"));
    m_form->setAutoFillBackground(true);
    QPalette white = m_form->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_form->setPalette(white);

    // setGeometry places the client area (not the frame) on the screen.
    const QSize client(pixels(ClientWidth), pixels(ClientHeight));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint screenOrigin = screen ? screen->geometry().topLeft() : QPoint();
    m_form->setFixedSize(client);
    m_form->setGeometry(QRect(
        screenOrigin + QPoint(pixels(ClientLeftOnScreen), pixels(ClientTopOnScreen)), client));

    // Picture7 is wider than the client area; the window cuts off its
    // right-hand strip, where the banner has nothing.
    m_picture7 = pictureBox(m_form, QStringLiteral("Picture7"), Qt::white);
    m_picture7->setGeometry(0, 0, pixels(Picture7Width), pixels(Picture7Height));
    m_picture7->setPixmap(m_banner);
    // The banner is lettering drawn as a picture: a screen reader reads its
    // heading, and the credit line on request.
    m_picture7->setAccessibleName(QStringLiteral("かんじクイズ　もじのもり"));
    m_picture7->setAccessibleDescription(QStringLiteral("ver.2.5 もじのもり"));

    // The frame boxes use the system's window background (what Qt calls the
    // base colour), which is white on an ordinary desktop, so only the
    // ball itself shows over the white banner.
    const QColor frameBackground = QApplication::palette().color(QPalette::Base);
    for (int frame = 0; frame < FrameCount; ++frame) {
        QLabel *box = pictureBox(m_picture7, QStringLiteral("Picture8(%1)").arg(frame),
                                 frameBackground);
        box->setGeometry(pixels(FramePlaces[frame].left), pixels(FramePlaces[frame].top),
                         pixels(FrameBoxSize), pixels(FrameBoxSize));
        box->setPixmap(m_framePictures[frame]);
        box->setAccessibleName(frame == FrameCount - 1 ? QStringLiteral("地球") : QStringLiteral("ボール"));
        m_picture8[frame] = box;
    }

    m_timer1 = new QTimer(m_form);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(TickMilliseconds);
    QObject::connect(m_timer1, &QTimer::timeout, m_form, [this] { Timer1_Timer(); });
    m_timer1->start();

    Form_Load();
}

void TitleWindow::unload()
{
    if (!m_form)
        return;
    TitleForm *form = std::exchange(m_form, nullptr);
    form->forgetOwner();
    m_timer1->stop();
    m_timer1 = nullptr;
    m_picture7 = nullptr;
    m_picture8.fill(nullptr);
    // Unloading may come from inside the window's own close event or timer
    // tick, so the widgets are deleted once that event has been handled.
    form->deleteLater();
}

void TitleWindow::Form_Load()
{
    m_frameTick = 0;
    m_timer1->start();
    for (QLabel *frame : m_picture8)
        frame->hide();
}

void TitleWindow::Timer1_Timer()
{
    if (!isLoaded())
        return;

    if (m_frameTick <= 11) {
        if (m_frameTick >= 1)
            m_picture8[m_frameTick - 1]->hide();
        m_picture8[m_frameTick]->show();
        ++m_frameTick;
    }
    if (m_frameTick >= 12) {
        m_picture8[11]->show();
        ++m_frameTick;
    }
    if (m_frameTick == 14) {
        // close() hides the window and, through the close event, unloads it;
        // it also lets QApplication end the program if this was the last
        // window open. A window that never reached the screen gets no close
        // event, hence the explicit unload.
        m_form->close();
        unload();
    }
}

void TitleWindow::preparePictures()
{
    if (m_picturesReady)
        return;
    m_picturesReady = true;

    // Drawn for the screen the window opens on, so the pictures stay sharp
    // when Qt scales the window for a high-DPI screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;

    m_banner = Pictures::pixmap(Pictures::Picture::Banner, ratio);
    const QList<QImage> balls = BallFrames::derive(Pictures::image(Pictures::Picture::Ball, ratio));
    for (int frame = 0; frame < BallFrames::Count; ++frame)
        m_framePictures[frame] = QPixmap::fromImage(balls[frame]);
    m_framePictures[FrameCount - 1] = Pictures::pixmap(Pictures::Picture::Globe, ratio);
}

#include "TitleWindow.moc"
