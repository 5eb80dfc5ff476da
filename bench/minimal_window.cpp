// The floor of a Qt Widgets program: an application that shows one empty
// window and waits. bench/process-start starts it in turns with the two
// programs; what they cost beyond it is their own. With --text the window
// shows one line of text in the programs' font instead: the floor of any
// window with text, which has to load the fonts.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QLabel withText(QStringLiteral("Bitte wählen Sie ein Erdgasfahrzeug aus:"));
    withText.setFont(QFont(QStringLiteral("Arial"), 10));
    QWidget empty;
    QWidget& window = text ? static_cast<QWidget&>(withText) : empty;
    window.resize(700, 384);
    window.show();
    return app.exec();
}
