#include <QApplication>
#include <QList>
#include <QPair>
#include <cstdio>
#include <cstdlib>

#include "assets/pictures.h"
#include "common/qt/form.h"
#include "common/qt/qt_platform.h"
#include "startup/frmDirectX.h"

namespace {

QList<QPair<QtMsgType, QString>> heldMessages;

// While the application object opens the display. Qt aborts when there is none, after advice to
// reinstall; the player is told in one line what is wrong instead. Other messages of that moment
// are passed on once the display is open.
void whileOpeningDisplay(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("quillon: no display could be opened\n", stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, message});
}

}  // namespace

int main(int argc, char* argv[])
{
    const QtMessageHandler previousHandler = qInstallMessageHandler(whileOpeningDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();

    // The program ends when its last window is unloaded, as closing through a frame unloads too.
    app.setQuitOnLastWindowClosed(false);
    Form::setEndWhenAllUnloaded(true);
    installQtPlatform();
    initPictures();
    frmDirectX().Show();
    return app.exec();
}
