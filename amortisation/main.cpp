/*
 * Creates the Qt application and returns whatever amortisation::run returns for it.
 */
#include "amortisation/screens/start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return amortisation::run(app);
}
