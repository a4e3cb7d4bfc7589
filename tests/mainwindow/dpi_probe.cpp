// dpi_probe OUTDIR [LABEL=TEXT ...]
//
// Helper of tst_highdpi. The screen scale can only be chosen before the
// application object exists, so the test runs this program once for each
// QT_SCALE_FACTOR. It opens the main window and the title window as the
// program does and writes to OUTDIR:
//   report.json   sizes and boxes in logical pixels, the device pixel ratio,
//                 and for each LABEL=TEXT whether the label cuts its text;
//   main.png, main-correct.png, main-wrong.png
//                 the main window as started, with the correct mark and the
//                 rocket shown, and with the wrong mark shown;
//   title-banner.png, title-ball.png, title-globe.png
//                 the title window before the first tick, at frame 0 and at
//                 frame 11.

#include "MainWindow.h"
#include "LevelFolder.h"
#include "ScriptedRandom.h"
#include "title/TitleWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The labels the rules write to, by the names the probe is given.
const std::pair<const char *, Label> LabelsByName[] = {
    {"Label1", Label::Prompt},          {"Label2(1)", Label::Choice1},      {"Label2(2)", Label::Choice2},
    {"Label2(3)", Label::Choice3},      {"Label4(0)", Label::RightCount},   {"Label4(1)", Label::WrongCount},
    {"Label6(0)", Label::SolvedAnswer}, {"Label6(1)", Label::SolvedPrompt}, {"Label7", Label::BonusNumber},
    {"Label8", Label::Score},           {"Label9", Label::LevelName},
};

QJsonArray json(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QJsonArray json(const QSize &s)
{
    return {s.width(), s.height()};
}

// Bounding box of the pixels that are not white.
QRect inkBox(const QImage &image, const QRect &within)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// How large the label's text is drawn in the label itself, and how large
// it is drawn with the same font where nothing cuts it, in device pixels.
QJsonObject measureText(QLabel *label, qreal ratio)
{
    const QRect contents = label->contentsRect();
    QImage own((QSizeF(label->size()) * ratio).toSize(), QImage::Format_RGB32);
    own.setDevicePixelRatio(ratio);
    own.fill(Qt::white);
    label->render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect ownArea(std::lround(contents.x() * ratio), std::lround(contents.y() * ratio),
                        std::lround(contents.width() * ratio), std::lround(contents.height() * ratio));
    const QRect drawn = inkBox(own, ownArea);

    const QSize room(label->width() * 4 + 200, label->height() * 3 + 200);
    QImage free((QSizeF(room) * ratio).toSize(), QImage::Format_RGB32);
    free.setDevicePixelRatio(ratio);
    free.fill(Qt::white);
    {
        QPainter painter(&free);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(100, 100), room - QSize(200, 200)), Qt::AlignLeft | Qt::AlignTop, label->text());
    }
    const QRect whole = inkBox(free, free.rect());

    // Anti-aliasing may shift an edge by a device pixel either way.
    const int slack = int(std::ceil(ratio));
    const bool cut = whole.width() > drawn.width() + slack || whole.height() > drawn.height() + slack;
    return {{"label", label->objectName()},
            {"text", label->text()},
            {"drawn", json(drawn.size())},
            {"whole", json(whole.size())},
            {"cut", cut}};
}

bool save(const QPixmap &pixmap, const QDir &out, const QString &name)
{
    return pixmap.toImage().save(out.filePath(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: dpi_probe OUTDIR [LABEL=TEXT ...]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    LevelFolder folder;
    folder.writeAllLevels(10);
    auto form = std::make_unique<MainWindow>(std::make_unique<ScriptedRandom>(), folder.dir());
    if (!form->startQuiz())
        return 1;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return 1;
    // Only what the probe asks for changes the window.
    for (QTimer *timer : form->findChildren<QTimer *>())
        timer->stop();

    QJsonObject report;
    const qreal ratio = form->devicePixelRatioF();
    report["ratio"] = ratio;
    report["window"] = json(form->size());
    report["menuBar"] = json(form->menuBar()->geometry());
    QJsonObject controls;
    QWidget *client = form->centralWidget();
    controls["client"] = json(client->geometry());
    for (QWidget *control : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        controls[control->objectName()] = json(QRect(control->mapTo(form.get(), QPoint()), control->size()));
    report["controls"] = controls;

    const QPixmap plain = form->grab();
    report["grab"] = json(plain.size());
    bool saved = save(plain, out, "main.png");
    form->setImageVisible(Image::CorrectMark, true);
    form->setImageVisible(Image::Rocket, true);
    saved = save(form->grab(), out, "main-correct.png") && saved;
    form->setImageVisible(Image::CorrectMark, false);
    form->setImageVisible(Image::Rocket, false);
    form->setImageVisible(Image::WrongMark, true);
    saved = save(form->grab(), out, "main-wrong.png") && saved;
    form->setImageVisible(Image::WrongMark, false);

    QJsonArray texts;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromUtf8(argv[i]);
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        const QString text = arg.section(QLatin1Char('='), 1);
        auto *label = client->findChild<QLabel *>(name);
        if (!label) {
            std::fprintf(stderr, "dpi_probe: no label %s\n", qPrintable(name));
            return 2;
        }
        const QString before = label->text();
        // Through the window, so that a text too wide is narrowed as in play.
        bool throughWindow = false;
        for (const auto &[labelName, which] : LabelsByName) {
            if (name == QLatin1String(labelName)) {
                form->setLabelText(which, text);
                throughWindow = true;
            }
        }
        if (!throughWindow)
            label->setText(text);
        texts.append(measureText(label, ratio));
        label->setText(before);
    }
    report["texts"] = texts;

    form->openTitle();
    TitleWindow &title = *TitleWindow::instance();
    QWidget *card = title.window();
    if (!card || !QTest::qWaitForWindowExposed(card))
        return 1;
    // The probe moves the animation on itself, one tick of the frame timer
    // at a time.
    QTimer *frameTimer = card->findChild<QTimer *>(QStringLiteral("Timer1"));
    frameTimer->stop();
    const auto tick = [frameTimer] { QMetaObject::invokeMethod(frameTimer, "timeout"); };
    QJsonObject titleReport;
    titleReport["ratio"] = card->devicePixelRatioF();
    titleReport["window"] = json(card->size());
    QJsonObject boxes;
    for (QWidget *box : card->findChildren<QWidget *>())
        boxes[box->objectName()] = json(QRect(box->mapTo(card, QPoint()), box->size()));
    titleReport["controls"] = boxes;
    const QPixmap banner = card->grab();
    titleReport["grab"] = json(banner.size());
    saved = save(banner, out, "title-banner.png") && saved;
    tick(); // frame 0, the first ball
    saved = save(card->grab(), out, "title-ball.png") && saved;
    for (int frame = 1; frame <= 11; ++frame)
        tick();
    saved = save(card->grab(), out, "title-globe.png") && saved;
    report["title"] = titleReport;

    QFile file(out.filePath("report.json"));
    if (!saved || !file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(report).toJson());
    return 0;
}
