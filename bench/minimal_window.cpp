// The floor of a Qt Widgets program: an application that shows one empty
// window and waits. bench/process-start starts it in turns with the two
// programs; what they cost beyond it is their own.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(700, 384);
    window.show();
    return app.exec();
}
