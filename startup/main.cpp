#include <QApplication>

#include "assets/pictures.h"
#include "common/qt/qt_platform.h"
#include "game_window/frmDelver.h"
#include "startup/frmSplash.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQtPlatform();
    initPictures();
    frmSplash().Show();
    frmDelver().Show();
    return app.exec();
}
