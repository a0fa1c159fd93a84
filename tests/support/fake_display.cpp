/*
 * Implements the test display and the field-size dialog. Each DisplayWindow call is appended to
 * log as a text line while recording is on, and drawing calls update a grid of SquareView that
 * tests read back. Pixel positions map to squares 16 pixels apart; a position that is not a
 * square's corner is still logged but draws nothing. seen lays the two pressed-look images over
 * the drawn grid, and picture or drawnPicture turn either view into one character per square.
 * Window sizes are held in twips, and the scale mode decides whether reads and label positions are
 * converted with the desktop's twips per pixel.
 */
#include "tests/support/fake_display.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/platform.h"

namespace fakes {
namespace {

// The square size in pixels; every pixel-to-square conversion divides by it.
constexpr float SQUARE = 16.0f;

// The names appear in log lines; "?" covers any value outside the listed enumerators.
const char* pictureName(Picture picture)
{
    switch (picture) {
    case Picture::imgButton: return "imgButton";
    case Picture::imgPressed: return "imgPressed";
    case Picture::imgQsPressed: return "imgQsPressed";
    case Picture::imgFlag: return "imgFlag";
    case Picture::imgQuestion: return "imgQuestion";
    case Picture::imgMine: return "imgMine";
    case Picture::imgBlown: return "imgBlown";
    case Picture::imgWrongMine: return "imgWrongMine";
    case Picture::imgOpenBlocks: return "imgOpenBlocks";
    }
    return "?";
}

// Only two images exist, so any value other than imgPressed logs as imgQsPressed.
const char* imageName(PressedImage image)
{
    return image == PressedImage::imgPressed ? "imgPressed" : "imgQsPressed";
}

const char* boxName(DialogBox box)
{
    switch (box) {
    case DialogBox::txtRows: return "txtRows";
    case DialogBox::txtColumns: return "txtColumns";
    case DialogBox::txtMines: return "txtMines";
    }
    return "?";
}

// imgPressed and imgOpenBlocks both give Open, so the grid does not tell them apart. Covered is
// returned only for an unlisted value.
Look lookOf(Picture picture)
{
    switch (picture) {
    case Picture::imgButton: return Look::Button;
    case Picture::imgPressed: return Look::Open;
    case Picture::imgQsPressed: return Look::OpenQuestion;
    case Picture::imgFlag: return Look::Flag;
    case Picture::imgQuestion: return Look::Question;
    case Picture::imgMine: return Look::Mine;
    case Picture::imgBlown: return Look::Blown;
    case Picture::imgWrongMine: return Look::WrongMine;
    case Picture::imgOpenBlocks: return Look::Open;
    }
    return Look::Covered;
}

// Square index of a pixel position on the square grid, or -1 when it is not a square's corner.
int squareAt(float pixels)
{
    // !(pixels >= 0) also rejects NaN, because comparisons with NaN are false. fmod rejects
    // positions between corners: 48 gives square 3, while 40 and -16 give -1.
    if (!(pixels >= 0.0f) || std::fmod(pixels, SQUARE) != 0.0f) {
        return -1;
    }
    return static_cast<int>(pixels / SQUARE);
}

char lookCharacter(const SquareView& view)
{
    if (view.digit != 0) {
        // A digit belongs on an open square only; anywhere else it shows as a fault.
        return view.look == Look::Open ? static_cast<char>('0' + view.digit) : '!';
    }
    switch (view.look) {
    case Look::Covered: return '#';
    case Look::Button: return 'b';
    case Look::Open: return '.';
    case Look::Flag: return 'F';
    case Look::Question: return '?';
    case Look::Mine: return '*';
    case Look::Blown: return 'X';
    case Look::WrongMine: return 'W';
    case Look::OpenQuestion: return 'q';
    case Look::PressedOpen: return 'p';
    case Look::PressedQuestion: return 'Q';
    }
    return '~';
}

const Colour GREEN{0, 255, 0};
const Colour BLUE{20, 140, 212};
const Colour MAGENTA{255, 0, 255};
const Colour YELLOW{255, 255, 0};
const Colour CYAN{0, 255, 255};
const Colour VIOLET{144, 108, 232};
const Colour TEAL{0, 128, 128};

}  // namespace

// Finite whole values below 1e9 in size print with no fraction, and that bound keeps the cast
// within long long. For example, 48.0 gives "48" and 7.5 gives "7.5".
std::string logNumber(float value)
{
    std::ostringstream text;
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f) {
        text << static_cast<long long>(value);
    } else {
        text << value;
    }
    return text.str();
}

// The colour comes from the row alone, one entry per picture row, except for the single square at
// row 6, column 35. row must lie within the table.
Colour FakeDisplay::rowFace(int row, int column)
{
    static const std::array<Colour, PICTURE_ROWS> faces = {
        GREEN, BLUE, MAGENTA, YELLOW, CYAN, VIOLET, GREEN, YELLOW, MAGENTA, GREEN, TEAL, YELLOW,
        YELLOW, CYAN, YELLOW, YELLOW, YELLOW, YELLOW, YELLOW, YELLOW, YELLOW, GREEN, BLUE, MAGENTA,
    };
    if (row == 6 && column == 35) {
        return YELLOW;
    }
    return faces[row];
}

// Each outer size is the frame plus a client size, so clientWidthTwips and clientHeightTwips start
// at those client values. Every square starts covered in its row's face colour.
FakeDisplay::FakeDisplay()
    : outerWidthTwips(8685.0f + FRAME_WIDTH_TWIPS), outerHeightTwips(6165.0f + FRAME_HEIGHT_TWIPS)
{
    for (int row = 0; row < PICTURE_ROWS; ++row) {
        for (int column = 0; column < PICTURE_COLUMNS; ++column) {
            squares_[row][column] = SquareView{Look::Covered, rowFace(row, column), 0, {}};
        }
    }
}

void FakeDisplay::record(const std::string& line)
{
    log.push_back(line);
}

float FakeDisplay::twipsPerPixelX() const { return platform::desktop().twipsPerPixelX(); }
float FakeDisplay::twipsPerPixelY() const { return platform::desktop().twipsPerPixelY(); }

// Twips mode passes the value through and Pixels mode multiplies it, e.g. 10 pixels becomes 150
// twips when the desktop reports 15.
float FakeDisplay::toTwipsX(float value) const { return scale == ScaleMode::Twips ? value : value * twipsPerPixelX(); }
float FakeDisplay::toTwipsY(float value) const { return scale == ScaleMode::Twips ? value : value * twipsPerPixelY(); }

// Squares off the grid are dropped, which clips a strip running past the last column. Painting
// resets the face, digit and digit colour, so any printed digit is cleared.
void FakeDisplay::paintSquare(int row, int column, Look look)
{
    if (row >= 0 && row < PICTURE_ROWS && column >= 0 && column < PICTURE_COLUMNS) {
        squares_[row][column] = SquareView{look, {}, 0, {}};
    }
}

// Only the grid and print position are reset; pressed images, label and window size keep their
// values.
void FakeDisplay::Cls()
{
    if (recording) record("Cls");
    for (int row = 0; row < PICTURE_ROWS; ++row) {
        for (int column = 0; column < PICTURE_COLUMNS; ++column) {
            squares_[row][column] = SquareView{Look::Covered, rowFace(row, column), 0, {}};
        }
    }
    printX = 0.0f;
    printY = 0.0f;
}

void FakeDisplay::SetAutoRedraw()
{
    if (recording) record("SetAutoRedraw");
    autoRedraw = true;
}

// The call is logged before the position test, so off-corner paints still show in the log.
// imgOpenBlocks fills the row from its column onward, e.g. at x = 32 it opens columns 2 to 35.
void FakeDisplay::PaintPicture(Picture picture, float x, float y)
{
    if (recording) {
        record(std::string("PaintPicture ") + pictureName(picture) + " " + logNumber(x) + " " + logNumber(y));
    }
    const int row = squareAt(y);
    const int column = squareAt(x);
    if (row < 0 || column < 0) {
        return;
    }
    const int width = picture == Picture::imgOpenBlocks ? PICTURE_COLUMNS : 1;
    for (int k = 0; k < width; ++k) {
        paintSquare(row, column + k, lookOf(picture));
    }
}

// Only parts one square high and a whole number of squares wide are drawn: a source width of 48
// paints 3 squares from the target column, and a width of 0 paints none. sourceX and sourceY only
// reach the log.
void FakeDisplay::PaintPicturePart(Picture picture, float x, float y, float sourceX, float sourceY,
                                   float sourceWidth, float sourceHeight)
{
    if (recording) {
        record(std::string("PaintPicturePart ") + pictureName(picture) + " " + logNumber(x) + " " + logNumber(y) +
               " " + logNumber(sourceX) + " " + logNumber(sourceY) + " " + logNumber(sourceWidth) + " " +
               logNumber(sourceHeight));
    }
    const int row = squareAt(y);
    const int column = squareAt(x);
    const int squares = squareAt(sourceWidth);
    if (row < 0 || column < 0 || squares < 0 || sourceHeight != SQUARE) {
        return;
    }
    for (int k = 0; k < squares; ++k) {
        paintSquare(row, column + k, lookOf(picture));
    }
}

// The position is stored as given, and PrintNumber later reads it as pixels through squareAt.
void FakeDisplay::SetPrintPosition(float x, float y)
{
    if (recording) record("SetPrintPosition " + logNumber(x) + " " + logNumber(y));
    printX = x;
    printY = y;
}

void FakeDisplay::SetForeColor(Colour colour)
{
    if (recording) {
        record("SetForeColor " + std::to_string(colour.red) + " " + std::to_string(colour.green) + " " +
               std::to_string(colour.blue));
    }
    foreColour = colour;
}

// The digit and the current fore colour are attached to the square without changing its look. They
// stay until the square is painted or cleared, and 0 reads as no digit. An off-corner or off-grid
// position draws nothing.
void FakeDisplay::PrintNumber(std::uint8_t number)
{
    if (recording) record("PrintNumber " + std::to_string(number));
    const int row = squareAt(printY);
    const int column = squareAt(printX);
    if (row >= 0 && row < PICTURE_ROWS && column >= 0 && column < PICTURE_COLUMNS) {
        squares_[row][column].digit = number;
        squares_[row][column].digitColour = foreColour;
    }
}

// The outer size is in twips whatever the scale mode.
float FakeDisplay::Width()
{
    if (recording) record("Width -> " + logNumber(outerWidthTwips));
    return outerWidthTwips;
}

void FakeDisplay::SetWidth(float twips)
{
    if (recording) record("SetWidth " + logNumber(twips));
    outerWidthTwips = twips;
}

float FakeDisplay::Height()
{
    if (recording) record("Height -> " + logNumber(outerHeightTwips));
    return outerHeightTwips;
}

void FakeDisplay::SetHeight(float twips)
{
    if (recording) record("SetHeight " + logNumber(twips));
    outerHeightTwips = twips;
}

// The client area is the outer size minus the frame, converted to pixels in Pixels mode. For
// example, an outer width of 3120 twips gives 3000 twips, or 200 pixels at 15 twips per pixel.
float FakeDisplay::ScaleWidth()
{
    const float value = scale == ScaleMode::Twips ? clientWidthTwips() : clientWidthTwips() / twipsPerPixelX();
    if (recording) record("ScaleWidth -> " + logNumber(value));
    return value;
}

float FakeDisplay::ScaleHeight()
{
    const float value = scale == ScaleMode::Twips ? clientHeightTwips() : clientHeightTwips() / twipsPerPixelY();
    if (recording) record("ScaleHeight -> " + logNumber(value));
    return value;
}

void FakeDisplay::SetScaleMode(ScaleMode mode)
{
    if (recording) record(std::string("SetScaleMode ") + (mode == ScaleMode::Twips ? "Twips" : "Pixels"));
    scale = mode;
}

// The index is the enum's value. left and top are stored unconverted, and seen reads them as pixel
// positions.
void FakeDisplay::SetPressedLeft(PressedImage image, float left)
{
    if (recording) record(std::string("SetPressedLeft ") + imageName(image) + " " + logNumber(left));
    pressedImages[static_cast<int>(image)].left = left;
}

void FakeDisplay::SetPressedTop(PressedImage image, float top)
{
    if (recording) record(std::string("SetPressedTop ") + imageName(image) + " " + logNumber(top));
    pressedImages[static_cast<int>(image)].top = top;
}

bool FakeDisplay::PressedVisible(PressedImage image)
{
    const bool visible = pressedImages[static_cast<int>(image)].visible;
    if (recording) record(std::string("PressedVisible ") + imageName(image) + " -> " + (visible ? "true" : "false"));
    return visible;
}

void FakeDisplay::SetPressedVisible(PressedImage image, bool visible)
{
    if (recording) record(std::string("SetPressedVisible ") + imageName(image) + " " + (visible ? "true" : "false"));
    pressedImages[static_cast<int>(image)].visible = visible;
}

void FakeDisplay::SetMinesLeftCaption(const std::string& text)
{
    if (recording) record("SetMinesLeftCaption " + text);
    minesLeftCaption = text;
}

// Label positions are stored in twips, converted with the scale in effect at the call, so a later
// mode change does not alter them.
void FakeDisplay::SetMinesLeftLeft(float left)
{
    if (recording) record("SetMinesLeftLeft " + logNumber(left));
    minesLeftLeftTwips = toTwipsX(left);
}

void FakeDisplay::SetMinesLeftTop(float top)
{
    if (recording) record("SetMinesLeftTop " + logNumber(top));
    minesLeftTopTwips = toTwipsY(top);
}

void FakeDisplay::SetMinesLeftWidth(float width)
{
    if (recording) record("SetMinesLeftWidth " + logNumber(width));
    minesLeftWidthTwips = toTwipsX(width);
}

// The fixed label height is returned in the current mode, e.g. 345 twips is 23 pixels at 15 twips
// per pixel.
float FakeDisplay::MinesLeftHeight()
{
    const float value = scale == ScaleMode::Twips ? LABEL_HEIGHT_TWIPS : LABEL_HEIGHT_TWIPS / twipsPerPixelY();
    if (recording) record("MinesLeftHeight -> " + logNumber(value));
    return value;
}

// upper_bound places the item after any equal ones, so the list stays ascending and duplicates
// keep their arrival order.
void FakeDisplay::SortedAddItem(const std::string& item)
{
    if (recording) record("SortedAddItem " + item);
    sortedItems.insert(std::upper_bound(sortedItems.begin(), sortedItems.end(), item), item);
}

int FakeDisplay::SortedListCount()
{
    const int value = static_cast<int>(sortedItems.size());
    if (recording) record("SortedListCount -> " + std::to_string(value));
    return value;
}

// An index out of range returns an empty string and logs "(none)" instead of failing.
std::string FakeDisplay::SortedList(int index)
{
    const bool exists = index >= 0 && index < static_cast<int>(sortedItems.size());
    const std::string value = exists ? sortedItems[static_cast<std::size_t>(index)] : std::string();
    if (recording) record("SortedList " + std::to_string(index) + " -> " + (exists ? value : "(none)"));
    return value;
}

void FakeDisplay::SortedClear()
{
    if (recording) record("SortedClear");
    sortedItems.clear();
}

// row and column must lie on the grid. An image shows only when both its left and top are square
// corners matching the square.
SquareView FakeDisplay::seen(int row, int column) const
{
    // imgQsPressed lies above imgPressed.
    for (const PressedImage image : {PressedImage::imgQsPressed, PressedImage::imgPressed}) {
        const PressedImageState& state = pressedImages[static_cast<int>(image)];
        if (state.visible && squareAt(state.left) == column && squareAt(state.top) == row) {
            return SquareView{image == PressedImage::imgPressed ? Look::PressedOpen : Look::PressedQuestion, {}, 0, {}};
        }
    }
    return squares_[row][column];
}

// The text starts at the top left, and rows and columns must not exceed the grid.
std::vector<std::string> FakeDisplay::picture(int rows, int columns) const
{
    std::vector<std::string> text;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < columns; ++column) {
            line += lookCharacter(seen(row, column));
        }
        text.push_back(line);
    }
    return text;
}

std::vector<std::string> FakeDisplay::drawnPicture(int rows, int columns) const
{
    std::vector<std::string> text;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < columns; ++column) {
            line += lookCharacter(drawn(row, column));
        }
        text.push_back(line);
    }
    return text;
}

// rfind with position 0 is a starts-with test, so "Paint" counts both PaintPicture and
// PaintPicturePart lines.
int FakeDisplay::count(const std::string& prefix) const
{
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

// Replacing the box resets its selection start and length to 0.
void FakeFieldSizeDialog::SetText(DialogBox box, const std::string& text)
{
    log.push_back(std::string("SetText ") + boxName(box) + " " + text);
    boxes[static_cast<int>(box)] = Box{text, 0, 0};
}

std::string FakeFieldSizeDialog::Text(DialogBox box)
{
    log.push_back(std::string("Text ") + boxName(box));
    return boxes[static_cast<int>(box)].text;
}

// The length is clamped to what remains after selStart. With text "12" and start 0, a length of 5
// becomes 2 and -1 becomes 0.
void FakeFieldSizeDialog::SetSelLength(DialogBox box, int length)
{
    log.push_back(std::string("SetSelLength ") + boxName(box) + " " + std::to_string(length));
    Box& target = boxes[static_cast<int>(box)];
    const int available = static_cast<int>(target.text.size()) - target.selStart;
    target.selLength = std::clamp(length, 0, std::max(available, 0));
}

std::string FakeFieldSizeDialog::selectedText(DialogBox box) const
{
    const Box& source = boxes[static_cast<int>(box)];
    return source.text.substr(static_cast<std::size_t>(source.selStart), static_cast<std::size_t>(source.selLength));
}

}  // namespace fakes
