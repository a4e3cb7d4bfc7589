// The floor for start-up time and memory: the lightest Qt Widgets program
// with a window like the quiz's (a menu bar over a fixed 517 x 264 white
// client area). The quiz is measured against it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.menuBar()->addMenu(QStringLiteral("メニュー"))->addAction(QStringLiteral("終了"), &app, &QApplication::quit);
    auto *client = new QWidget;
    client->setFixedSize(517, 264);
    client->setAutoFillBackground(true);
    client->setPalette(QPalette(Qt::white));
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
