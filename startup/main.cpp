#include <QApplication>

#include "assets/pictures.h"
#include "common/qt/qt_platform.h"
#include "startup/frmDirectX.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQtPlatform();
    initPictures();
    frmDirectX().Show();
    return app.exec();
}
