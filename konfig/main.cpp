#include "konfig/screens/start.h"

#include "desktop/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    desktop::answerWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    return konfig::run(app);
}
