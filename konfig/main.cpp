/*
 * Starts the program: it calls answerWithoutDisplay with the check option before any QApplication
 * exists, then hands the application to konfig::run.
 */
#include "konfig/screens/check_task.h"
#include "konfig/screens/start.h"

#include "desktop/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    desktop::answerWithoutDisplay(argc, argv, {QString::fromUtf8(konfig::kCheckOption)});
    QApplication app(argc, argv);
    return konfig::run(app);
}
