/*
 * Builds the game window's tiles and covered-field background from 16 by 16 character pictures.
 * drawText maps each character to a colour through colourOf and writes it pixel by pixel at a
 * chosen offset. fromText turns one picture into a tile, and blownMine and openStrip derive
 * further images from the same pictures. buildTile picks the builder for each Picture value.
 * tileImage and coveredFieldImage build their images once, in a function-local static set up on
 * the first call, and return the stored image by value on every later call.
 */
#include "assets/tiles.h"

#include <array>
#include <map>

namespace {

// One character per pixel:
//   w white   . light grey   d dark grey   k black   r red   f the face colour of a covered square
using TextPicture = std::array<const char*, 16>;

// Raised look: white on the top two rows and left two columns, dark grey on the bottom two and
// right two, with a light grey pixel where the edges meet at two corners. The 'f' interior takes
// the face colour passed to drawText, so this one picture serves every row colour of the covered
// field.
constexpr TextPicture kCovered = {
    "wwwwwwwwwwwwwww.",
    "wwwwwwwwwwwwww.d",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "wwffffffffffffdd",
    "w.dddddddddddddd",
    ".ddddddddddddddd",
};

// Sunken look: one dark grey line along the top and left only, so squares side by side show a
// single separator between neighbours.
constexpr TextPicture kOpen = {
    "dddddddddddddddd",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
    "d...............",
};

// Flag and question mark keep the raised edges but have a light grey interior instead of 'f', so
// they look the same whatever face colour the field uses.
constexpr TextPicture kFlag = {
    "wwwwwwwwwwwwwww.",
    "wwwwwwwwwwwwww.d",
    "ww............dd",
    "ww.....rr.....dd",
    "ww...rrrr.....dd",
    "ww..rrrrr.....dd",
    "ww...rrrr.....dd",
    "ww.....rr.....dd",
    "ww......k.....dd",
    "ww......k.....dd",
    "ww....kkkk....dd",
    "ww..kkkkkkkk..dd",
    "ww..kkkkkkkk..dd",
    "ww............dd",
    "w.dddddddddddddd",
    ".ddddddddddddddd",
};

constexpr TextPicture kQuestion = {
    "wwwwwwwwwwwwwww.",
    "wwwwwwwwwwwwww.d",
    "ww............dd",
    "ww....kkkk....dd",
    "ww...kk..kk...dd",
    "ww...kk..kk...dd",
    "ww.......kk...dd",
    "ww......kk....dd",
    "ww.....kk.....dd",
    "ww.....kk.....dd",
    "ww............dd",
    "ww.....kk.....dd",
    "ww.....kk.....dd",
    "ww............dd",
    "w.dddddddddddddd",
    ".ddddddddddddddd",
};

// The question mark again, one pixel right and one down, on the open look.
constexpr TextPicture kQuestionPressed = {
    "dddddddddddddddd",
    "d...............",
    "d...............",
    "d...............",
    "d......kkkk.....",
    "d.....kk..kk....",
    "d.....kk..kk....",
    "d.........kk....",
    "d........kk.....",
    "d.......kk......",
    "d.......kk......",
    "d...............",
    "d.......kk......",
    "d.......kk......",
    "d...............",
    "d...............",
};

// Drawn on the open look, so blownMine can recolour just its light grey ground.
constexpr TextPicture kMine = {
    "dddddddddddddddd",
    "d...............",
    "d.......k.......",
    "d.......k.......",
    "d...k.kkkkk.k...",
    "d....kkkkkkk....",
    "d...kkwwkkkkk...",
    "d...kkwwkkkkk...",
    "d.kkkkkkkkkkkkk.",
    "d...kkkkkkkkk...",
    "d...kkkkkkkkk...",
    "d....kkkkkkk....",
    "d...k.kkkkk.k...",
    "d.......k.......",
    "d.......k.......",
    "d...............",
};

constexpr TextPicture kWrongMine = {
    "dddddddddddddddd",
    "d...............",
    "d.......k.......",
    "d.rr....k....rr.",
    "d..rr.kkkkk.rr..",
    "d...rrkkkkkrr...",
    "d...krrwkkrrk...",
    "d...kkrrkrrkk...",
    "d.kkkkkrrrkkkkk.",
    "d...kkkrrrkkk...",
    "d...kkrrkrrkk...",
    "d....rrkkkrr....",
    "d...rrkkkkkrr...",
    "d..rr...k...rr..",
    "d.rr....k....rr.",
    "d...............",
};

// blownMine compares pixels against kLightGrey. The comparison holds because qRgb sets full alpha,
// and Format_RGB32 pixels read back with full alpha too.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);

constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(20, 140, 212);
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kCyan = qRgb(0, 255, 255);
constexpr QRgb kViolet = qRgb(144, 108, 232);
constexpr QRgb kTeal = qRgb(0, 128, 128);

// With 36 columns and 24 rows the covered field is 36 x 16 = 576 by 24 x 16 = 384 pixels, and the
// open strip is 576 by 16.
constexpr int kTile = 16;
constexpr int kFieldRows = 24;
constexpr int kFieldColumns = 36;

// Face colour of each row of the covered field, top to bottom.
constexpr std::array<QRgb, kFieldRows> kRowFaces = {
    kGreen,  kBlue,   kMagenta, kYellow, kCyan,   kViolet, kGreen,  kYellow,
    kMagenta, kGreen, kTeal,    kYellow, kYellow, kCyan,   kYellow, kYellow,
    kYellow, kYellow, kYellow,  kYellow, kYellow, kGreen,  kBlue,   kMagenta,
};

// 'f' yields the caller's face colour. '.' and any character not listed fall to light grey.
QRgb colourOf(char code, QRgb face) {
    switch (code) {
    case 'w': return kWhite;
    case 'd': return kDarkGrey;
    case 'k': return kBlack;
    case 'r': return kRed;
    case 'f': return face;
    default: return kLightGrey;
    }
}

// Reads 16 characters from each of the 16 strings and writes them at (left + x, top + y). Each
// string needs at least 16 characters, and the area must lie inside the image. Without a face
// argument, 'f' is drawn light grey.
void drawText(QImage& image, int left, int top, const TextPicture& text, QRgb face = kLightGrey) {
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            image.setPixel(left + x, top + y, colourOf(text[y][x], face));
}

QImage fromText(const TextPicture& text) {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    drawText(image, 0, 0, text);
    return image;
}

// The hit mine: the mine with its light grey ground turned red.
QImage blownMine() {
    // Only pixels equal to light grey turn red, so the dark grey top and left line, the black body
    // and the white highlight keep their colours.
    QImage image = fromText(kMine);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (image.pixel(x, y) == kLightGrey)
                image.setPixel(x, y, kRed);
    return image;
}

QImage openStrip() {
    QImage image(kFieldColumns * kTile, kTile, QImage::Format_RGB32);
    for (int column = 0; column < kFieldColumns; ++column)
        drawText(image, column * kTile, 0, kOpen);
    return image;
}

// The return after the switch gives the open look to any value the cases do not name.
QImage buildTile(Picture picture) {
    switch (picture) {
    case Picture::imgButton: return fromText(kCovered);
    case Picture::imgPressed: return fromText(kOpen);
    case Picture::imgQsPressed: return fromText(kQuestionPressed);
    case Picture::imgFlag: return fromText(kFlag);
    case Picture::imgQuestion: return fromText(kQuestion);
    case Picture::imgMine: return fromText(kMine);
    case Picture::imgBlown: return blownMine();
    case Picture::imgWrongMine: return fromText(kWrongMine);
    case Picture::imgOpenBlocks: return openStrip();
    }
    return fromText(kOpen);
}

}  // namespace

QImage tileImage(Picture picture) {
    // All nine tiles are built on the first call only. A picture missing from the map gets the
    // open-square tile instead of an error.
    static const std::map<Picture, QImage> tiles = [] {
        std::map<Picture, QImage> built;
        for (Picture p : {Picture::imgButton, Picture::imgPressed, Picture::imgQsPressed, Picture::imgFlag,
                          Picture::imgQuestion, Picture::imgMine, Picture::imgBlown, Picture::imgWrongMine,
                          Picture::imgOpenBlocks})
            built.emplace(p, buildTile(p));
        return built;
    }();
    const auto found = tiles.find(picture);
    return found != tiles.end() ? found->second : tiles.at(Picture::imgPressed);
}

QImage coveredFieldImage() {
    // Draws 24 x 36 = 864 covered squares, each row with face kRowFaces[row]: row 0 green, row 1
    // the blue qRgb(20, 140, 212), and so on.
    static const QImage field = [] {
        QImage image(kFieldColumns * kTile, kFieldRows * kTile, QImage::Format_RGB32);
        for (int row = 0; row < kFieldRows; ++row)
            for (int column = 0; column < kFieldColumns; ++column)
                drawText(image, column * kTile, row * kTile, kCovered, kRowFaces[row]);
        // The last square of row 6 is the one yellow square in a green row.
        drawText(image, 35 * kTile, 6 * kTile, kCovered, kYellow);
        return image;
    }();
    return field;
}
