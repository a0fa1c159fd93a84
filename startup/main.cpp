#include <QApplication>

#include "assets/pictures.h"
#include "common/qt/form.h"
#include "common/qt/qt_platform.h"
#include "startup/frmDirectX.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends when its last window is unloaded, as closing through a frame unloads too.
    app.setQuitOnLastWindowClosed(false);
    Form::setEndWhenAllUnloaded(true);
    installQtPlatform();
    initPictures();
    frmDirectX().Show();
    return app.exec();
}
