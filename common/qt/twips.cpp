/*
 * Turns twips into widget pixels and back by dividing or multiplying by the desktop's twips per
 * pixel, read on each call; every twips-to-pixel result goes through roundedPixels.
 */
#include "common/qt/twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/platform.h"

namespace {

// A desktop that reports nonsense must not turn every position into infinity.
float usable(float twipsPerPixel)
{
    // Zero, negative, infinite or NaN all fall back to 15, so the divisions below never divide by
    // zero.
    return std::isfinite(twipsPerPixel) && twipsPerPixel > 0.0f ? twipsPerPixel : 15.0f;
}

}  // namespace

int roundedPixels(double pixels)
{
    if (std::isnan(pixels)) {
        return 0;
    }
    const double limit = QWIDGETSIZE_MAX;
    // Example: 1440 twips at 15 a pixel gives 96.0, so 96; 1e12 stops at QWIDGETSIZE_MAX.
    return static_cast<int>(std::clamp(std::round(pixels), -limit, limit));
}

float twipsPerPixelX() { return usable(platform::desktop().twipsPerPixelX()); }
float twipsPerPixelY() { return usable(platform::desktop().twipsPerPixelY()); }

int twipsToPixelsX(float twips) { return roundedPixels(static_cast<double>(twips) / twipsPerPixelX()); }
int twipsToPixelsY(float twips) { return roundedPixels(static_cast<double>(twips) / twipsPerPixelY()); }
float pixelsToTwipsX(double pixels) { return static_cast<float>(pixels * twipsPerPixelX()); }
float pixelsToTwipsY(double pixels) { return static_cast<float>(pixels * twipsPerPixelY()); }

QPoint twipsPoint(float left, float top) { return {twipsToPixelsX(left), twipsToPixelsY(top)}; }

QRect twipsRect(float left, float top, float width, float height)
{
    return {twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height)};
}

QRect twipsRect(const QRect& twips)
{
    return twipsRect(twips.left(), twips.top(), twips.width(), twips.height());
}
