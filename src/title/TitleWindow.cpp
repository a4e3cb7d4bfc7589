#include "TitleWindow.h"

#include "BallFrames.h"
#include "Pictures.h"
#include "Twips.h"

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

// The top-level title window. It only tells its owner when it is closed;
// everything else it shows is built and driven by TitleWindow.
class TitleForm final : public QWidget
{
    Q_OBJECT
public:
    explicit TitleForm(std::function<void()> onClose)
        : QWidget(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                      | Qt::MSWindowsFixedSizeDialogHint)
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

using Twips::toPixels;

// The control table: the name each control is known by outside the program.
struct ControlNames
{
    const char *window;
    const char *banner;
    const char *frame; // %1: the frame, 0..11
    const char *frameTimer;
};
constexpr ControlNames Names{"cright", "Picture7", "Picture8(%1)", "Timer1"};

// Places and sizes in twips.
constexpr int ClientWidth = 5964;
constexpr int ClientHeight = 3384;
constexpr int ClientLeftOnScreen = 2052;
constexpr int ClientTopOnScreen = 2400;
constexpr int BannerWidth = 6375;
constexpr int BannerHeight = 3375;
constexpr int FrameBoxSize = 975;
constexpr int TickMilliseconds = 100;

// Frames 0 to 10 are the ball in its eleven colours, frame 11 the globe.
static_assert(BallFrames::Count == TitleWindow::FrameCount - 1);

struct FramePlace
{
    int left;
    int top;
};

// Where each frame's box lies inside the banner: the ball enters at the left
// (frame 0 sticks out past the banner's edge), falls to frame 4, bounces up in
// an arc and lands on the right, where frame 11 is the globe.
constexpr std::array<FramePlace, TitleWindow::FrameCount> FramePlaces{{
    {-120, 840},
    {360, 1080},
    {720, 1440},
    {1200, 1920},
    {1560, 2520},
    {1920, 1920},
    {2280, 1440},
    {2640, 960},
    {3240, 720},
    {3960, 720},
    {4560, 960},
    {5040, 1560},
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
    m_form->setObjectName(QLatin1String(Names.window));
    m_form->setWindowTitle(QStringLiteral("著作権"));
    m_form->setAccessibleName(QStringLiteral("著作権"));
    m_form->setAutoFillBackground(true);
    QPalette white = m_form->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_form->setPalette(white);

    // setGeometry places the client area (not the frame) on the screen.
    const QSize client(toPixels(ClientWidth), toPixels(ClientHeight));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint screenOrigin = screen ? screen->geometry().topLeft() : QPoint();
    m_form->setFixedSize(client);
    m_form->setGeometry(
        QRect(screenOrigin + QPoint(toPixels(ClientLeftOnScreen), toPixels(ClientTopOnScreen)), client));

    // The banner's box is wider than the client area; the window cuts off its
    // right-hand strip, where the banner has nothing.
    m_bannerBox = pictureBox(m_form, QLatin1String(Names.banner), Qt::white);
    m_bannerBox->setGeometry(0, 0, toPixels(BannerWidth), toPixels(BannerHeight));
    m_bannerBox->setPixmap(m_bannerPicture);
    // The banner is lettering drawn as a picture: a screen reader reads its
    // heading, and the credit line on request.
    m_bannerBox->setAccessibleName(QStringLiteral("かんじクイズ　もじのもり"));
    m_bannerBox->setAccessibleDescription(QStringLiteral("ver.2.5 もじのもり"));

    // The frame boxes use the system's window background (what Qt calls the
    // base colour), which is white on an ordinary desktop, so only the
    // ball itself shows over the white banner.
    const QColor frameBackground = QApplication::palette().color(QPalette::Base);
    for (int frame = 0; frame < FrameCount; ++frame) {
        QLabel *box = pictureBox(m_bannerBox, QString::fromLatin1(Names.frame).arg(frame), frameBackground);
        box->setGeometry(toPixels(FramePlaces[frame].left), toPixels(FramePlaces[frame].top), toPixels(FrameBoxSize),
                         toPixels(FrameBoxSize));
        box->setPixmap(m_framePictures[frame]);
        box->setAccessibleName(frame == FrameCount - 1 ? QStringLiteral("地球") : QStringLiteral("ボール"));
        m_frameBoxes[frame] = box;
    }

    m_frameTimer = new QTimer(m_form);
    m_frameTimer->setObjectName(QLatin1String(Names.frameTimer));
    m_frameTimer->setInterval(TickMilliseconds);
    QObject::connect(m_frameTimer, &QTimer::timeout, m_form, [this] { onFrameTick(); });
    m_frameTimer->start();

    startAnimation();
}

void TitleWindow::unload()
{
    if (!m_form)
        return;
    TitleForm *form = std::exchange(m_form, nullptr);
    form->forgetOwner();
    m_frameTimer->stop();
    m_frameTimer = nullptr;
    m_bannerBox = nullptr;
    m_frameBoxes.fill(nullptr);
    // Unloading may come from inside the window's own close event or timer
    // tick, so the widgets are deleted once that event has been handled.
    form->deleteLater();
}

void TitleWindow::startAnimation()
{
    m_frameTick = 0;
    m_frameTimer->start();
    for (QLabel *frame : m_frameBoxes)
        frame->hide();
}

void TitleWindow::onFrameTick()
{
    if (!isLoaded())
        return;

    if (m_frameTick <= 11) {
        if (m_frameTick >= 1)
            m_frameBoxes[m_frameTick - 1]->hide();
        m_frameBoxes[m_frameTick]->show();
        ++m_frameTick;
    }
    if (m_frameTick >= 12) {
        m_frameBoxes[11]->show();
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

    m_bannerPicture = Pictures::pixmap(Pictures::Picture::Banner, ratio);
    const QList<QImage> balls = BallFrames::derive(Pictures::image(Pictures::Picture::Ball, ratio));
    for (int frame = 0; frame < BallFrames::Count; ++frame)
        m_framePictures[frame] = QPixmap::fromImage(balls[frame]);
    m_framePictures[FrameCount - 1] = Pictures::pixmap(Pictures::Picture::Globe, ratio);
}

#include "TitleWindow.moc"
