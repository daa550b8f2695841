/*
 * Sets up the Qt application, starts the program on its Qt platform, and enters the event loop
 * only if starting has not already ended it.
 */
#include "Program.h"
#include "QtPlatform.h"
#include "WindowTable.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(orv::Program::title());
    // The main menu's icon is the program's own.
    orv::QtPlatform::setUpApplication(QStringLiteral("icons/form1.ico"));
    orv::QtPlatform platform;
    orv::Program program(platform, orv::makeWindowTable());
    program.start();
    if (program.ended())
        return 0;
    return app.exec();
}
