// The display the game draws on: the game window's client area, its status line, its two
// pressed-look pictures and its sorted list.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/tiles.h"
#include "common/qt/design_fonts.h"
#include "common/qt/twips.h"
#include "common/qt/window_frame.h"
#include "game_window/frmDelver.h"
#include "game_window/frmDelver_controls.h"

namespace {

constexpr std::size_t kPictureCount = static_cast<std::size_t>(Picture::imgOpenBlocks) + 1;

const QImage& tile(Picture picture)
{
    static std::array<QImage, kPictureCount> tiles;
    QImage& image = tiles[static_cast<std::size_t>(picture)];
    if (image.isNull())
        image = tileImage(picture);
    return image;
}

// The window's font, in which the counts are printed.
const QFont& printFont()
{
    static const QFont font = [] {
        QFont f = designFont(QStringLiteral("System"), 9.75, true);
        f.setStyleStrategy(QFont::NoAntialias);  // every pixel of a digit in its palette colour
        return f;
    }();
    return font;
}

// A pixel coordinate from a drawing position, unless it is no number or lies absurdly far away.
bool toPixel(float value, int& pixel)
{
    if (!std::isfinite(value) || std::fabs(value) > 1.0e6f)
        return false;
    pixel = static_cast<int>(std::lround(value));
    return true;
}

// A widget coordinate from a control position; wild values stop at far-away bounds.
int toWidgetCoordinate(float value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -100000.0f, 100000.0f)));
}

// Takes a client size asked for in pixels, unless it is no number; wild sizes stop at sane bounds.
bool setClientPixels(int& size, float pixels)
{
    if (!std::isfinite(pixels))
        return false;
    size = static_cast<int>(std::lround(std::clamp(pixels, 1.0f, 4096.0f)));
    return true;
}

}  // namespace

float FrmDelver::toPixelsX(float value) const
{
    return scaleMode_ == ScaleMode::Twips ? value / twipsPerPixelX() : value;
}

float FrmDelver::toPixelsY(float value) const
{
    return scaleMode_ == ScaleMode::Twips ? value / twipsPerPixelY() : value;
}

float FrmDelver::fromPixelsX(float pixels) const
{
    return scaleMode_ == ScaleMode::Twips ? pixels * twipsPerPixelX() : pixels;
}

float FrmDelver::fromPixelsY(float pixels) const
{
    return scaleMode_ == ScaleMode::Twips ? pixels * twipsPerPixelY() : pixels;
}

void FrmDelver::Cls()
{
    controls().area->clear();
    printX_ = printY_ = 0;
}

// The surface keeps every drawing from the start; nothing to switch on.
void FrmDelver::SetAutoRedraw() { controls(); }

void FrmDelver::PaintPicture(Picture picture, float x, float y)
{
    ClientArea& area = *controls().area;
    QPoint at;
    if (!toPixel(toPixelsX(x), at.rx()) || !toPixel(toPixelsY(y), at.ry()))
        return;
    const QImage& image = tile(picture);
    QPainter painter(&area.surface());
    painter.drawImage(at, image);
    area.update(QRect(at, image.size()));
}

void FrmDelver::PaintPicturePart(Picture picture, float x, float y, float sourceX, float sourceY,
                                 float sourceWidth, float sourceHeight)
{
    ClientArea& area = *controls().area;
    QPoint at;
    QRect source;
    int value = 0;
    if (!toPixel(toPixelsX(x), at.rx()) || !toPixel(toPixelsY(y), at.ry()))
        return;
    if (!toPixel(toPixelsX(sourceX), value))
        return;
    source.setLeft(value);
    if (!toPixel(toPixelsY(sourceY), value))
        return;
    source.setTop(value);
    if (!toPixel(toPixelsX(sourceWidth), value) || value <= 0)
        return;
    source.setWidth(value);
    if (!toPixel(toPixelsY(sourceHeight), value) || value <= 0)
        return;
    source.setHeight(value);
    QPainter painter(&area.surface());
    painter.drawImage(at, tile(picture), source);
    area.update(QRect(at, source.size()));
}

void FrmDelver::SetPrintPosition(float x, float y)
{
    printX_ = toPixelsX(x);
    printY_ = toPixelsY(y);
}

void FrmDelver::SetForeColor(Colour colour) { foreColour_ = colour; }

void FrmDelver::PrintNumber(std::uint8_t number)
{
    ClientArea& area = *controls().area;
    QPoint at;
    if (!toPixel(printX_, at.rx()) || !toPixel(printY_, at.ry()))
        return;
    // A positive number keeps a blank where its sign would go.
    const QString text = QLatin1Char(' ') + QString::number(number);
    QPainter painter(&area.surface());
    painter.setFont(printFont());
    painter.setPen(QColor(foreColour_.red, foreColour_.green, foreColour_.blue));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(at + QPoint(0, metrics.ascent()), text);
    area.update(QRect(at, QSize(metrics.horizontalAdvance(text) + 2, metrics.height())));
    // Like a printed line: the next text would start on the line below.
    printX_ = 0;
    printY_ += static_cast<float>(metrics.height());
}

QSize FrmDelver::clientSize()
{
    QMainWindow& window = *controls().window;
    const QWidget* menuBar = window.menuWidget();
    const int menuHeight = menuBar && !menuBar->isHidden() ? menuBar->height() : 0;
    return {window.width(), std::max(0, window.height() - menuHeight)};
}

// The sizing reads the outer size and sets it back in one go, so the client area comes out right
// whatever frame the window is taken to have.
float FrmDelver::Width() { return pixelsToTwipsX(outerSize(controls().window).width()); }

float FrmDelver::Height() { return pixelsToTwipsY(outerSize(controls().window).height()); }

void FrmDelver::SetWidth(float twips)
{
    const double outerExtra = outerSize(controls().window).width() - clientSize().width();
    int width = 0;
    if (setClientPixels(width, twips / twipsPerPixelX() - static_cast<float>(outerExtra)))
        applyClientSize({width, controls().area->height()});
}

void FrmDelver::SetHeight(float twips)
{
    const double outerExtra = outerSize(controls().window).height() - clientSize().height();
    int height = 0;
    if (setClientPixels(height, twips / twipsPerPixelY() - static_cast<float>(outerExtra)))
        applyClientSize({controls().area->width(), height});
}

float FrmDelver::ScaleWidth() { return fromPixelsX(static_cast<float>(clientSize().width())); }

float FrmDelver::ScaleHeight() { return fromPixelsY(static_cast<float>(clientSize().height())); }

void FrmDelver::SetScaleMode(ScaleMode mode)
{
    controls();
    scaleMode_ = mode;
}

QLabel* FrmDelver::pressedImage(PressedImage image)
{
    Controls& c = controls();
    return image == PressedImage::imgQsPressed ? c.imgQsPressed.data() : c.imgPressed.data();
}

void FrmDelver::SetPressedLeft(PressedImage image, float left)
{
    QLabel* label = pressedImage(image);
    label->move(toWidgetCoordinate(toPixelsX(left)), label->y());
}

void FrmDelver::SetPressedTop(PressedImage image, float top)
{
    QLabel* label = pressedImage(image);
    label->move(label->x(), toWidgetCoordinate(toPixelsY(top)));
}

// The control's own Visible setting, whether or not the window is on the screen.
bool FrmDelver::PressedVisible(PressedImage image) { return !pressedImage(image)->isHidden(); }

void FrmDelver::SetPressedVisible(PressedImage image, bool visible) { pressedImage(image)->setVisible(visible); }

void FrmDelver::SetMinesLeftCaption(const std::string& text)
{
    controls().lblMinesLeft->setText(QString::fromStdString(text));
}

void FrmDelver::SetMinesLeftLeft(float left)
{
    QLabel& label = *controls().lblMinesLeft;
    label.move(toWidgetCoordinate(toPixelsX(left)), label.y());
}

void FrmDelver::SetMinesLeftTop(float top)
{
    QLabel& label = *controls().lblMinesLeft;
    label.move(label.x(), toWidgetCoordinate(toPixelsY(top)));
}

void FrmDelver::SetMinesLeftWidth(float width)
{
    QLabel& label = *controls().lblMinesLeft;
    label.resize(std::max(0, toWidgetCoordinate(toPixelsX(width))), label.height());
}

float FrmDelver::MinesLeftHeight() { return fromPixelsY(static_cast<float>(controls().lblMinesLeft->height())); }

void FrmDelver::SortedAddItem(const std::string& item)
{
    controls().lstSortedX->addItem(QString::fromStdString(item));
}

int FrmDelver::SortedListCount() { return controls().lstSortedX->count(); }

std::string FrmDelver::SortedList(int index)
{
    QListWidgetItem* item = controls().lstSortedX->item(index);
    return item ? item->text().toStdString() : std::string();
}

void FrmDelver::SortedClear() { controls().lstSortedX->clear(); }
