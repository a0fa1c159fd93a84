#include "engine/clsDelver.h"

#include <cmath>
#include <iterator>
#include <string>

#include "common/platform.h"
#include "engine/area_fill.h"
#include "engine/border_trace.h"
#include "engine/square_drawing.h"

namespace {

constexpr std::int16_t SQUARE_PIXELS = 16;
constexpr int LOWEST_MINE_COUNT = 10;
constexpr int HIGHEST_MINE_COUNT = 99;

// The column or row under a pixel position. Rounded down, so that -15 to -1 lie outside like
// -16 does; NaN and infinities stay what they are and fail every inside test.
float squareUnder(float pixels)
{
    return std::floor(pixels / static_cast<float>(SQUARE_PIXELS));
}

// A uniform whole number from 0 to count - 1. A draw outside [0, 1) from a faulty source counts as 0.
int drawBelow(platform::Random& random, int count)
{
    const float draw = random.next();
    const double share = (draw >= 0.0f && draw < 1.0f) ? static_cast<double>(draw) : 0.0;
    return static_cast<int>(share * count);
}

const std::string LIMIT_MESSAGE =
    "Can't Mark Any More Mines!\r\nOne or more Mines have been wrongly marked.\r\n"
    "UnMark one or more mines with the right mouse button.";
const std::string WIN_MESSAGE = "Congratulations!\r\nYou have won.\r\n";
const std::string LOSS_QUESTION = "Ashgrove Says You LOOSE! Would You Like To PLAY Again?";

}  // namespace

// The members start on a Beginner field with nothing pressed and no window; its mines are laid
// at once, and nothing is drawn until the window is attached.
clsDelver::clsDelver()
{
    LayMines();
}

// The arrays and the wrong flags free themselves; nothing is drawn.
clsDelver::~clsDelver() = default;

void clsDelver::NewGame()
{
    mfrmDisplay->Cls();
    mbytMinesFlagged = 0;
    mbytFlagsSet = 0;
    mintPressedY = -1;
    mintPressedX = -1;
    mblnNewGame = false;
    mblnButtonDown = false;
    mcolWrongFlags.clear();
    LayMines();
    writeStatusLine(*mfrmDisplay, mbytMineCount);
}

void clsDelver::LayMines()
{
    const auto rows = static_cast<std::size_t>(mintRowCount);
    const auto columns = static_cast<std::size_t>(mintColCount);
    mbytField.assign(rows, std::vector<std::uint8_t>(columns, 0));
    mbytMarks.assign(rows, std::vector<std::uint8_t>(columns, MARK_NONE));
    mbytMineList.assign(mbytMineCount, {0, 0});

    platform::Random& random = platform::random();
    random.seedFromClock();
    for (auto& mine : mbytMineList) {
        // Column first, then row; a clash draws both again in the same order.
        int column = drawBelow(random, mintColCount);
        int row = drawBelow(random, mintRowCount);
        while (mbytField[row][column] == MINE_CODE) {
            column = drawBelow(random, mintColCount);
            row = drawBelow(random, mintRowCount);
        }
        mbytField[row][column] = MINE_CODE;
        mine = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};

        for (int rowOffset = -1; rowOffset <= 1; ++rowOffset) {
            for (int columnOffset = -1; columnOffset <= 1; ++columnOffset) {
                const int neighbourRow = row + rowOffset;
                const int neighbourColumn = column + columnOffset;
                if (neighbourRow >= 0 && neighbourRow < mintRowCount && neighbourColumn >= 0 &&
                    neighbourColumn < mintColCount && mbytField[neighbourRow][neighbourColumn] != MINE_CODE) {
                    ++mbytField[neighbourRow][neighbourColumn];
                }
            }
        }
    }
}

void clsDelver::SetMineFieldDimension(std::int16_t& intRows, std::int16_t& intCols, std::uint8_t& bytMines,
                                      bool& blnLevelCustom)
{
    mintRowCount = intRows;
    if (intRows < 8) mintRowCount = 8;
    if (intRows > 24) mintRowCount = 24;
    mintColCount = intCols;
    if (intCols < 8) mintColCount = 8;
    if (intCols > 36) mintColCount = 36;
    mbytMineCount = bytMines;

    // The custom band, written back to the caller: a fifth of the area to four thirds of that.
    if (blnLevelCustom) {
        const int fifth = (mintRowCount * mintColCount) / 5;
        const int most = (fifth * 4) / 3;
        if (bytMines < fifth) {
            mbytMineCount = static_cast<std::uint8_t>(fifth);
            bytMines = static_cast<std::uint8_t>(fifth);
        } else if (bytMines > most) {
            mbytMineCount = static_cast<std::uint8_t>(most);
            bytMines = static_cast<std::uint8_t>(most);
        }
    }
    if (bytMines < LOWEST_MINE_COUNT) mbytMineCount = LOWEST_MINE_COUNT;
    if (bytMines > HIGHEST_MINE_COUNT) mbytMineCount = HIGHEST_MINE_COUNT;

    // More mines than squares could never all be laid.
    const int squares = mintRowCount * mintColCount;
    if (mbytMineCount > squares) mbytMineCount = static_cast<std::uint8_t>(squares);

    mfrmDisplay->Cls();
    SizeToField();
}

void clsDelver::frmDisplay(DisplayWindow& window)
{
    mfrmDisplay = &window;
    mfrmDisplay->SetAutoRedraw();
    SizeToField();
}

void clsDelver::SizeToField()
{
    DisplayWindow& window = *mfrmDisplay;
    platform::Desktop& desktop = platform::desktop();
    window.SetScaleMode(ScaleMode::Twips);

    const float outerWidth = window.Width();
    const float clientWidth = window.ScaleWidth();
    const float twipsPerPixelX = desktop.twipsPerPixelX();
    window.SetWidth((outerWidth - clientWidth) + static_cast<float>(mintColCount * SQUARE_PIXELS) * twipsPerPixelX);

    // Measured after the width is set: a menu bar that wraps at the new width is counted.
    const float outerHeight = window.Height();
    const float clientHeight = window.ScaleHeight();
    const float twipsPerPixelY = desktop.twipsPerPixelY();
    const float labelHeight = window.MinesLeftHeight();
    window.SetHeight((outerHeight - clientHeight) + static_cast<float>(mintRowCount * SQUARE_PIXELS) * twipsPerPixelY +
                     labelHeight);

    window.SetMinesLeftLeft(0.0f);
    const float newClientHeight = window.ScaleHeight();
    window.SetMinesLeftTop(newClientHeight - window.MinesLeftHeight());
    window.SetMinesLeftWidth(window.ScaleWidth());
    writeStatusLine(window, mbytMineCount);
    window.SetScaleMode(ScaleMode::Pixels);
}

void clsDelver::GetMineFieldDimensions(FieldSizeDialog& frmDialog)
{
    frmDialog.SetText(DialogBox::txtRows, std::to_string(mintRowCount));
    frmDialog.SetText(DialogBox::txtColumns, std::to_string(mintColCount));
    frmDialog.SetText(DialogBox::txtMines, std::to_string(mbytMineCount));
    for (const DialogBox box : {DialogBox::txtRows, DialogBox::txtColumns, DialogBox::txtMines}) {
        frmDialog.SetSelLength(box, static_cast<int>(frmDialog.Text(box).size()));
    }
}

// Inside the field's size and inside the arrays of the game last laid, which keep their shape
// across a size change until the next new game.
bool clsDelver::isOnLaidField(float column, float row) const
{
    if (!(column >= 0.0f && row >= 0.0f && column < mintColCount && row < mintRowCount)) {
        return false;  // also every NaN
    }
    const auto rowIndex = static_cast<std::size_t>(row);
    return rowIndex < mbytField.size() && static_cast<std::size_t>(column) < mbytField[rowIndex].size();
}

void clsDelver::BeginHitTest(std::int16_t& intButton, float& intX, float& intY)
{
    if (mblnNewGame) {
        NewGame();
    }
    mblnButtonDown = true;
    intX = squareUnder(intX);
    intY = squareUnder(intY);
    if (!isOnLaidField(intX, intY)) {
        return;
    }
    const auto column = static_cast<std::int16_t>(intX);
    const auto row = static_cast<std::int16_t>(intY);
    mintPressedX = static_cast<std::int16_t>(column * SQUARE_PIXELS);
    mintPressedY = static_cast<std::int16_t>(row * SQUARE_PIXELS);
    if (mbytField[row][column] >= OPEN_OFFSET) {
        return;
    }
    if ((intButton & 1) == 0) {
        markSquare(row, column);
        return;
    }
    if (mbytMarks[row][column] >= MARK_FLAG) {
        return;
    }
    showPressedLook(row, column);
}

void clsDelver::TrackHitTest(std::int16_t& intButton, float& intX, float& intY)
{
    if ((intButton & 1) == 0 || !mblnButtonDown) {
        return;
    }
    intX = squareUnder(intX);
    intY = squareUnder(intY);
    if (!isOnLaidField(intX, intY)) {
        hidePressedLooks();
        return;
    }
    const auto column = static_cast<std::int16_t>(intX);
    const auto row = static_cast<std::int16_t>(intY);
    if (mbytMarks[row][column] >= MARK_FLAG) {
        hidePressedLooks();
        return;
    }
    const std::int16_t keptX = mintPressedX;
    const std::int16_t keptY = mintPressedY;
    mintPressedX = static_cast<std::int16_t>(column * SQUARE_PIXELS);
    mintPressedY = static_cast<std::int16_t>(row * SQUARE_PIXELS);
    if (mintPressedX == keptX && mintPressedY == keptY) {
        // Staying on the square that looks pressed: two reads, nothing set.
        const bool pressedShown = mfrmDisplay->PressedVisible(PressedImage::imgPressed);
        const bool questionShown = mfrmDisplay->PressedVisible(PressedImage::imgQsPressed);
        if (pressedShown || questionShown) {
            return;
        }
    }
    if (mbytField[row][column] >= OPEN_OFFSET) {
        hidePressedLooks();
        return;
    }
    showPressedLook(row, column);
}

void clsDelver::EndHitTest(std::int16_t& intButton, float& intX, float& intY)
{
    if (!mblnButtonDown) {
        return;
    }
    mblnButtonDown = false;
    if ((intButton & 1) == 0) {
        return;
    }
    intX = squareUnder(intX);
    intY = squareUnder(intY);
    if (!isOnLaidField(intX, intY)) {
        return;
    }
    if (mbytMarks[static_cast<std::size_t>(intY)][static_cast<std::size_t>(intX)] >= MARK_FLAG) {
        return;
    }

    // The square opened is the pressed one. A press that began outside the field and never moved
    // onto it has pressed no square, and then nothing is opened.
    if (mintPressedX < 0 || mintPressedY < 0) {
        return;
    }
    intX = static_cast<float>(mintPressedX / SQUARE_PIXELS);
    intY = static_cast<float>(mintPressedY / SQUARE_PIXELS);
    if (!isOnLaidField(intX, intY)) {
        hidePressedLooks();  // left beyond the field by a size change: nothing to open, but the press is over
        return;
    }
    const auto column = static_cast<std::int16_t>(intX);
    const auto row = static_cast<std::int16_t>(intY);
    mfrmDisplay->SetPressedVisible(
        mbytMarks[row][column] == MARK_QUESTION ? PressedImage::imgQsPressed : PressedImage::imgPressed, false);

    const std::uint8_t code = mbytField[row][column];
    if (code >= OPEN_OFFSET) {
        return;
    }
    if (code == 0) {
        OpenEmptyArea(intX, intY);
        return;
    }
    if (code == MINE_CODE) {
        loseGame();
        return;
    }
    openCountSquare(row, column);
}

void clsDelver::showPressedLook(std::int16_t row, std::int16_t column)
{
    const PressedImage look =
        mbytMarks[row][column] == MARK_QUESTION ? PressedImage::imgQsPressed : PressedImage::imgPressed;
    hidePressedLooks();
    mfrmDisplay->SetPressedLeft(look, mintPressedX);
    mfrmDisplay->SetPressedTop(look, mintPressedY);
    mfrmDisplay->SetPressedVisible(look, true);
}

void clsDelver::hidePressedLooks()
{
    mfrmDisplay->SetPressedVisible(PressedImage::imgQsPressed, false);
    mfrmDisplay->SetPressedVisible(PressedImage::imgPressed, false);
}

// The mark cycle for every button but the left: plain -> flag -> question mark -> plain.
void clsDelver::markSquare(std::int16_t row, std::int16_t column)
{
    const std::uint8_t mark = mbytMarks[row][column];
    if (mark == MARK_NONE) {
        if (mbytFlagsSet >= mbytMineCount) {
            platform::messageBox().show(LIMIT_MESSAGE, platform::BOX_OK_STOP, "Orvane: Error!");
            return;
        }
        paintTileOnSquare(*mfrmDisplay, Picture::imgFlag, row, column);
        ++mbytFlagsSet;
        writeStatusLine(*mfrmDisplay, mbytMineCount - mbytFlagsSet);
        if (mbytField[row][column] == MINE_CODE) {
            ++mbytMinesFlagged;
            mbytMarks[row][column] = MARK_FLAG;
        } else {
            clsCoords wrongFlag;
            wrongFlag.mintX = column;
            wrongFlag.mintY = row;
            mcolWrongFlags.push_back(wrongFlag);
            mbytMarks[row][column] = static_cast<std::uint8_t>((mbytFlagsSet - mbytMinesFlagged) + 2);
        }
        // Only flags on mines win; no square needs to be open.
        if (mbytMinesFlagged >= mbytMineCount) {
            platform::messageBox().show(WIN_MESSAGE, platform::BOX_OK_INFORMATION, "Ashgrove's Orvane");
            mblnNewGame = true;
        }
        return;
    }
    if (mark == MARK_QUESTION) {
        mbytMarks[row][column] = MARK_NONE;
        paintTileOnSquare(*mfrmDisplay, Picture::imgButton, row, column);
        return;
    }

    // A flag becomes a question mark.
    paintTileOnSquare(*mfrmDisplay, Picture::imgQuestion, row, column);
    --mbytFlagsSet;
    writeStatusLine(*mfrmDisplay, mbytMineCount - mbytFlagsSet);
    if (mbytField[row][column] == MINE_CODE) {
        --mbytMinesFlagged;
    } else {
        // Wrong flags set after this one move up a place; their marks follow.
        const int position = mark - 2;
        if (position >= 1 && position <= static_cast<int>(mcolWrongFlags.size())) {
            auto later = mcolWrongFlags.erase(std::next(mcolWrongFlags.begin(), position - 1));
            for (; later != mcolWrongFlags.end(); ++later) {
                --mbytMarks[later->mintY][later->mintX];
            }
        }
    }
    mbytMarks[row][column] = MARK_QUESTION;
}

void clsDelver::openCountSquare(std::int16_t row, std::int16_t column)
{
    const std::uint8_t count = mbytField[row][column];
    paintTileOnSquare(*mfrmDisplay, Picture::imgPressed, row, column);
    printCountOnSquare(*mfrmDisplay, count, row, column);
    mbytField[row][column] = static_cast<std::uint8_t>(count + OPEN_OFFSET);
}

void clsDelver::OpenEmptyArea(float x, float y)
{
    const RowEdges edges = TraceAreaBorder(mbytField, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    fillArea(*mfrmDisplay, edges, mbytField, mbytMarks);
}

void clsDelver::loseGame()
{
    for (const auto& mine : mbytMineList) {
        if (mbytMarks[mine[0]][mine[1]] < MARK_FLAG) {
            paintTileOnSquare(*mfrmDisplay, Picture::imgMine, mine[0], mine[1]);
        }
    }
    paintTileOnSquare(*mfrmDisplay, Picture::imgBlown, mintPressedY / SQUARE_PIXELS, mintPressedX / SQUARE_PIXELS);
    for (const clsCoords& wrongFlag : mcolWrongFlags) {
        paintTileOnSquare(*mfrmDisplay, Picture::imgWrongMine, wrongFlag.mintY, wrongFlag.mintX);
    }
    mblnNewGame = true;

    platform::playSound("/Sounds/Bomb.wav", platform::SOUND_PLAY_TO_END);
    const int answer = platform::messageBox().show(LOSS_QUESTION, platform::BOX_YES_NO_QUESTION,
                                                   "Ashgrove's Quillon For Windows!");
    if (answer == platform::ANSWER_NO) {
        platform::playSound("/Sounds/Thanks.wav", platform::SOUND_PLAY_TO_END);
        // Closing the game window may release this object: touch no member from here on.
        platform::Program& program = platform::program();
        program.closeWindow("frmDelver");
        program.closeWindow("frmSplash");
        program.end();
        return;
    }
    if (answer == platform::ANSWER_YES) {
        platform::playSound("/Sounds/Thanks.wav", platform::SOUND_PLAY_TO_END);
        NewGame();
    }
}
