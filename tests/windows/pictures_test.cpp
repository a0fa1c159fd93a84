// The built-in pictures: the tile set and covered field pixel for pixel, the artwork in the
// resources, and the wave files the build copies beside the program.

#include <QGuiApplication>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <initializer_list>

#include "assets/pictures.h"
#include "assets/tiles.h"

namespace {

// Exact colours the tiles and the field must use. compareSquare forces alpha to opaque, so only
// red, green and blue have to match; blue and violet, for example, are not pure hues.
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb lightGrey = qRgb(192, 192, 192);
constexpr QRgb darkGrey = qRgb(128, 128, 128);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb blue = qRgb(20, 140, 212);
constexpr QRgb magenta = qRgb(255, 0, 255);
constexpr QRgb yellow = qRgb(255, 255, 0);
constexpr QRgb cyan = qRgb(0, 255, 255);
constexpr QRgb violet = qRgb(144, 108, 232);
constexpr QRgb teal = qRgb(0, 128, 128);

// A run of same-coloured pixels on one pixel row: y, x from, x to (inclusive).
struct Span {
    int y;
    // fromX and toX are both inclusive, so {8, 8, 8, black} paints a single pixel at x 8.
    int fromX;
    int toX;
    QRgb colour;
};

// The covered look, written as the bevel rules read rather than as a picture.
QRgb coveredPixel(int x, int y, QRgb face) {
    // The bevel is two pixels wide: white along the top two rows and left two columns, dark grey
    // along the right two columns and bottom two rows. The four diagonal pixels where the bevels
    // meet are light grey. Example: on row 1, x 13 is white, x 14 light grey and x 15 dark grey.
    if ((x == 15 && y == 0) || (x == 14 && y == 1) || (x == 1 && y == 14) || (x == 0 && y == 15))
        return lightGrey;
    if ((y == 0 && x <= 14) || (y == 1 && x <= 13) || (x <= 1 && y >= 2 && y <= 13) || (x == 0 && y == 14))
        return white;
    // These rules leave the face from (2, 2) to (13, 13), a 12 by 12 area in the face colour.
    if ((x >= 14 && y >= 2 && y <= 13) || (y == 14 && x >= 2) || (y == 15 && x >= 1) || (x == 15 && y == 1))
        return darkGrey;
    return face;
}

// An open square has only a one-pixel dark grey line along its top row and left column; its right
// and bottom edges stay in the ground colour.
QRgb openPixel(int x, int y, QRgb ground = lightGrey) {
    return (x == 0 || y == 0) ? darkGrey : ground;
}

// OpenRed is the open look on red ground, used under the blown mine.
enum class Ground { Covered, Open, OpenRed };

QImage groundImage(Ground ground) {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, ground == Ground::Covered ? coveredPixel(x, y, lightGrey)
                                 : ground == Ground::Open  ? openPixel(x, y)
                                                           : openPixel(x, y, red));
    return image;
}

// The same runs repeated on each of the given pixel rows (the runs' own y is ignored).
QList<Span> onRows(std::initializer_list<int> ys, const QList<Span>& pattern) {
    QList<Span> spans;
    for (int y : ys)
        for (Span span : pattern) {
            span.y = y;
            spans << span;
        }
    return spans;
}

// A red pennant on rows 3 to 7 to the left of the mast, the mast at x 8 on rows 8 and 9, and a
// black base widening to x 4..11 on rows 11 and 12.
const QList<Span> flagSpans = {
    {3, 7, 8, red}, {4, 5, 8, red}, {5, 4, 8, red}, {6, 5, 8, red}, {7, 7, 8, red},
    {8, 8, 8, black}, {9, 8, 8, black}, {10, 6, 9, black}, {11, 4, 11, black}, {12, 4, 11, black},
};

// Shifts every span of the mark by dx and dy. The pressed question mark uses (1, 1), one pixel
// right of and below the covered one. Row 10 stays empty as the gap above the dot.
QList<Span> questionSpans(int dx, int dy) {
    const QList<Span> mark = {
        {3, 6, 9, black},
        {4, 5, 6, black}, {4, 9, 10, black}, {5, 5, 6, black}, {5, 9, 10, black},
        {6, 9, 10, black}, {7, 8, 9, black}, {8, 7, 8, black}, {9, 7, 8, black},
        {11, 7, 8, black}, {12, 7, 8, black},
    };
    QList<Span> moved;
    for (const Span& span : mark)
        moved << Span{span.y + dy, span.fromX + dx, span.toX + dx, span.colour};
    return moved;
}

// Rows 6 and 7 list the black run before the white highlight, because later spans paint over
// earlier ones on the same pixel.
const QList<Span> mineSpans =
    onRows({2, 3}, {{0, 8, 8, black}}) +
    QList<Span>{{4, 4, 4, black}, {4, 6, 10, black}, {4, 12, 12, black}, {5, 5, 11, black}} +
    onRows({6, 7}, {{0, 4, 12, black}, {0, 6, 7, white}}) +
    QList<Span>{{8, 2, 14, black}} +
    onRows({9, 10}, {{0, 4, 12, black}}) +
    QList<Span>{{11, 5, 11, black}, {12, 4, 4, black}, {12, 6, 10, black}, {12, 12, 12, black}} +
    onRows({13, 14}, {{0, 8, 8, black}});

// Two red diagonals, each run two pixels wide, meeting in one three-pixel run on rows 8 and 9.
// Each onRows pair mirrors top and bottom, so onRows({3, 14}, ...) puts the same runs on rows 3
// and 14.
const QList<Span> crossSpans =
    onRows({3, 14}, {{0, 2, 3, red}, {0, 13, 14, red}}) + onRows({4, 13}, {{0, 3, 4, red}, {0, 12, 13, red}}) +
    onRows({5, 12}, {{0, 4, 5, red}, {0, 11, 12, red}}) + onRows({6, 11}, {{0, 5, 6, red}, {0, 10, 11, red}}) +
    onRows({7, 10}, {{0, 6, 7, red}, {0, 9, 10, red}}) + onRows({8, 9}, {{0, 7, 9, red}});

// Gives readable (r, g, b) text, so a failed comparison names the colours instead of printing a
// bare number. Alpha is left out.
QString describe(QRgb colour) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// Compares every pixel, naming the first one that differs.
void compareSquare(const QImage& actual, int left, int top, const QImage& expected) {
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Alpha is forced to 255 on both sides, so only red, green and blue are compared,
            // whatever format either image has.
            const QRgb got = actual.pixel(left + x, top + y) | 0xff000000u;
            const QRgb want = expected.pixel(x, y) | 0xff000000u;
            // QFAIL returns from this helper only. Callers check QTest::currentTestFailed to stop
            // after the first wrong square.
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of the square at (%3, %4) is %5, expected %6")
                                     .arg(x).arg(y).arg(left).arg(top).arg(describe(got), describe(want))));
        }
}

// Like groundImage(Ground::Covered), but with any face colour, for the coloured squares of the
// covered field.
QImage coveredSquare(QRgb face) {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, coveredPixel(x, y, face));
    return image;
}

// RIFF/WAVE header facts of one file.
struct WaveFacts {
    QString problem;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint32 dataBytes = 0;
};

// Reads the whole file and checks the 12-byte RIFF/WAVE header. It then walks the chunks after it,
// each a 4-byte id, a 4-byte little-endian size and the body.
WaveFacts readWave(const QString& path) {
    WaveFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        facts.problem = "cannot open " + path;
        return facts;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        facts.problem = "no RIFF/WAVE header";
        return facts;
    }
    // The RIFF size counts everything after the first 8 bytes, so it must equal the file size
    // minus 8. Example: a 1044-byte file needs 1036, so a truncated or padded file fails here.
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) != quint32(bytes.size() - 8)) {
        facts.problem = "RIFF size does not match the file";
        return facts;
    }
    bool haveFormat = false;
    bool haveData = false;
    // The loop stops once fewer than 8 bytes remain, since no full chunk header fits in them.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        // A chunk whose stated size runs past the bytes read is rejected before any of its body is
        // used.
        if (at + 8 + qsizetype(size) > bytes.size()) {
            facts.problem = "chunk " + QString::fromLatin1(id) + " runs past the end";
            return facts;
        }
        // A fmt chunk needs at least 16 bytes: format at offset 0, channels at 2, sample rate at 4
        // and bits per sample at 14. A shorter fmt chunk is skipped and then counts as missing.
        if (id == "fmt " && size >= 16) {
            facts.format = qFromLittleEndian<quint16>(body);
            facts.channels = qFromLittleEndian<quint16>(body + 2);
            facts.rate = qFromLittleEndian<quint32>(body + 4);
            facts.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            facts.dataBytes = size;
            haveData = true;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte. Example:
        // a 7-byte chunk advances at by 8 + 7 + 1 = 16.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        facts.problem = "fmt or data chunk missing";
    return facts;
}

}  // namespace

// Q_DECLARE_METATYPE lets addColumn and QFETCH carry these types in data tables.
Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(Ground)
Q_DECLARE_METATYPE(QList<Span>)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once before the first slot, so the pictures are set up for every slot
    // below.
    void initTestCase() { initPictures(); }

    void tilesHaveTheirSizeAndFormat_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("imgButton") << Picture::imgButton << QSize(16, 16);
        QTest::newRow("imgPressed") << Picture::imgPressed << QSize(16, 16);
        QTest::newRow("imgQsPressed") << Picture::imgQsPressed << QSize(16, 16);
        QTest::newRow("imgFlag") << Picture::imgFlag << QSize(16, 16);
        QTest::newRow("imgQuestion") << Picture::imgQuestion << QSize(16, 16);
        QTest::newRow("imgMine") << Picture::imgMine << QSize(16, 16);
        QTest::newRow("imgBlown") << Picture::imgBlown << QSize(16, 16);
        QTest::newRow("imgWrongMine") << Picture::imgWrongMine << QSize(16, 16);
        // The open-blocks picture is a strip of 36 squares, each 16 pixels wide, 576 in all.
        QTest::newRow("imgOpenBlocks") << Picture::imgOpenBlocks << QSize(576, 16);
    }
    void tilesHaveTheirSizeAndFormat() {
        QFETCH(Picture, picture);
        QFETCH(QSize, size);
        const QImage image = tileImage(picture);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // Painted on every update: built once, then shared.
        QCOMPARE(tileImage(picture).cacheKey(), image.cacheKey());
    }

    void coveredBevelMeetsOnTheDiagonal_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("colour");
        // Each row probes one edge of the coveredPixel rules on the real imgButton tile, so a
        // bevel off by one pixel fails with that pixel named.
        QTest::newRow("top right corner") << QPoint(15, 0) << lightGrey;
        QTest::newRow("top right, second row") << QPoint(14, 1) << lightGrey;
        QTest::newRow("bottom left, second column") << QPoint(1, 14) << lightGrey;
        QTest::newRow("bottom left corner") << QPoint(0, 15) << lightGrey;
        QTest::newRow("white reaches y 14 on x 0") << QPoint(0, 14) << white;
        QTest::newRow("dark grey reaches y 1 on x 15") << QPoint(15, 1) << darkGrey;
        QTest::newRow("top row white up to x 14") << QPoint(14, 0) << white;
        QTest::newRow("second row white up to x 13") << QPoint(13, 1) << white;
        QTest::newRow("bottom row dark from x 1") << QPoint(1, 15) << darkGrey;
        QTest::newRow("right bevel two wide") << QPoint(14, 2) << darkGrey;
        QTest::newRow("face top left") << QPoint(2, 2) << lightGrey;
        QTest::newRow("face bottom right") << QPoint(13, 13) << lightGrey;
    }
    void coveredBevelMeetsOnTheDiagonal() {
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, colour);
        // Comparing describe() texts puts both colours in the failure message.
        QCOMPARE(describe(tileImage(Picture::imgButton).pixel(pixel)), describe(colour));
    }

    void plainTilesMatchTheirLook() {
        compareSquare(tileImage(Picture::imgButton), 0, 0, coveredSquare(lightGrey));
        compareSquare(tileImage(Picture::imgPressed), 0, 0, groundImage(Ground::Open));
        const QImage strip = tileImage(Picture::imgOpenBlocks);
        // k runs over the 36 squares at x = 16 * k, and every one must be the plain open square.
        for (int k = 0; k < 36 && !QTest::currentTestFailed(); ++k)
            compareSquare(strip, 16 * k, 0, groundImage(Ground::Open));
    }

    // Each marked tile is its ground with the listed pixels drawn over it, and nothing else changed.
    void markedTilesMatchTheirPattern_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<Ground>("ground");
        QTest::addColumn<QList<Span>>("spans");
        QTest::newRow("flag") << Picture::imgFlag << Ground::Covered << flagSpans;
        QTest::newRow("question") << Picture::imgQuestion << Ground::Covered << questionSpans(0, 0);
        QTest::newRow("pressed question moved right and down") << Picture::imgQsPressed << Ground::Open
                                                               << questionSpans(1, 1);
        QTest::newRow("mine with highlight") << Picture::imgMine << Ground::Open << mineSpans;
        QTest::newRow("blown mine on red") << Picture::imgBlown << Ground::OpenRed << mineSpans;
        QTest::newRow("wrong mine crossed") << Picture::imgWrongMine << Ground::Open << mineSpans + crossSpans;
    }
    void markedTilesMatchTheirPattern() {
        QFETCH(Picture, picture);
        QFETCH(Ground, ground);
        QFETCH(QList<Span>, spans);
        QImage expected = groundImage(ground);
        // Spans are painted onto the ground in list order, so later ones win: the mine's white
        // highlight over its black body, and the cross's red over the mine in the wrong-mine tile.
        for (const Span& span : spans)
            for (int x = span.fromX; x <= span.toX; ++x)
                expected.setPixel(x, span.y, span.colour);
        compareSquare(tileImage(picture), 0, 0, expected);
    }

    // Spot checks on the blown tile: the top row and left column stay dark grey over the red
    // ground, the far corner (15, 15) is red, and (6, 6) is the mine's white highlight.
    void blownMineKeepsTheDarkLines() {
        const QImage blown = tileImage(Picture::imgBlown);
        QCOMPARE(describe(blown.pixel(0, 0)), describe(darkGrey));
        QCOMPARE(describe(blown.pixel(15, 0)), describe(darkGrey));
        QCOMPARE(describe(blown.pixel(0, 15)), describe(darkGrey));
        QCOMPARE(describe(blown.pixel(15, 15)), describe(red));
        QCOMPARE(describe(blown.pixel(6, 6)), describe(white));
    }

    void coveredFieldRowsHaveTheirFaces_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QRgb>("face");
        // 24 faces, one per 16-pixel row of the 384-pixel-high field. Rows 0, 1 and 2 repeat in
        // rows 21, 22 and 23.
        const QList<QRgb> faces = {green,  blue,   magenta, yellow, cyan,   violet, green,  yellow,
                                   magenta, green, teal,    yellow, yellow, cyan,   yellow, yellow,
                                   yellow, yellow, yellow,  yellow, yellow, green,  blue,   magenta};
        for (int row = 0; row < faces.size(); ++row)
            QTest::addRow("row %d", row) << row << faces[row];
    }
    void coveredFieldRowsHaveTheirFaces() {
        QFETCH(int, row);
        QFETCH(QRgb, face);
        const QImage field = coveredFieldImage();
        QCOMPARE(field.size(), QSize(576, 384));
        QCOMPARE(field.format(), QImage::Format_RGB32);
        for (int column = 0; column < 36; ++column) {
            // One square breaks its row's pattern: row 6, column 35 is yellow where the rest of
            // row 6 is green.
            const bool oddOneOut = row == 6 && column == 35;
            compareSquare(field, 16 * column, 16 * row, coveredSquare(oddOneOut ? yellow : face));
            // Stops at the first wrong square, so a broken row reports one failure, not 36.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void coveredFieldOddSquares() {
        const QImage field = coveredFieldImage();
        QCOMPARE(describe(field.pixel(16 * 35 + 7, 16 * 6 + 7)), describe(yellow));
        QCOMPARE(describe(field.pixel(16 * 34 + 7, 16 * 6 + 7)), describe(green));
        // Each spot reads pixel (7, 7) of a square, inside its face; row 10 is the only teal row
        // in the table.
        QCOMPARE(describe(field.pixel(16 * 20 + 7, 16 * 10 + 7)), describe(teal));
        // Asking again must return the same shared image, not a rebuilt copy.
        QCOMPARE(coveredFieldImage().cacheKey(), field.cacheKey());
    }

    void resourcePicturesLoadAtTheirSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparentGround");
        // Only the program icon is checked for transparency: its corners must be clear and its
        // centre pixel (15, 15) opaque.
        QTest::newRow("program icon") << kProgramIcon << QSize(32, 32) << true;
        QTest::newRow("logo") << kLogo << QSize(202, 192) << false;
        QTest::newRow("title") << kTitle << QSize(350, 250) << false;
        QTest::newRow("space scene") << kSpaceScene << QSize(120, 90) << false;
        QTest::newRow("portrait") << kPortrait << QSize(32, 32) << false;
        QTest::newRow("cherries") << kCherries << QSize(32, 32) << false;
        QTest::newRow("glow") << kGlow << QSize(34, 29) << false;
        QTest::newRow("help icon") << kHelpIcon << QSize(32, 32) << false;
        QTest::newRow("game in play") << kGameInPlay << QSize(134, 193) << false;
        QTest::newRow("credits") << kCredits << QSize(640, 480) << false;
    }
    void resourcePicturesLoadAtTheirSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, transparentGround);
        QImage image;
        QVERIFY2(image.load(path), qPrintable("cannot load " + path));
        QCOMPARE(image.size(), size);
        if (transparentGround) {
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
            QCOMPARE(qAlpha(image.pixel(15, 15)), 255);
        }
        // A drawing, not a flat stand-in.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        // Fewer than 8 distinct colours fails, and the message gives the count found.
        QVERIFY2(colours.size() >= 8, qPrintable(QString::number(colours.size()) + " colours"));
    }

    void waveFilesArePcmMono_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // shortest and longest bound the play time in seconds, which is worked out from the size
        // of the data chunk.
        QTest::newRow("Click") << "Click.wav" << 0.01 << 0.2;
        QTest::newRow("Sound") << "Sound.wav" << 0.1 << 2.0;
        QTest::newRow("Welcome") << "Welcome.wav" << 0.3 << 2.0;
        QTest::newRow("Bomb") << "Bomb.wav" << 0.5 << 2.0;
        QTest::newRow("Thanks") << "Thanks.wav" << 0.5 << 2.0;
        QTest::newRow("Splash") << "Splash.wav" << 0.1 << 3.0;
        QTest::newRow("Corvale") << "Corvale.wav" << 0.1 << 3.0;
        QTest::newRow("Music") << "Music.wav" << 3.0 << 12.0;
    }
    void waveFilesArePcmMono() {
        QFETCH(QString, name);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        // Names are checked case for case: the folder is read as it is listed.
        const QDir sounds(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../../Sounds"));
        QVERIFY2(sounds.entryList(QDir::Files).contains(name), qPrintable(name + " missing"));
        const WaveFacts facts = readWave(sounds.filePath(name));
        QVERIFY2(facts.problem.isEmpty(), qPrintable(facts.problem));
        // Format 1 is uncompressed PCM. Every file must also be one channel at 22050 samples per
        // second and 16 bits per sample.
        QCOMPARE(facts.format, quint16(1));
        QCOMPARE(facts.channels, quint16(1));
        QCOMPARE(facts.rate, quint32(22050));
        QCOMPARE(facts.bits, quint16(16));
        // 16-bit mono takes 2 bytes per sample, so the seconds come from dataBytes / (2 * rate);
        // 44100 data bytes at 22050 give 1 second. The rate was already compared to 22050, so the
        // division never meets zero.
        const double seconds = facts.dataBytes / (2.0 * facts.rate);
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds) + " s"));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
