#include "konfig/screens/start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return konfig::run(app);
}
