// The game window's menus: captions, access keys, shortcuts and check marks; the level entries,
// New and Exit; and the Help menu's entries, each doing its one thing.

#include "tests/windows/game_window_checks.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include "info/frmCredits.h"
#include "info/frmDialog.h"
#include "info/frmHelp.h"
#include "info/links.h"

using namespace gamechecks;

namespace {

// Menu shortcuts answer only while the game window is the active window.
void typeOnGameWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Activation can arrive later than the request, so the helper waits for it before typing. A
    // failed QVERIFY here returns only from this helper: the test is already marked failed, but
    // the caller goes on with its next step.
    gameWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gameWindow()));
    QTest::keyClick(gameWindow(), key, modifiers);
}

// Collects each action's object name in menu order, separators included. One comparison then
// checks both which entries a menu has and where they sit; an action with no name shows up as an
// empty string.
QStringList entryNames(QMenu* menu)
{
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->objectName();
    return names;
}

}  // namespace

// Each slot builds its own GameWindowScope and opens the window itself, so no slot relies on
// another having run first. A slot ending in _data supplies the rows for the slot of the same name
// without the suffix.
class GameMenuTest : public QObject {
    Q_OBJECT
private slots:
    void menusHoldTheirEntriesInOrder();
    void entriesCarryTheirCaptionsAndShortcuts_data();
    void entriesCarryTheirCaptionsAndShortcuts();
    void levelEntrySizesTheWindowAndLaysAtTheNextPress_data();
    void levelEntrySizesTheWindowAndLaysAtTheNextPress();
    void levelEntrySizesAWindowResizedFromOutside_data();
    void levelEntrySizesAWindowResizedFromOutside();
    void choosingTheLevelInPlayStartsItAfresh();
    void newKeepsTheSizeAndTheChecks();
    void exitDropsTheGameClosesBothWindowsAndEnds_data();
    void exitDropsTheGameClosesBothWindowsAndEnds();
    void splashEntriesShowAndCloseTheSplashWindow();
    void aboutEntryShowsOneModelessAboutWindow();
    void helpAndCreditsEntriesShowTheirWindowsModally_data();
    void helpAndCreditsEntriesShowTheirWindowsModally();
    void linkEntriesHandTheirLinksOn();
    void linkEntriesSayTheFailureWithTheProductInCapitals();
};

// Pins the bar to exactly two menus and each menu to an exact entry order, so adding, moving or
// renaming any entry fails here.
void GameMenuTest::menusHoldTheirEntriesInOrder()
{
    GameWindowScope scope;
    openGameWindow();
    const QList<QAction*> menus = gameWindow()->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QString("&Game"));
    QCOMPARE(menus[1]->text(), QString("&Help"));
    QCOMPARE(entryNames(menus[0]->menu()),
             QStringList({"mnuNew", "mnuSeparator1", "mnuBeginner", "mnuIntermediate", "mnuExpert", "mnuCustom",
                          "mnuSeparator2", "mnuExit"}));
    // A name match alone would also pass an ordinary action given a separator's name, so this
    // confirms both really are separators.
    QVERIFY(menuEntry("mnuSeparator1")->isSeparator() && menuEntry("mnuSeparator2")->isSeparator());
    QCOMPARE(entryNames(menus[1]->menu()),
             QStringList({"mnuPlayingInstructions", "mnuAboutDelver", "mnushowsplash", "mnuclosesplash", "mnucmdWeb",
                          "mnuEmail", "mnuCredits"}));
    // Right after the window opens, Beginner is the one checked level.
    QCOMPARE(checkedSizeEntries(), QStringList({"mnuBeginner"}));
}

// Each row gives an entry's object name, its caption with & before the access key, its shortcut
// (an empty QKeySequence means none) and whether it can carry a check mark; in these rows only the
// four level entries are checkable.
void GameMenuTest::entriesCarryTheirCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("New") << "mnuNew" << "&New" << QKeySequence(Qt::Key_F2) << false;
    QTest::newRow("Beginner") << "mnuBeginner" << "&Beginner" << QKeySequence() << true;
    QTest::newRow("Intermediate") << "mnuIntermediate" << "&Intermediate" << QKeySequence() << true;
    QTest::newRow("Expert") << "mnuExpert" << "&Expert" << QKeySequence() << true;
    QTest::newRow("Custom") << "mnuCustom" << "&Custom ..." << QKeySequence() << true;
    QTest::newRow("Exit") << "mnuExit" << "E&xit" << QKeySequence() << false;
    QTest::newRow("Playing Instructions") << "mnuPlayingInstructions" << "&Playing Instructions ..."
                                          << QKeySequence(Qt::Key_F1) << false;
    QTest::newRow("About") << "mnuAboutDelver" << "&About Orvane For Windows!" << QKeySequence(Qt::Key_F3) << false;
    QTest::newRow("Show splash") << "mnushowsplash" << "&Show The Splash Screen" << QKeySequence(Qt::Key_F4) << false;
    // Ctrl+C is claimed by this entry, so on the game window it closes the splash rather than
    // copying.
    QTest::newRow("Close splash") << "mnuclosesplash" << "&Close Splash Screen"
                                  << QKeySequence(Qt::CTRL | Qt::Key_C) << false;
    QTest::newRow("Web") << "mnucmdWeb" << "&Visit Ashgrove's WebSite!" << QKeySequence(Qt::CTRL | Qt::Key_W) << false;
    QTest::newRow("Email") << "mnuEmail" << "&Send The Author (Ashgrove) An Email Message!"
                           << QKeySequence(Qt::CTRL | Qt::Key_E) << false;
    QTest::newRow("Credits") << "mnuCredits" << "&GAME CREDITS" << QKeySequence() << false;
}

void GameMenuTest::entriesCarryTheirCaptionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    GameWindowScope scope;
    openGameWindow();
    // QVERIFY stops the row before a missing action would be dereferenced.
    QAction* entry = menuEntry(qPrintable(name));
    QVERIFY(entry);
    QCOMPARE(entry->text(), caption);
    QCOMPARE(entry->shortcut(), shortcut);
    QCOMPARE(entry->isCheckable(), checkable);
}

// The client area is 16 pixels per column wide and 16 per row plus 23 for the mines-left label
// high. Beginner 8x8 gives 128 by 151, Intermediate 16x16 gives 256 by 279, Expert 16x30 gives 480
// by 279. Each from differs from its entry, so choosing the entry always changes the level.
void GameMenuTest::levelEntrySizesTheWindowAndLaysAtTheNextPress_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");  // the level in play before
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("mines");
    QTest::addColumn<QSize>("client");
    QTest::newRow("Beginner") << "mnuBeginner" << "mnuExpert" << 8 << 8 << 10 << QSize(128, 151);
    QTest::newRow("Intermediate") << "mnuIntermediate" << "mnuBeginner" << 16 << 16 << 40 << QSize(256, 279);
    // The expected mine count for this row is 99, and both the status text and the laid mine list
    // must show it.
    QTest::newRow("Expert asks 100, gets 99") << "mnuExpert" << "mnuBeginner" << 16 << 30 << 99 << QSize(480, 279);
}

void GameMenuTest::levelEntrySizesTheWindowAndLaysAtTheNextPress()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, mines);
    QFETCH(QSize, client);
    GameWindowScope scope;
    openGameWindow();
    // Switching to the earlier level and pressing once lays a field of that size. The row count
    // kept at 144 can then show that choosing the new entry does not lay a field by itself.
    menuEntry(qPrintable(from))->trigger();
    QTest::mouseClick(clientArea(), Qt::RightButton, {}, centre(0, 0));  // a game on the earlier level
    const std::size_t earlierRows = frmDelver().game()->field().size();

    menuEntry(qPrintable(entry))->trigger();

    QCOMPARE(checkedSizeEntries(), QStringList({entry}));
    QCOMPARE(clientArea()->size(), client);
    // The window is exactly the client area plus the menu bar, with no margin anywhere else.
    QCOMPARE(gameWindow()->height() - clientArea()->height(), gameWindow()->menuBar()->height());
    // The label sits right under the field and spans its width, for example QRect(0, 256, 480, 23)
    // for Expert.
    QCOMPARE(control("lblMinesLeft")->geometry(), QRect(0, rows * 16, columns * 16, 23));
    QCOMPARE(status(), QString("Mines Left : %1").arg(mines));
    QCOMPARE(shownSquares(rows, columns), coveredSquares(rows, columns));
    // The old field stays and the new-game flag stays set, so the field is laid by the next press
    // in the client area.
    QCOMPARE(frmDelver().game()->field().size(), earlierRows);  // laid only by the next press
    QVERIFY(frmDelver().game()->mblnNewGame);

    // The bottom right square exists only at the new size, so this one press both lays the new
    // field and flags that square.
    QTest::mouseClick(clientArea(), Qt::RightButton, {}, centre(rows - 1, columns - 1));

    const clsDelver& game = *frmDelver().game();
    QCOMPARE(int(game.field().size()), rows);
    QCOMPARE(int(game.field()[0].size()), columns);
    QCOMPARE(int(game.mineList().size()), mines);
    QCOMPARE(squareOf(shown(), rows - 1, columns - 1), tile(Picture::imgFlag));
}

// Every outside size is either smaller or larger than both levels, and the expected client size is
// the same as with no outside resize.
void GameMenuTest::levelEntrySizesAWindowResizedFromOutside_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QSize>("outside");  // the window's size after another program resized it
    QTest::addColumn<QSize>("client");
    QTest::newRow("Beginner again, made smaller") << "mnuBeginner" << QSize(50, 50) << QSize(128, 151);
    QTest::newRow("Beginner again, made larger") << "mnuBeginner" << QSize(600, 500) << QSize(128, 151);
    QTest::newRow("Expert, made smaller") << "mnuExpert" << QSize(50, 50) << QSize(480, 279);
    QTest::newRow("Expert, made larger") << "mnuExpert" << QSize(600, 500) << QSize(480, 279);
}

void GameMenuTest::levelEntrySizesAWindowResizedFromOutside()
{
    QFETCH(QString, entry);
    QFETCH(QSize, outside);
    QFETCH(QSize, client);
    GameWindowScope scope;
    openGameWindow();
    QMainWindow* window = gameWindow();
    // Without a window manager any program may resize the window; its fixed size does not stop it.
    window->windowHandle()->resize(outside);
    QTRY_COMPARE(window->size(), outside);

    menuEntry(qPrintable(entry))->trigger();

    QCOMPARE(clientArea()->size(), client);
    // The level entry restores the outer size exactly, whatever size it found.
    QCOMPARE(window->size(), QSize(client.width(), window->menuBar()->height() + client.height()));
    // ScaleWidth and ScaleHeight report the client size in pixels as floats.
    QCOMPARE(frmDelver().ScaleWidth(), float(client.width()));  // pixels, once the game has sized it
    QCOMPARE(frmDelver().ScaleHeight(), float(client.height()));
}

// The scripted field makes (0,2) open as a count and puts a mine at (0,0). Flagging that mine
// drops the count to 9, so the reset to 10 shows the level entry started over even though the
// level did not change.
void GameMenuTest::choosingTheLevelInPlayStartsItAfresh()
{
    GameWindowScope scope;
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);
    QTest::mouseClick(clientArea(), Qt::LeftButton, {}, centre(0, 2));
    QTest::mouseClick(clientArea(), Qt::RightButton, {}, centre(0, 0));
    QCOMPARE(status(), QString("Mines Left : 9"));

    menuEntry("mnuBeginner")->trigger();

    QCOMPARE(status(), QString("Mines Left : 10"));
    QCOMPARE(shownSquares(8, 8), coveredSquares(8, 8));
    // As with a level change, the next press lays the field.
    QVERIFY(frmDelver().game()->mblnNewGame);
    QCOMPARE(clientArea()->size(), QSize(128, 151));
}

// Flagging the bottom right Expert square brings 99 down to 98; New must undo that without
// touching the level.
void GameMenuTest::newKeepsTheSizeAndTheChecks()
{
    GameWindowScope scope;
    openGameWindow();
    menuEntry("mnuExpert")->trigger();
    QTest::mouseClick(clientArea(), Qt::RightButton, {}, centre(15, 29));
    QCOMPARE(status(), QString("Mines Left : 98"));

    // The shortcut is typed rather than triggered, so this also checks that F2 reaches the entry.
    typeOnGameWindow(Qt::Key_F2);

    QCOMPARE(status(), QString("Mines Left : 99"));
    QCOMPARE(frmDelver().game()->flagsSet(), std::uint8_t(0));
    // Unlike a level entry, New leaves mblnNewGame false.
    QVERIFY(!frmDelver().game()->mblnNewGame);
    QCOMPARE(squareOf(shown(), 15, 29), coveredSquare(15, 29));
    QCOMPARE(clientArea()->size(), QSize(480, 279));
    QCOMPARE(checkedSizeEntries(), QStringList({"mnuExpert"}));
}

// Exit is checked both with the splash still open and with it already closed.
void GameMenuTest::exitDropsTheGameClosesBothWindowsAndEnds_data()
{
    QTest::addColumn<bool>("splashOpen");
    QTest::newRow("splash open") << true;
    QTest::newRow("splash closed") << false;
}

void GameMenuTest::exitDropsTheGameClosesBothWindowsAndEnds()
{
    QFETCH(bool, splashOpen);
    GameWindowScope scope;
    openGameWindow();
    // For the closed case the splash is unloaded first, so Exit finds it already gone.
    if (!splashOpen)
        frmSplash().Unload();

    menuEntry("mnuExit")->trigger();

    // The game is dropped, so the scope's destructor finds no game and does not run Exit a second
    // time; that keeps ends at one.
    QVERIFY(!frmDelver().game());
    QVERIFY(!frmDelver().isLoaded());
    QVERIFY(!frmSplash().isLoaded());  // closed, or left closed without being opened for it
    QCOMPARE(scope.platform.program.ends, 1);
    windows_test::flushDeletes();  // the menu's own window goes once its handler has returned
}

// Ctrl+C closes the splash, F4 shows it, and a repeated key never makes a second splash window.
void GameMenuTest::splashEntriesShowAndCloseTheSplashWindow()
{
    GameWindowScope scope;
    openGameWindow();

    typeOnGameWindow(Qt::Key_C, Qt::ControlModifier);  // closes it; no copying here
    QVERIFY(!frmSplash().isLoaded());
    typeOnGameWindow(Qt::Key_C, Qt::ControlModifier);  // a closed splash stays closed
    QVERIFY(!frmSplash().isLoaded());

    typeOnGameWindow(Qt::Key_F4);
    QVERIFY(frmSplash().isLoaded() && frmSplash().window()->isVisible());
    // QPointer becomes null if the window is destroyed, so the comparison after the second F4
    // fails if the splash was rebuilt rather than reused.
    QPointer<QWidget> splash = frmSplash().window();
    typeOnGameWindow(Qt::Key_F4);  // only brought forward
    QCOMPARE(frmSplash().window(), splash.data());
    QCOMPARE(frmSplash().window()->windowModality(), Qt::NonModal);
}

void GameMenuTest::aboutEntryShowsOneModelessAboutWindow()
{
    GameWindowScope scope;
    openGameWindow();

    // F3 shows the About window without blocking, and a second F3 reuses the same window.
    typeOnGameWindow(Qt::Key_F3);
    QVERIFY(frmDialog().isLoaded() && frmDialog().window()->isVisible());
    QPointer<QWidget> about = frmDialog().window();
    QCOMPARE(about->windowModality(), Qt::NonModal);
    typeOnGameWindow(Qt::Key_F3);
    QCOMPARE(frmDialog().window(), about.data());

    // Play goes on beside it.
    QTest::mouseClick(clientArea(), Qt::RightButton, {}, centre(4, 4));
    QCOMPARE(squareOf(shown(), 4, 4), tile(Picture::imgFlag));
}

void GameMenuTest::helpAndCreditsEntriesShowTheirWindowsModally_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::newRow("Playing Instructions") << "mnuPlayingInstructions" << "frmHelp";
    QTest::newRow("Credits") << "mnuCredits" << "frmCredits";
}

// Playing Instructions and Credits each open a modal window; the rows pair each entry with the
// form name expected to open.
void GameMenuTest::helpAndCreditsEntriesShowTheirWindowsModally()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    GameWindowScope scope;
    openGameWindow();
    QString modalName;
    // The callback records which modal window opened and then unloads that form. That unload
    // closes the window trigger() is waiting on, so the test can go on.
    windows_test::whenModalOpens([&](QWidget* modal) {
        modalName = modal->objectName();
        Form::findLoaded(window)->Unload();
    });

    menuEntry(qPrintable(entry))->trigger();  // returns once the window has closed

    // The name proves the right form opened modally, and the lookup proves it is no longer loaded
    // afterwards.
    QCOMPARE(modalName, window);
    QVERIFY(!Form::findLoaded(window));
}

void GameMenuTest::linkEntriesHandTheirLinksOn()
{
    GameWindowScope scope;
    openGameWindow();

    // Each shortcut hands one launch request, with the program folder, to the fake launcher.
    typeOnGameWindow(Qt::Key_W, Qt::ControlModifier);
    typeOnGameWindow(Qt::Key_E, Qt::ControlModifier);

    // The expected mail request is the text mailto: followed by a space and the author address
    // constant, with requests in the order the keys were typed.
    QCOMPARE(scope.platform.launcher.requests,
             (std::vector<fakes::LaunchRequest>{{links::kWebPage, kFolder},
                                                {"mailto: " + links::kAuthorAddress, kFolder}}));
    // A launch that succeeds shows no message box.
    QVERIFY(scope.platform.messageBox.shown.empty());
}

void GameMenuTest::linkEntriesSayTheFailureWithTheProductInCapitals()
{
    GameWindowScope scope;
    // Launching is made to fail before the window opens, so both entries take their failure path.
    scope.platform.launcher.canLaunch = false;
    openGameWindow();

    menuEntry("mnucmdWeb")->trigger();
    menuEntry("mnuEmail")->trigger();

    // Both entries show the same box: this text, style 0 and an empty title, once each.
    const fakes::ShownBox failure{"QUILLON Has Encountered an Error, Please Retry later!", 0, ""};
    QCOMPARE(scope.platform.messageBox.shown, (std::vector<fakes::ShownBox>{failure, failure}));
}

QTEST_MAIN(GameMenuTest)
#include "game_menu_test.moc"
