// The start-up anchor: a Qt Widgets program with one window that holds one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label("Make a Codabar bar code");
    label.show();
    return QApplication::exec();
}
