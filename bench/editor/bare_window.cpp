// A bare Qt window of the editor's size, the yardstick for lyredit's
// start-up time.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(665, 580);
    window.show();
    return QApplication::exec();
}
