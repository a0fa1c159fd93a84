#include <QApplication>
#include <QList>
#include <QPair>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/pictures.h"
#include "common/qt/form.h"
#include "common/qt/qt_platform.h"
#include "common/qt/x11_frame.h"
#include "startup/display_platform.h"
#include "startup/frmDirectX.h"

namespace {

QList<QPair<QtMsgType, QString>> heldMessages;

void say(const QString& message)
{
    const QByteArray line = message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
    std::fprintf(stderr, "quillon: %s\n", line.constData());
}

// While the application object opens the display. Qt aborts when its platform cannot start, after
// advice to reinstall that rarely fits; the player is told what is wrong instead: in one line that
// there is no display, or else in two what the platform said. Other messages of that moment are
// passed on once the display is open.
void whileOpeningDisplay(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, message});
        return;
    }
    const bool noDisplay = std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const auto& held) {
        return held.second.startsWith(QLatin1String("could not connect to display"));
    });
    if (noDisplay) {
        say(QStringLiteral("no display could be opened"));
        std::_Exit(1);
    }
    // The platform's last word before it gave up names what failed; the fatal message's first
    // line says it gave up, or why, and the rest lists plugins.
    const auto last = std::find_if(heldMessages.crbegin(), heldMessages.crend(),
                                   [](const auto& held) { return held.first != QtDebugMsg; });
    if (last != heldMessages.crend()) {
        say(last->second);
    }
    say(message);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Through the X display where there is one, as a Wayland client cannot place its windows. Asked
    // for on the command line, not in the environment that programs the game starts inherit.
    std::vector<char*> arguments(argv, argv + argc);
    const DisplayEnvironment environment{std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                         std::getenv("QT_QPA_PLATFORM")};
    QByteArray platformOption("-platform");
    QByteArray platforms(platformsToAskFor(environment, argc, argv));
    if (!platforms.isNull()) {
        arguments.insert(arguments.begin() + 1, {platformOption.data(), platforms.data()});
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    const QtMessageHandler previousHandler = qInstallMessageHandler(whileOpeningDisplay);
    QApplication app(argumentCount, arguments.data());
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();

    // The program ends when its last window is unloaded, as closing through a frame unloads too.
    app.setQuitOnLastWindowClosed(false);
    Form::setEndWhenAllUnloaded(true);
    installQtPlatform();
    askWindowManagerEarly();
    initPictures();
    frmDirectX().Show();
    return app.exec();
}
