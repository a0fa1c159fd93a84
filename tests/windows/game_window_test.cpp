// The game window: its load, the display it gives the game, and the mouse passed on to the game.

#include "tests/windows/game_window_checks.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <limits>

using namespace gamechecks;

namespace {

// Presses without releasing, so a test can look at the pressed state in the middle of a click.
void pressSquare(Qt::MouseButton button, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(clientArea(), button, modifiers, centre(row, column));
}

// A press and then a release at the same square centre, so the window sees one whole click.
void clickSquare(Qt::MouseButton button, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(clientArea(), button, modifiers, centre(row, column));
    QTest::mouseRelease(clientArea(), button, modifiers, centre(row, column));
}

}  // namespace

// Squares are addressed as (row, column), with each square 16 pixels on a side.
class GameWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadSizesTheWindowToBeginnerAndPlaysBothSounds();
    void windowIsFixedWithItsCaptionAndPlace();
    void parkedControlsNeverShowInTheField();
    void surfaceStartsCoveredKeepsTilesAndClearsBack();
    void countIsPrintedBehindABlankInItsColour();
    void sortedListKeepsItsItemsInOrder();
    void pressedLookFollowsTheLeftButton();
    void releaseOpensACountWithItsDigit();
    void releaseOpensAnEmptyArea();
    void modifiersChangeNothing_data();
    void modifiersChangeNothing();
    void clickSoundsOnlyAfterTheWinMessageCloses();
    void lossAsksToPlayAgain_data();
    void lossAsksToPlayAgain();
    void secondPressOfADoubleClickIsAPress();
    void closingThroughTheFrameLeavesTheSplashOpen();
};

void GameWindowTest::loadSizesTheWindowToBeginnerAndPlaysBothSounds()
{
    GameWindowScope scope;
    // The splash is shown first, as at start-up, and its window is held so the check at 544 can
    // show the game window's load reuses that window.
    frmSplash().Show();
    QPointer<QWidget> splash = frmSplash().window();

    frmDelver().Show();

    // Beginner is 8x8, so the client area is 8*16 by 8*16+23 and the label sits at y = 128.
    QCOMPARE(clientArea()->size(), QSize(128, 151));
    QCOMPARE(frmDelver().ScaleWidth(), 128.0f);
    QCOMPARE(frmDelver().ScaleHeight(), 151.0f);
    QCOMPARE(status(), QString("Mines Left : 10"));
    QCOMPARE(control("lblMinesLeft")->geometry(), QRect(0, 128, 128, 23));
    // Both load sounds play, in this order and with these flags.
    const std::vector<fakes::PlayedSound> loadSounds = {{kFolder + "/Sounds/Sound.wav", 1},
                                                         {kFolder + "/Sounds/Welcome.wav", 0x10}};
    QCOMPARE(scope.platform.sound.played, loadSounds);
    QVERIFY(splash && splash == frmSplash().window());  // shown again, not loaded anew
    QVERIFY(splash->isVisible());
    QVERIFY(frmDelver().game());
    // The game exists as soon as the window loads, with 8 rows.
    QCOMPARE(frmDelver().game()->rowCount(), std::int16_t(8));
}

void GameWindowTest::windowIsFixedWithItsCaptionAndPlace()
{
    GameWindowScope scope;
    openGameWindow();
    QMainWindow* window = gameWindow();

    QCOMPARE(window->windowTitle(), QString("Quillon"));
    QVERIFY(!window->windowIcon().isNull());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The client area's top left lands at this exact point on the screen.
    QCOMPARE(clientArea()->mapToGlobal(QPoint(0, 0)), QPoint(37, 178));
    // The outer size is the client area and the menu bar above it.
    const int menuBarHeight = window->height() - clientArea()->height();
    QVERIFY(menuBarHeight > 0);
    // Height() is in twips: the client height, the menu bar and the frame's extra height, times
    // 15. With a 20-pixel menu bar and a 30-pixel frame extra, for example, it would be
    // (151+20+30)*15 = 3015.
    QCOMPARE(frmDelver().Height(), float((151 + menuBarHeight + window->frameGeometry().height() - window->height()) * 15));
    // Parked controls stay out of view on the widest field.
    frmDelver().mnuExpert_Click();
    for (const char* name : {"imgButton", "imgMine", "imgBlown", "imgFlag", "imgQuestion", "imgWrongMine"})
        QVERIFY2(control(name)->x() >= 576, name);
    QVERIFY(window->findChild<QListWidget*>("lstSortedX")->x() >= 576);
}

void GameWindowTest::parkedControlsNeverShowInTheField()
{
    GameWindowScope scope;
    scope.platform.desktop.twipsPerPixel = 30.0f;  // 48 dpi: the design places fall inside the field
    openGameWindow();
    frmDelver().mnuExpert_Click();
    QVERIFY(control("imgButton")->geometry().intersects(QRect(0, 0, 480, 256)));
    // Even when placed over the field, none of the parked controls is visible, and the field still
    // draws as covered.
    for (const char* name : {"imgButton", "imgMine", "imgBlown", "imgFlag", "imgQuestion", "imgWrongMine",
                             "imgOpenBlocks", "imgPressed", "imgQsPressed"})
        QVERIFY2(!control(name)->isVisible(), name);
    QVERIFY(!gameWindow()->findChild<QListWidget*>("lstSortedX")->isVisible());
    QCOMPARE(shownSquares(16, 30), coveredSquares(16, 30));
}

void GameWindowTest::surfaceStartsCoveredKeepsTilesAndClearsBack()
{
    GameWindowScope scope;
    openGameWindow();
    QCOMPARE(shownSquares(8, 8), coveredSquares(8, 8));

    FrmDelver& display = frmDelver();
    // Positions are in pixels: (32,16) is column 2, row 1. The part call copies a 48x16 strip from
    // the open-blocks picture to (32,64), covering row 4, columns 2 to 4.
    display.PaintPicture(Picture::imgFlag, 32, 16);
    display.PaintPicturePart(Picture::imgOpenBlocks, 32, 64, 0, 0, 48, 16);
    const QImage painted = shown();
    QCOMPARE(squareOf(painted, 1, 2), tile(Picture::imgFlag));
    for (int column = 2; column <= 4; ++column)
        QCOMPARE(squareOf(painted, 4, column), tile(Picture::imgPressed));
    // The strip ends after column 4, so column 5 keeps its covered look.
    QCOMPARE(squareOf(painted, 4, 5), coveredSquare(4, 5));

    // A pressed look over a tile hides it without drawing; hiding it shows the tile again.
    display.SetPressedLeft(PressedImage::imgPressed, 32);
    display.SetPressedTop(PressedImage::imgPressed, 16);
    display.SetPressedVisible(PressedImage::imgPressed, true);
    QCOMPARE(squareOf(shown(), 1, 2), tile(Picture::imgPressed));
    display.SetPressedVisible(PressedImage::imgPressed, false);
    QCOMPARE(squareOf(shown(), 1, 2), tile(Picture::imgFlag));

    // Cls returns the whole field to covered, whatever was painted before.
    display.Cls();
    QCOMPARE(shownSquares(8, 8), coveredSquares(8, 8));

    // Nonsense positions draw nothing and break nothing.
    display.PaintPicture(Picture::imgMine, std::numeric_limits<float>::quiet_NaN(), 0);
    display.PaintPicture(Picture::imgMine, 1e30f, -1e30f);
    display.PaintPicturePart(Picture::imgOpenBlocks, 0, 0, 0, 0, -48, 16);
    QCOMPARE(shownSquares(8, 8), coveredSquares(8, 8));
}

void GameWindowTest::countIsPrintedBehindABlankInItsColour()
{
    GameWindowScope scope;
    openGameWindow();
    FrmDelver& display = frmDelver();
    // The pressed tile at (48,32) is row 2, column 3, and the number prints from that same corner.
    display.PaintPicture(Picture::imgPressed, 48, 32);
    display.SetPrintPosition(48, 32);
    display.SetForeColor(Colour{128, 0, 128});
    display.PrintNumber(5);

    const QImage square = squareOf(shown(), 2, 3);
    QVERIFY(pixelsOfColour(square, qRgb(128, 0, 128)) > 10);
    // Starts one past the last column, so any purple pixel found moves it left.
    int leftmost = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (square.pixel(x, y) == qRgb(128, 0, 128))
                leftmost = std::min(leftmost, x);
    // No purple pixel may sit in columns 0 to 2, so the digit starts a blank's width in from the
    // edge.
    QVERIFY2(leftmost >= 3, "the digit stands a blank's width right of the square's edge");
    QCOMPARE(square.pixel(15, 15), kLightGrey);  // the rest of the open square stays as painted
    QCOMPARE(square.pixel(0, 15), qRgb(128, 128, 128));
}

void GameWindowTest::sortedListKeepsItsItemsInOrder()
{
    GameWindowScope scope;
    openGameWindow();
    FrmDelver& display = frmDelver();
    // Items go in unsorted and with one duplicate; they come back in ascending order with both
    // copies kept.
    for (const char* item : {"3", "1", "A", "1", "Z", "0"})
        display.SortedAddItem(item);
    QCOMPARE(display.SortedListCount(), 6);
    QStringList read;
    for (int i = 0; i < display.SortedListCount(); ++i)
        read << QString::fromStdString(display.SortedList(i));
    QCOMPARE(read, QStringList({"0", "1", "1", "3", "A", "Z"}));
    // Index 6 is one past the end and gives an empty string.
    QCOMPARE(display.SortedList(6), std::string());
    display.SortedClear();
    QCOMPARE(display.SortedListCount(), 0);
}

void GameWindowTest::pressedLookFollowsTheLeftButton()
{
    GameWindowScope scope;
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);
    QLabel* pressed = control("imgPressed");

    // The pressed look covers the pressed square: (3,3) puts it at pixel (48,48).
    pressSquare(Qt::LeftButton, 3, 3);
    QVERIFY(!pressed->isHidden());
    QCOMPARE(pressed->pos(), QPoint(48, 48));
    QCOMPARE(squareOf(shown(), 3, 3), tile(Picture::imgPressed));

    // Moving with the button held carries the look to (3,4) at (64,48) and gives (3,3) back its
    // covered look.
    QTest::mouseMove(clientArea(), centre(3, 4));
    QCOMPARE(pressed->pos(), QPoint(64, 48));
    QVERIFY(!pressed->isHidden());
    QCOMPARE(squareOf(shown(), 3, 3), coveredSquare(3, 3));

    // Dragged out of the window: the look goes, and the release there opens nothing.
    QTest::mouseMove(clientArea(), QPoint(-40, 30));
    QVERIFY(pressed->isHidden());
    QTest::mouseRelease(clientArea(), Qt::LeftButton, {}, QPoint(-40, 30));
    QCOMPARE(shownSquares(8, 8), coveredSquares(8, 8));
    // Only one click sound plays across the whole press, moves and release.
    QCOMPARE(timesPlayed(scope.platform.sound, "/Sounds/Click.wav", 1), 1);
}

void GameWindowTest::releaseOpensACountWithItsDigit()
{
    GameWindowScope scope;
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);

    // Square (0,2) touches the mines at (0,1) and (1,1), so it opens as a 2.
    clickSquare(Qt::LeftButton, 0, 2);

    const QImage image = shown();
    QVERIFY(looksOpen(image, 0, 2));
    QVERIFY(pixelsOfColour(squareOf(image, 0, 2), qRgb(0, 128, 0)) > 10);  // 2 in dark green
    QVERIFY(control("imgPressed")->isHidden());
    // In the game's field, an open square holds OPEN_OFFSET plus its count.
    QCOMPARE(frmDelver().game()->field()[0][2], std::uint8_t(OPEN_OFFSET + 2));
    QCOMPARE(squareOf(image, 0, 3), coveredSquare(0, 3));
}

void GameWindowTest::releaseOpensAnEmptyArea()
{
    GameWindowScope scope;
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);

    // (3,3) lies in an empty area, so one click opens it along with distant squares such as (0,7)
    // and (5,7).
    clickSquare(Qt::LeftButton, 3, 3);

    const QImage image = shown();
    // Each QPoint holds (row, column) in its x and y, matching the kTenMines layout.
    for (QPoint square : {QPoint(3, 3), QPoint(0, 7), QPoint(4, 0), QPoint(5, 7), QPoint(2, 2)})
        QVERIFY2(looksOpen(image, square.x(), square.y()), qPrintable(QString("square %1,%2").arg(square.x()).arg(square.y())));
    // (2,2) touches only the mine at (1,1), so it opens as a dark-blue 1.
    QVERIFY(pixelsOfColour(squareOf(image, 2, 2), qRgb(0, 0, 128)) > 5);  // 1 in dark blue
    // Every mine stays covered after the area opens.
    for (QPoint mine : kTenMines)
        QCOMPARE(squareOf(image, mine.x(), mine.y()), coveredSquare(mine.x(), mine.y()));
}

void GameWindowTest::modifiersChangeNothing_data()
{
    // Rows cover no modifier, each single modifier and all three together.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("none") << Qt::KeyboardModifiers();
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("all three") << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// A right press flags, a middle press moves the flag on to a question mark, a left click opens.
void GameWindowTest::modifiersChangeNothing()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    GameWindowScope scope;
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);

    clickSquare(Qt::RightButton, 0, 0, modifiers);
    QCOMPARE(squareOf(shown(), 0, 0), tile(Picture::imgFlag));
    // A right press on (0,0) flags it, so the count drops from 10 to 9.
    QCOMPARE(status(), QString("Mines Left : 9"));
    clickSquare(Qt::RightButton, 5, 5, modifiers);
    clickSquare(Qt::MiddleButton, 5, 5, modifiers);
    QCOMPARE(squareOf(shown(), 5, 5), tile(Picture::imgQuestion));
    // Flagging (5,5) drops the count to 8. Turning that flag into a question mark brings it back
    // to 9, so a question mark does not count as a flag.
    QCOMPARE(status(), QString("Mines Left : 9"));
    clickSquare(Qt::LeftButton, 2, 2, modifiers);
    QVERIFY(looksOpen(shown(), 2, 2));
    // Four clicks were made (right, right, middle, left), and each played one click sound.
    QCOMPARE(timesPlayed(scope.platform.sound, "/Sounds/Click.wav", 1), 4);
}

void GameWindowTest::clickSoundsOnlyAfterTheWinMessageCloses()
{
    GameWindowScope scope;
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);
    // The first nine mines are flagged, so the next flag is the tenth and wins.
    for (QPoint mine : kTenMines.mid(0, 9))
        clickSquare(Qt::RightButton, mine.x(), mine.y());
    std::vector<std::string> journal;
    // Sound and message box write to one shared journal, which records their order across the two
    // fakes.
    scope.platform.sound.journal = &journal;
    scope.platform.messageBox.journal = &journal;

    clickSquare(Qt::RightButton, kTenMines.last().x(), kTenMines.last().y());

    // On a win, the message box comes first and the click sound follows after it.
    QCOMPARE(journal, (std::vector<std::string>{"messageBox Ashgrove's Orvane", "play " + kFolder + "/Sounds/Click.wav 1"}));
    QCOMPARE(scope.platform.messageBox.shown.back(),
             (fakes::ShownBox{"Congratulations!\r\nYou have won.\r\n", 64, "Ashgrove's Orvane"}));
    QCOMPARE(status(), QString("Mines Left : 0"));

    // The next press starts a new game and flags on the new field.
    fakes::scriptMines(scope.platform.random, kTenMineField);
    clickSquare(Qt::RightButton, 3, 3);
    QCOMPARE(status(), QString("Mines Left : 9"));
    // On the new game, (0,0) is covered again and only (3,3) carries a flag.
    QCOMPARE(squareOf(shown(), 0, 0), coveredSquare(0, 0));
    QCOMPARE(squareOf(shown(), 3, 3), tile(Picture::imgFlag));
}

void GameWindowTest::lossAsksToPlayAgain_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << platform::ANSWER_YES;
    QTest::newRow("no") << platform::ANSWER_NO;
}

void GameWindowTest::lossAsksToPlayAgain()
{
    QFETCH(int, answer);
    GameWindowScope scope;
    // The answer is queued before the window opens, so the loss message box returns it.
    scope.platform.messageBox.answers = {answer};
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);
    // The other mine next to (0,0) is flagged first, so the loss display shows a flag beside the
    // blown mine.
    clickSquare(Qt::RightButton, 0, 1);

    clickSquare(Qt::LeftButton, 0, 0);

    QCOMPARE(scope.platform.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(scope.platform.messageBox.shown[0],
             (fakes::ShownBox{"Ashgrove Says You LOOSE! Would You Like To PLAY Again?", 36, "Ashgrove's Quillon For Windows!"}));
    // The game is used only in the yes branch; the no branch checks only what the platform
    // recorded and what the screen shows.
    const clsDelver* game = frmDelver().game();
    if (answer == platform::ANSWER_YES) {
        // A new game, ready before the release returned: covered field, no flags, nothing pressed.
        QVERIFY(!game->mblnNewGame);
        QCOMPARE(game->pressedX(), std::int16_t(-1));
        QCOMPARE(status(), QString("Mines Left : 10"));
        QCOMPARE(shownSquares(8, 8), coveredSquares(8, 8));
        QCOMPARE(scope.platform.program.ends, 0);
    } else {
        // On no, the game window closes before the splash, and the program ends once.
        QCOMPARE(scope.platform.program.closed, (std::vector<std::string>{"frmDelver", "frmSplash"}));
        QCOMPARE(scope.platform.program.ends, 1);
        // The loss stays on show until the program has gone.
        const QImage image = shown();
        // The pressed mine shows blown, the flagged mine keeps its flag, and the other mines show
        // as mines.
        QCOMPARE(squareOf(image, 0, 0), tile(Picture::imgBlown));
        QCOMPARE(squareOf(image, 0, 1), tile(Picture::imgFlag));
        QCOMPARE(squareOf(image, 7, 7), tile(Picture::imgMine));
    }
}

// Qt reports the second press of a quick double press as a double-click; it presses all the same.
void GameWindowTest::secondPressOfADoubleClickIsAPress()
{
    GameWindowScope scope;
    openGameWindow();
    layWithNew(scope.platform, kTenMineField);

    // The first right click flags (5,5).
    clickSquare(Qt::RightButton, 5, 5);
    // The double-click event carries both local and global positions, with the right button held.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(centre(5, 5)), clientArea()->mapToGlobal(QPointF(centre(5, 5))),
                       Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(clientArea(), &second);
    QTest::mouseRelease(clientArea(), Qt::RightButton, {}, centre(5, 5));

    // The double-click counts as a second press and moves the flag on to a question mark, with one
    // click sound for each press.
    QCOMPARE(squareOf(shown(), 5, 5), tile(Picture::imgQuestion));
    QCOMPARE(timesPlayed(scope.platform.sound, "/Sounds/Click.wav", 1), 2);
}

void GameWindowTest::closingThroughTheFrameLeavesTheSplashOpen()
{
    GameWindowScope scope;
    openGameWindow();
    // The sound count is taken after load, so any sound played by the close would show up here.
    const std::size_t soundsBefore = scope.platform.sound.played.size();

    gameWindow()->close();

    // Closing through the frame unloads only the game window: the splash stays up, no sound plays
    // and the program does not end.
    QVERIFY(!frmDelver().isLoaded());
    QVERIFY(frmSplash().isLoaded() && frmSplash().window()->isVisible());
    QCOMPARE(scope.platform.sound.played.size(), soundsBefore);
    QCOMPARE(scope.platform.program.ends, 0);
}

QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
