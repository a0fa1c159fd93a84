// The platforms the program asks Qt for: xcb where an X display is there and the player chose none.

#include <QTest>

#include <vector>

#include "startup/display_platform.h"

namespace {

// Checks platformsToAskFor, which reads DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM and the
// command line and returns the platform list to ask Qt for, or a null array to let Qt choose. Each
// data row gives the three variables, null meaning unset, the arguments after the program's name,
// and the expected answer. `choice` builds a main-style argv from the row and compares the result,
// nullness included. The rows show that only a non-empty QT_QPA_PLATFORM, or a "-platform" or
// "--platform" with a value, counts as the player's choice.
const QByteArray kUnset;  // null: the variable is not in the environment

// Unset becomes a null pointer while set-but-empty stays an empty string, a difference the "empty"
// rows depend on.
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
    QTest::addColumn<QByteArray>("wayland");  // WAYLAND_DISPLAY
    QTest::addColumn<QByteArray>("platform");  // QT_QPA_PLATFORM
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<QByteArray>("asked");  // null: Qt chooses

    const QByteArray x(":0");
    const QByteArray w("wayland-0");
    const QByteArray empty("");
    const QByteArray wayland("wayland");
    const QByteArray xcb("xcb");
    const QByteArray xcbFirst("xcb;wayland");
    using Args = QStringList;
    // clang-format off
    //                                               DISPLAY  WAYLAND_DISPLAY QT_QPA_PLATFORM arguments                                        asked
    QTest::newRow("X display, nothing chosen")    << x      << kUnset << kUnset  << Args{}                                            << xcb;
    // A non-empty Wayland display adds "wayland" after xcb, as a second choice.
    QTest::newRow("X and Wayland displays")       << x      << w      << kUnset  << Args{}                                            << xcbFirst;
    // An empty WAYLAND_DISPLAY counts as no Wayland display.
    QTest::newRow("empty WAYLAND_DISPLAY")        << x      << empty  << kUnset  << Args{}                                            << xcb;
    // An empty QT_QPA_PLATFORM counts as no choice, so xcb is still asked for.
    QTest::newRow("X display, empty platform")    << x      << w      << empty   << Args{}                                            << xcbFirst;
    QTest::newRow("other arguments")              << x      << kUnset << kUnset  << Args{"-reverse", "field", "--style", "fusion"}    << xcb;
    // Without a usable X display nothing is asked for, whatever else is set.
    QTest::newRow("no DISPLAY")                   << kUnset << w      << kUnset  << Args{}                                            << kUnset;
    QTest::newRow("empty DISPLAY")                << empty  << w      << kUnset  << Args{}                                            << kUnset;
    QTest::newRow("no DISPLAY, -platform")        << kUnset << kUnset << kUnset  << Args{"-platform", "xcb"}                          << kUnset;
    QTest::newRow("platform in environment")      << x      << w      << wayland << Args{}                                            << kUnset;
    QTest::newRow("-platform")                    << x      << w      << kUnset  << Args{"-platform", "wayland"}                      << kUnset;
    QTest::newRow("--platform")                   << x      << w      << kUnset  << Args{"--platform", "wayland"}                     << kUnset;
    QTest::newRow("-platform after others")       << x      << w      << kUnset  << Args{"field", "-reverse", "-platform", "wayland"} << kUnset;
    // "--" does not end the search for "-platform"; the option after it still counts as a choice.
    QTest::newRow("-platform after --")           << x      << w      << kUnset  << Args{"--", "-platform", "wayland"}                << kUnset;
    // "-platform" with no value after it is no choice.
    QTest::newRow("-platform with nothing after") << x      << kUnset << kUnset  << Args{"-platform"}                                 << xcb;
    // The "=" form is not read as the option.
    QTest::newRow("-platform=name")               << x      << kUnset << kUnset  << Args{"-platform=wayland"}                         << xcb;
    QTest::newRow("platform plugin path")         << x      << kUnset << kUnset  << Args{"-platformpluginpath", "/plugins"}           << xcb;
    // Here "-platform" is the value of the option before it, so it is not read as an option
    // itself.
    QTest::newRow("-platform as a title")         << x      << kUnset << kUnset  << Args{"-qwindowtitle", "-platform", "wayland"}     << xcb;
    QTest::newRow("-platform as a theme")         << x      << kUnset << kUnset  << Args{"--platformtheme", "-platform", "wayland"}   << xcb;
    // clang-format on
}

void DisplayPlatformTest::choice()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, asked);

    // The first word stands for the program's name, as in a real argv.
    std::vector<QByteArray> words{"quillon"};
    for (const QString& argument : arguments) {
        words.push_back(argument.toLocal8Bit());
    }
    // Pointers are taken only after every word has been added, so growing the vector cannot move
    // the bytes they point at.
    std::vector<const char*> argv;
    for (const QByteArray& word : words) {
        argv.push_back(word.constData());
    }
    // argv ends with a null pointer as main's does; the count passed below excludes it.
    argv.push_back(nullptr);

    const DisplayEnvironment environment{orNull(display), orNull(wayland), orNull(platform)};
    const QByteArray answer(platformsToAskFor(environment, static_cast<int>(words.size()), argv.data()));
    // Nullness is compared on its own because QByteArray equality treats a null array and an empty
    // one as equal.
    QCOMPARE(answer.isNull(), asked.isNull());
    QCOMPARE(answer, asked);
}

QTEST_GUILESS_MAIN(DisplayPlatformTest)
#include "display_platform_test.moc"
