// The platform the program starts on: xcb where an X display is there and the player chose none.

#include <QTest>

#include <vector>

#include "startup/display_platform.h"

namespace {

const QByteArray kUnset;  // null: the variable is not in the environment

const char* orNull(const QByteArray& value) { return value.isNull() ? nullptr : value.constData(); }

}  // namespace

class DisplayPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void DisplayPlatformTest::choice_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("platform");  // QT_QPA_PLATFORM
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<bool>("xcb");

    const QByteArray x(":0");
    const QByteArray empty("");
    const QByteArray wayland("wayland");
    using Args = QStringList;
    // clang-format off
    //                                               DISPLAY   QT_QPA_PLATFORM  arguments                                           xcb
    QTest::newRow("X display, nothing chosen")    << x      << kUnset        << Args{}                                            << true;
    QTest::newRow("X display, empty platform")    << x      << empty         << Args{}                                            << true;
    QTest::newRow("other arguments")              << x      << kUnset        << Args{"-reverse", "field", "--style", "fusion"}    << true;
    QTest::newRow("no DISPLAY")                   << kUnset << kUnset        << Args{}                                            << false;
    QTest::newRow("empty DISPLAY")                << empty  << kUnset        << Args{}                                            << false;
    QTest::newRow("no DISPLAY, -platform")        << kUnset << kUnset        << Args{"-platform", "xcb"}                          << false;
    QTest::newRow("platform in environment")      << x      << wayland       << Args{}                                            << false;
    QTest::newRow("-platform")                    << x      << kUnset        << Args{"-platform", "wayland"}                      << false;
    QTest::newRow("--platform")                   << x      << kUnset        << Args{"--platform", "wayland"}                     << false;
    QTest::newRow("-platform after others")       << x      << kUnset        << Args{"field", "-reverse", "-platform", "wayland"} << false;
    QTest::newRow("-platform after --")           << x      << kUnset        << Args{"--", "-platform", "wayland"}                << false;
    QTest::newRow("-platform with nothing after") << x      << kUnset        << Args{"-platform"}                                 << true;
    QTest::newRow("-platform=name")               << x      << kUnset        << Args{"-platform=wayland"}                         << true;
    QTest::newRow("platform plugin path")         << x      << kUnset        << Args{"-platformpluginpath", "/plugins"}           << true;
    QTest::newRow("-platform as a title")         << x      << kUnset        << Args{"-qwindowtitle", "-platform", "wayland"}     << true;
    QTest::newRow("-platform as a theme")         << x      << kUnset        << Args{"--platformtheme", "-platform", "wayland"}   << true;
    // clang-format on
}

void DisplayPlatformTest::choice()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, xcb);

    std::vector<QByteArray> words{"quillon"};
    for (const QString& argument : arguments) {
        words.push_back(argument.toLocal8Bit());
    }
    std::vector<const char*> argv;
    for (const QByteArray& word : words) {
        argv.push_back(word.constData());
    }
    argv.push_back(nullptr);

    QCOMPARE(startOnXcb(orNull(display), orNull(platform), static_cast<int>(words.size()), argv.data()), xcb);
}

QTEST_GUILESS_MAIN(DisplayPlatformTest)
#include "display_platform_test.moc"
